#include "encoder/FailureReason.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

namespace {

// Failures of the system's that are the cause whoever reports them: the
// place to write or read, and what the system had to give. Others (EINVAL,
// ENOSYS) are what the libraries return for failures of any kind.
constexpr int SystemFailures[] = {
    ENOSPC, EDQUOT, EFBIG,  EACCES, EPERM,   EROFS, EIO,    ENOENT, ENOTDIR, EISDIR,
    ENAMETOOLONG, ELOOP, ENXIO, ENODEV, ETXTBSY, EBUSY, ESTALE, ENOMEM, EMFILE,  ENFILE,
};
// The highest errno value Linux has (EHWPOISON).
constexpr int LastErrno = 133;

// Words that only an error's line has.
constexpr std::string_view ErrorWords[] = {
    "Error",       "error",       "Invalid",       "invalid",   "Unknown",   "Unrecognized", "Unsupported",
    "unsupported", "not supported", "Could not",   "could not", "Cannot",    "cannot",       "Unable",
    "unable",      "Failed",      "failed",        "not found", "not allowed", "not compatible", "No such",
    "Muxing packets larger than",
};

// ffmpeg's last line of every failure, which names none.
constexpr std::string_view FailedLine = "Conversion failed!";

bool endsWith(std::string_view text, std::string_view end)
{
    return text == end || (text.ends_with(end) && text.substr(0, text.size() - end.size()).ends_with(": "));
}

// The system's text the line ends with, as "...: TEXT" or alone; empty when
// it ends with none. `listed` tells whether it is one of SystemFailures.
std::string_view systemText(std::string_view line, bool& listed)
{
    // ffmpeg's and the system's texts of errno values are the C library's.
    for (int error = 1; error <= LastErrno; ++error) {
        const std::string_view text = std::strerror(error);
        if (endsWith(line, text)) {
            listed = std::find(std::begin(SystemFailures), std::end(SystemFailures), error) != std::end(SystemFailures);
            return text;
        }
    }
    return {};
}

bool contains(std::string_view line, std::string_view word) { return line.find(word) != std::string_view::npos; }

// The line without the "[name @ 0x...] " of the library that wrote it; empty
// prefix when it has none.
std::string_view withoutLibrary(std::string_view line, bool& fromLibrary)
{
    fromLibrary = false;
    while (line.starts_with('[')) {
        const size_t close = line.find("] ");
        if (close == std::string_view::npos || !contains(line.substr(0, close), " @ 0x"))
            break;
        line.remove_prefix(close + 2);
        fromLibrary = true;
    }
    return line;
}

} // namespace

void FailureReason::offer(int rank, std::string_view reason)
{
    if (rank < m_rank)
        return;
    m_rank = rank;
    m_reason = reason;
}

void FailureReason::note(std::string_view line)
{
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    if (line == FailedLine)
        return;
    if (line.empty() || line.front() == ' ' || line.front() == '\t') {
        m_libraryLine.clear();
        return;
    }
    bool fromLibrary = false;
    const std::string_view text = withoutLibrary(line, fromLibrary);
    bool listed = false;
    const std::string_view system = systemText(text, listed);
    // A failure of any kind may come as EINVAL or ENOSYS; "Error initializing
    // output stream 0:0 -- " says nothing after its "--".
    const bool generic = (!system.empty() && !listed) || text.ends_with("--")
                         || contains(text, "maybe incorrect parameters");
    if (listed)
        offer(3, system);
    else if (generic && !m_libraryLine.empty())
        offer(2, m_libraryLine);
    else if (generic)
        offer(1, text);
    else if (std::any_of(std::begin(ErrorWords), std::end(ErrorWords),
                         [&](std::string_view word) { return contains(text, word); }))
        offer(2, text);
    m_libraryLine = fromLibrary ? std::string(text) : std::string();
}

std::optional<std::string> FailureReason::reason() const
{
    return m_rank > 0 ? std::optional<std::string>(m_reason) : std::nullopt;
}
