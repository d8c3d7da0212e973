#pragma once

#include <optional>

// Answers --help and --version on the terminal, before any window or X
// connection is made. Returns the exit status when it answered; nothing when
// the program is to start its window.
std::optional<int> answerTerminalOptions(int argc, char** argv);
