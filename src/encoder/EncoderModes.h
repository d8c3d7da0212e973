#pragma once

#include <string>
#include <vector>

// Given only "-i FILE": prints the classic description of the input on the
// error stream and ends with a non-zero status, as the classic encoder did
// when no output was named.
int describeInput(const std::string& input);

// Any other command: runs ffmpeg with it, passes its messages on in the
// classic progress form and ends with ffmpeg's status.
int convert(const std::vector<std::string>& classicArguments);
