#pragma once

#include <string_view>

// Writes the whole text to the descriptor. Gives false when it could not (the
// reason is in errno). For the messages a reader that has gone away is not an
// error: the caller drops the text and lets the tool finish its work.
bool writeAll(int fd, std::string_view text);
