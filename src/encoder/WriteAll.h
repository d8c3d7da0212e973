#pragma once

#include <string_view>

// Writes the whole text to the descriptor. A reader that has gone away is not
// an error: the text is dropped and the tool is left to finish its work.
void writeAll(int fd, std::string_view text);
