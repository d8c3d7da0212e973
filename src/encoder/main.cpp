// register.dat: the encoder the program runs, in the dialect the program reads.
// It reads inputs and outputs itself, with the system's libavformat, and hands
// conversions to the system's ffmpeg.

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
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Describing runs no tool and so keeps the signals' standard actions: an
    // ending signal ends it at once, even while the input keeps it waiting.
    if (args.size() == 2 && args[0] == "-i")
        return endWithParent() ? describeInput(args[1]) : 128 + SIGTERM;

    forwardEndingSignals();
    if (!endWithParent())
        return 128 + SIGTERM;
    // A job that cannot start says why in one line, with the status a shell
    // gives for a command it cannot find.
    if (const auto missing = missingTool({"ffmpeg"})) {
        writeAll(STDERR_FILENO, missingToolLine(*missing));
        return 127;
    }
    return convert(args);
}
