// register.dat: the encoder the program runs, in the dialect the program reads.
// It hands the work to the system's ffmpeg and ffprobe.

#include "encoder/EncoderModes.h"
#include "encoder/ToolProcess.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    forwardEndingSignals();
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "-i")
        return describeInput(args[1]);
    return convert(args);
}
