#include "encoder/ClassicDescription.h"
#include "encoder/EncoderModes.h"
#include "encoder/MediaFacts.h"
#include "encoder/ToolProcess.h"
#include "encoder/WriteAll.h"

#include <fcntl.h>
#include <poll.h>

#include <cerrno>
#include <unistd.h>

namespace {

struct Collected {
    std::string out;
    std::string err;
    int status = 127;
};

// Reads both streams together, so that a tool with much to say on one of them
// never blocks on the other.
Collected runCollecting(const std::vector<std::string>& argv)
{
    Collected result;
    int outPipe[2];
    int errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0)
        return result;
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        return result;
    }
    const int pid = startTool(argv, outPipe[1], errPipe[1]);
    ::close(outPipe[1]);
    ::close(errPipe[1]);

    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    char buffer[8192];
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, size_t(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& fd : fds) {
        if (fd.fd >= 0)
            ::close(fd.fd);
    }
    if (pid > 0)
        result.status = waitTool(pid);
    return result;
}

std::string lastLine(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    const size_t start = text.find_last_of("\r\n");
    return start == std::string::npos ? text : text.substr(start + 1);
}

// ffprobe names the input in front of its reason; the reason alone is kept.
std::string failureReason(const std::string& input, const std::string& messages)
{
    std::string reason = lastLine(messages);
    if (reason.starts_with(input + ": "))
        reason.erase(0, input.size() + 2);
    return reason.empty() ? std::string("Invalid data found when processing input") : reason;
}

} // namespace

int describeInput(const std::string& input)
{
    const Collected probe = runCollecting({
        "ffprobe", "-v", "error", "-of", "default", "-show_entries",
        "format=format_name,duration,start_time,bit_rate"
        ":stream=codec_type,codec_name,pix_fmt,width,height,bit_rate,r_frame_rate,"
        "sample_rate,channels,channel_layout,sample_fmt",
        "-i", input,
    });
    if (probe.status != 0) {
        writeAll(STDERR_FILENO, classicErrorLine(input, failureReason(input, probe.err)));
        return 1;
    }
    writeAll(STDERR_FILENO, classicDescription(input, parseFfprobeReport(probe.out))
                                + "At least one output file must be specified\r\n");
    return 1;
}
