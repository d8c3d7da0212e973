/*
 * Keeps an output's final name free of unfinished files. The constructor decides whether the
 * output goes through a temporary file and remembers the file already under the final name;
 * finish, called once the encoder has ended, removes the temporary file or publishes it, replacing
 * only that remembered file.
 */
#include "encoder/OutputPart.h"

#include "encoder/PartialOutputName.h"

#include "encoder/OwnLine.h"
#include "encoder/ToolProcess.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

bool writesToStream(const std::string& path) { return path == "-" || path.starts_with("pipe:"); }

void removePart(const std::string& path)
{
    struct stat info {};
    // Only a regular file is removed; a symlink or other entry under the temporary name stays.
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        ::unlink(path.c_str());
}

bool exists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Renames without replacing: 0, or the errno of the failure (EEXIST when the
// final name is taken).
int renameWithoutReplacing(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL or ENOSYS mean the flag or the call is unsupported; any other error ends the attempt.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the flag: a second link fails on a taken name.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
    // Nor with hard links (FAT): the name is checked just before.
    if (exists(to))
        return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

} // namespace

std::string ffmpegFileName(const std::string& path) { return writesToStream(path) ? path : "file:" + path; }

OutputPart::OutputPart(std::string finalPath)
    : m_finalPath(std::move(finalPath))
{
    struct stat info {};
    const bool found = ::stat(m_finalPath.c_str(), &info) == 0;
    // An existing final path that is no regular file is written directly; stat follows links, so a
    // link to a plain file still uses the temporary file.
    m_used = !writesToStream(m_finalPath) && (!found || S_ISREG(info.st_mode));
    if (!m_used)
        return;
    m_partPath = partialOutputPath(m_finalPath);
    if (found)
        m_replaceable = Identity{info.st_dev, info.st_ino};
}

int OutputPart::finish(int encoderStatus) const
{
    if (!m_used)
        return encoderStatus;
    if (const int signal = endingSignalReceived(); signal != 0) {
        removePart(m_partPath);
        // The shell's form for a process ended by a signal: SIGTERM (15) gives 143.
        return 128 + signal;
    }
    if (encoderStatus != 0) {
        removePart(m_partPath);
        return encoderStatus;
    }
    return publish();
}

int OutputPart::publish() const
{
    if (!exists(m_partPath)) {
        sayOwnLine("ffmpeg wrote no file '" + m_partPath + "'");
        return 1;
    }
    struct stat info {};
    // Only the same device and inode as at the start may be overwritten; a file put there
    // meanwhile meets the no-replacing rename and fails with EEXIST.
    const bool replaces = m_replaceable && ::stat(m_finalPath.c_str(), &info) == 0
                          && info.st_dev == m_replaceable->device && info.st_ino == m_replaceable->inode;
    const int error = replaces ? (::rename(m_partPath.c_str(), m_finalPath.c_str()) == 0 ? 0 : errno)
                               : renameWithoutReplacing(m_partPath, m_finalPath);
    if (error == 0)
        return 0;
    removePart(m_partPath);
    if (error == EEXIST)
        sayOwnLine("'" + m_finalPath + "' appeared during the conversion and is kept; the converted file was removed");
    else
        sayOwnLine("cannot rename '" + m_partPath + "' to '" + m_finalPath + "': " + std::strerror(error));
    return 1;
}
