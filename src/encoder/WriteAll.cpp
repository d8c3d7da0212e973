/*
 * Loops over partial writes, retrying interrupted ones, until all the text is out or a write
 * fails.
 */
#include "encoder/WriteAll.h"

#include <cerrno>
#include <unistd.h>

bool writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        // A write of nothing would loop for ever, so it counts as failure, with errno set.
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            return false;
        text.remove_prefix(size_t(n));
    }
    return true;
}
