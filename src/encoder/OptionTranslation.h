#pragma once

#include <string>
#include <vector>

// The classic encoder options the program's command lines use, in the
// spelling the current ffmpeg expects: "-b 799000" becomes "-b:v 799000",
// "-ab 128000" "-b:a 128000", and "-f image2" also asks for one picture that
// is overwritten in place rather than a numbered series. Everything else
// passes unchanged; the input and output file names are never taken for
// options.
std::vector<std::string> currentFfmpegOptions(const std::vector<std::string>& classic);

// The ffmpeg command that carries out a classic command: its options in the
// current spelling, and nothing to be read from standard input (ffmpeg would
// otherwise watch it for keys).
std::vector<std::string> ffmpegCommand(const std::vector<std::string>& classic);
