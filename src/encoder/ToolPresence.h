#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// The first of the tools that cannot be run: not found as an executable file
// in any folder of PATH (the system's default path when PATH is not set),
// the way execvp looks for it.
std::optional<std::string> missingTool(std::initializer_list<std::string_view> tools);

// The one line that says which tool is missing and how to get it, with its LF:
// "ffmpeg is not installed; install it with: sudo apt install ffmpeg".
std::string missingToolLine(const std::string& tool);
