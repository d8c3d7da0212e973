/*
 * Builds the whole line before handing it to writeAll on standard error.
 */
#include "encoder/OwnLine.h"

#include "encoder/WriteAll.h"

#include <string>
#include <unistd.h>

void sayOwnLine(std::string_view text)
{
    writeAll(STDERR_FILENO, "register.dat: " + std::string(text) + "\n");
}
