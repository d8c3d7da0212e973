/*
 * Runs a tool with its standard output and error read through pipes, hands each piece to the
 * caller's streams as it comes, and then tells how the tool ended. runTool makes the pipes, starts
 * the tool, drops its own write ends, and polls both read ends until each is closed; only then
 * does it wait for the tool. runShowingProgress feeds the messages through a ProgressRewriter to
 * the error stream, flushes the rewriter after the run, and turns its findings into a status and a
 * one-line failure.
 */
#include "encoder/ToolRun.h"

#include "encoder/ProgressRewriter.h"
#include "encoder/ToolProcess.h"
#include "encoder/WriteAll.h"

#include <fcntl.h>
#include <poll.h>

#include <cerrno>
#include <unistd.h>

namespace {

void closeEnd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

ToolEnd runTool(const std::vector<std::string>& argv, const ToolStreams& streams)
{
    int output[2] = {-1, -1};
    int messages[2] = {-1, -1};
    // The output pipe is made only when streams.output is set; otherwise output[1] stays -1 and
    // the tool keeps this program's standard output. A failed pipe gives waitTool(-1): 127, or 128
    // plus an ending signal.
    if ((streams.output && ::pipe2(output, O_CLOEXEC) != 0) || ::pipe2(messages, O_CLOEXEC) != 0) {
        closeEnd(output[0]);
        closeEnd(output[1]);
        return waitTool(-1);
    }
    const int pid = startTool(argv, output[1], messages[1]);
    // The write ends must be closed here: while this process holds them, read never sees end of
    // file and the loop below never ends. The same holds when startTool gave -1, so both reads
    // then end at once.
    closeEnd(output[1]);
    closeEnd(messages[1]);

    // A pipe that is not there (-1) is passed over by poll.
    pollfd fds[2] = {{output[0], POLLIN, 0}, {messages[0], POLLIN, 0}};
    char buffer[65536];
    // Whether the messages so far end inside a line.
    bool lineOpen = false;
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        // An ending signal passed on to the tool interrupts poll with EINTR, which is retried; any
        // other failure leaves the loop.
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            // End of file (0) or a failed read closes that pipe. A false from streams.output
            // closes it too, and the tool, whose SIGPIPE is back to its default, gets SIGPIPE or
            // EPIPE on its next write.
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            bool keepOpen = n > 0;
            if (keepOpen && i == 0)
                keepOpen = streams.output({buffer, size_t(n)});
            else if (keepOpen) {
                streams.messages({buffer, size_t(n)});
                // Judged by the last byte of the latest piece: "frame=10\r" leaves it false,
                // "Error" sets it, so the signal note starts a line of its own.
                lineOpen = buffer[n - 1] != '\n' && buffer[n - 1] != '\r';
            }
            if (!keepOpen)
                closeEnd(fds[i].fd);
        }
    }
    closeEnd(fds[0].fd);
    closeEnd(fds[1].fd);
    const ToolEnd end = waitTool(pid);
    if (end.signal != 0)
        streams.messages((lineOpen ? "\n" : "") + signalNote(argv.front(), end.signal));
    return end;
}

ShownRun runShowingProgress(const std::vector<std::string>& argv, ProgressRewriter& rewriter,
                            const std::function<bool(std::string_view)>& output)
{
    const ToolStreams streams{
        output,
        [&](std::string_view piece) { writeAll(STDERR_FILENO, rewriter.feed(piece)); },
    };
    const ToolEnd end = runTool(argv, streams);
    writeAll(STDERR_FILENO, rewriter.finish());
    ShownRun run{end.status, std::nullopt};
    if (end.status == 0 && rewriter.outputCutShort()) {
        writeAll(STDERR_FILENO, "Conversion failed!\n");
        run.status = 1;
    }
    // A failure reason is given only when the tool ended by itself; failing that, the rewriter's
    // reason, else e.g. "ffmpeg ended with status 1".
    if (run.status != 0 && end.signal == 0 && endingSignalReceived() == 0) {
        const std::string unnamed = argv.front() + " ended with status " + std::to_string(run.status);
        run.failure = rewriter.failureReason().value_or(unnamed);
    }
    return run;
}
