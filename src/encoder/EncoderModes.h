#pragma once

#include <string>
#include <vector>

// Given only "-i FILE": prints the classic description of the input on the
// error stream and ends with a non-zero status, as the classic encoder did
// when no output was named.
int describeInput(const std::string& input);

// Any other command: runs ffmpeg with it, passes its messages on in the
// classic progress form and ends with ffmpeg's status. The command is first
// adapted to its input (see SourceAdaptation), and the output is written
// under a temporary name that becomes the final one only on success (see
// OutputPart). A command that asks for AMR-NB audio, which the system's
// ffmpeg cannot encode, takes the AMR path instead (see AmrConversion).
int convert(const std::vector<std::string>& classicArguments);
