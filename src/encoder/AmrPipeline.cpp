#include "encoder/AmrPipeline.h"

#include "encoder/AmrConversion.h"
#include "encoder/AmrNbEncoder.h"
#include "encoder/OwnLine.h"
#include "encoder/ProgressRewriter.h"
#include "encoder/ToolRun.h"
#include "encoder/WriteAll.h"

#include <fcntl.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// A run's failure, said in its own line.
int failed(const ShownRun& run)
{
    if (run.failure)
        sayOwnLine(*run.failure);
    return run.status;
}

// A failure of the system's, said as ffmpeg's are: its text alone.
int failedWith(int error)
{
    sayOwnLine(std::strerror(error));
    return 1;
}

// Decodes the input's audio and writes it to `fd` as an AMR-NB file. Gives
// the decoding's status, or 1 when the file could not be written.
int encodeInto(const AmrConversion& c, int fd, ProgressRewriter& rewriter)
{
    AmrNbEncoder encoder(amrNbModeFor(c.bitrate));
    if (!encoder.ready()) {
        sayOwnLine("the AMR-NB encoder could not be set up");
        return 1;
    }
    if (!writeAll(fd, AmrNbEncoder::FileMagic))
        return failedWith(errno);
    int writeError = 0;
    // Once a write has failed the pipe is closed, so that ffmpeg stops too.
    const auto takePcm = [&](std::string_view pcm) {
        if (!writeAll(fd, encoder.encode(pcm)))
            writeError = errno;
        return writeError == 0;
    };
    const ShownRun decoding = runShowingProgress(decodingCommand(c), rewriter, takePcm);
    if (decoding.status == 0 && writeError == 0 && !writeAll(fd, encoder.finish()))
        writeError = errno;
    // ffmpeg then only says that its pipe was closed.
    if (writeError != 0)
        return failedWith(writeError);
    return failed(decoding);
}

int writeAmrFile(const AmrConversion& c)
{
    const int fd = ::open(c.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return failedWith(errno);
    const AmrNbMode& mode = amrNbModeFor(c.bitrate);
    ProgressRewriter rewriter([&mode](double seconds) { return amrNbFileSize(mode, seconds); });
    const int status = encodeInto(c, fd, rewriter);
    if (::close(fd) != 0 && status == 0)
        return failedWith(errno);
    return status;
}

int makeContainer(const AmrConversion& c, bool inputHasAudio)
{
    ProgressRewriter rewriter;
    // An input without sound makes a container without sound, as with any
    // other audio codec.
    if (!inputHasAudio)
        return failed(runShowingProgress(silentCommand(c), rewriter));
    // The AMR audio lives in memory, opened anew by the muxing ffmpeg through
    // the descriptor it inherits: nothing is left behind however register.dat
    // ends.
    const int amr = ::memfd_create("register.dat AMR-NB", 0);
    if (amr < 0)
        return failedWith(errno);
    int status = encodeInto(c, amr, rewriter);
    if (status == 0)
        status = failed(runShowingProgress(muxingCommand(c, "/proc/self/fd/" + std::to_string(amr)), rewriter));
    ::close(amr);
    return status;
}

} // namespace

int convertWithAmr(const AmrConversion& c, bool inputHasAudio)
{
    return c.amrFile ? writeAmrFile(c) : makeContainer(c, inputHasAudio);
}
