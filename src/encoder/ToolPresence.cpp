/*
 * Looks each named tool up the way execvp searches. It walks PATH's colon-separated folders, or
 * the system default path from confstr when PATH is unset. A tool counts as present at the first
 * regular file there that the process may execute.
 */
#include "encoder/ToolPresence.h"

#include <sys/stat.h>

#include <cstdlib>
#include <unistd.h>

namespace {

std::string searchPath()
{
    if (const char* path = std::getenv("PATH"))
        return path;
    // confstr's size counts the terminating NUL, which the resize drops; a size of 0 gives an
    // empty path.
    const size_t size = ::confstr(_CS_PATH, nullptr, 0);
    std::string path(size, '\0');
    ::confstr(_CS_PATH, path.data(), size);
    path.resize(size > 0 ? size - 1 : 0);
    return path;
}

bool runnable(const std::string& file)
{
    struct stat info {};
    // access alone would pass an executable directory, so the regular-file test is needed too.
    return ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(file.c_str(), X_OK) == 0;
}

bool onPath(std::string_view tool, const std::string& path)
{
    for (size_t start = 0;;) {
        const size_t end = path.find(':', start);
        // An empty entry stands for the working folder.
        std::string folder = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (folder.empty())
            folder = ".";
        if (runnable(folder + "/" + std::string(tool)))
            return true;
        if (end == std::string::npos)
            return false;
        start = end + 1;
    }
}

} // namespace

std::optional<std::string> missingTool(std::initializer_list<std::string_view> tools)
{
    const std::string path = searchPath();
    for (std::string_view tool : tools) {
        // Tools are checked in the order given, and the first one missing is returned.
        if (!onPath(tool, path))
            return std::string(tool);
    }
    return std::nullopt;
}

std::string missingToolLine(const std::string& tool)
{
    return tool + " is not installed; install it with: sudo apt install ffmpeg\n";
}
