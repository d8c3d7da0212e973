// register.dat: the encoder the program runs, in the dialect the program reads.
// It hands the work to the system's ffmpeg and ffprobe.

#include "encoder/EncoderModes.h"
#include "encoder/ToolPresence.h"
#include "encoder/ToolProcess.h"
#include "encoder/WriteAll.h"

#include <csignal>
#include <string>
#include <vector>

#include <unistd.h>

int main(int argc, char** argv)
{
    forwardEndingSignals();
    if (!endWithParent())
        return 128 + SIGTERM;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool describing = args.size() == 2 && args[0] == "-i";
    // A job that cannot start says why in one line, with the status a shell
    // gives for a command it cannot find.
    const auto missing = describing ? missingTool({"ffprobe"}) : missingTool({"ffmpeg", "ffprobe"});
    if (missing) {
        writeAll(STDERR_FILENO, missingToolLine(*missing));
        return 127;
    }
    if (describing)
        return describeInput(args[1]);
    return convert(args);
}
