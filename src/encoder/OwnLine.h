#pragma once

#include <string_view>

// Writes one line of register.dat's own on its error stream:
// "register.dat: TEXT" and LF. The program takes the last such line of a
// failed job for the reason it shows.
void sayOwnLine(std::string_view text);
