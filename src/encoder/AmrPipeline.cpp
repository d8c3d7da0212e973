#include "encoder/AmrPipeline.h"

#include "encoder/AmrConversion.h"
#include "encoder/AmrNbEncoder.h"
#include "encoder/ProgressRewriter.h"
#include "encoder/ToolRun.h"
#include "encoder/WriteAll.h"

#include <fcntl.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

void say(const std::string& text) { writeAll(STDERR_FILENO, text); }

void sayWhy(const std::string& what, int error) { say(what + ": " + std::strerror(error) + "\n"); }

// Decodes the input's audio and writes it to `fd` as an AMR-NB file. Gives
// the decoding's status, or 1 when the file could not be written.
int encodeInto(const AmrConversion& c, int fd, const std::string& fileName, ProgressRewriter& rewriter)
{
    AmrNbEncoder encoder(amrNbModeFor(c.bitrate));
    if (!encoder.ready()) {
        say("register.dat: the AMR-NB encoder could not be set up\n");
        return 1;
    }
    if (!writeAll(fd, AmrNbEncoder::FileMagic)) {
        sayWhy(fileName, errno);
        return 1;
    }
    int writeError = 0;
    // Once a write has failed the pipe is closed, so that ffmpeg stops too.
    const auto takePcm = [&](std::string_view pcm) {
        if (!writeAll(fd, encoder.encode(pcm)))
            writeError = errno;
        return writeError == 0;
    };
    int status = runShowingProgress(decodingCommand(c), rewriter, takePcm);
    if (status == 0 && writeError == 0 && !writeAll(fd, encoder.finish()))
        writeError = errno;
    if (writeError != 0) {
        sayWhy(fileName, writeError);
        status = 1;
    }
    return status;
}

int writeAmrFile(const AmrConversion& c)
{
    const int fd = ::open(c.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        sayWhy(c.output, errno);
        return 1;
    }
    const AmrNbMode& mode = amrNbModeFor(c.bitrate);
    ProgressRewriter rewriter([&mode](double seconds) { return amrNbFileSize(mode, seconds); });
    int status = encodeInto(c, fd, c.output, rewriter);
    if (::close(fd) != 0 && status == 0) {
        sayWhy(c.output, errno);
        status = 1;
    }
    return status;
}

bool inputHasAudio(const AmrConversion& c)
{
    const CollectedRun probe = runCollecting(audioProbeCommand(c));
    return probe.status == 0 && probe.output.find("audio") != std::string::npos;
}

int makeContainer(const AmrConversion& c)
{
    ProgressRewriter rewriter;
    // An input without sound makes a container without sound, as with any
    // other audio codec; an input that cannot be read fails in that run.
    if (!inputHasAudio(c))
        return runShowingProgress(silentCommand(c), rewriter);
    // The AMR audio lives in memory, opened anew by the muxing ffmpeg through
    // the descriptor it inherits: nothing is left behind however register.dat
    // ends.
    const int amr = ::memfd_create("register.dat AMR-NB", 0);
    if (amr < 0) {
        sayWhy("register.dat: AMR-NB audio", errno);
        return 1;
    }
    int status = encodeInto(c, amr, "register.dat: AMR-NB audio", rewriter);
    if (status == 0)
        status = runShowingProgress(muxingCommand(c, "/proc/self/fd/" + std::to_string(amr)), rewriter);
    ::close(amr);
    return status;
}

} // namespace

int convertWithAmr(const AmrConversion& c) { return c.amrFile ? writeAmrFile(c) : makeContainer(c); }
