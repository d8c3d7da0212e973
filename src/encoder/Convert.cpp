#include "encoder/EncoderModes.h"
#include "encoder/OptionTranslation.h"
#include "encoder/ProgressRewriter.h"
#include "encoder/ToolProcess.h"
#include "encoder/WriteAll.h"

#include <fcntl.h>

#include <cerrno>
#include <unistd.h>

int convert(const std::vector<std::string>& classicArguments)
{
    // Nothing is ever typed to the encoder; without this ffmpeg would watch
    // its input for keys.
    std::vector<std::string> argv{"ffmpeg", "-nostdin"};
    for (std::string& option : currentFfmpegOptions(classicArguments))
        argv.push_back(std::move(option));

    int messages[2];
    if (::pipe2(messages, O_CLOEXEC) != 0)
        return 127;
    const int pid = startTool(argv, -1, messages[1]);
    ::close(messages[1]);

    ProgressRewriter rewriter;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(messages[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        writeAll(STDERR_FILENO, rewriter.feed({buffer, size_t(n)}));
    }
    writeAll(STDERR_FILENO, rewriter.finish());
    ::close(messages[0]);
    return pid > 0 ? waitTool(pid) : 127;
}
