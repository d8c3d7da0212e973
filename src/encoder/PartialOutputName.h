#pragma once

#include <string>

// The name a job's output has while the encoder writes it: DIR/.NAME.vcpart.EXT
// for DIR/NAME.EXT, DIR/.NAME.vcpart without an extension (a leading dot
// starts none). Shared by register.dat, which writes and renames it, and the
// program, which reserves it and cleans up after an encoder it had to kill.
inline std::string partialOutputPath(const std::string& finalPath)
{
    const size_t slash = finalPath.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string folder = finalPath.substr(0, nameStart);
    const std::string name = finalPath.substr(nameStart);
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return folder + "." + name + ".vcpart";
    return folder + "." + name.substr(0, dot) + ".vcpart" + name.substr(dot);
}
