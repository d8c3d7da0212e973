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
//
// The input is read before ffmpeg starts, and the output is planned from it
// (see OutputPlan): a job that can make nothing of its input fails at once,
// and a finished output that does not hold what was planned fails the job
// (see OutputCheck). A failed job's last message is register.dat's own line
// that says why: "register.dat: No space left on device", "register.dat: the
// output holds 8.5 s of the 60.0 s planned".
int convert(const std::vector<std::string>& classicArguments);
