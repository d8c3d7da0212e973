/*
 * Prints the classic description of the input, or its error line, on the error stream and ends
 * with status 1 either way.
 */
#include "encoder/ClassicDescription.h"
#include "encoder/EncoderModes.h"
#include "encoder/InputProbe.h"
#include "encoder/WriteAll.h"

#include <unistd.h>

int describeInput(const std::string& input)
{
    const InputProbe probe = probeInput(input);
    if (!probe.facts) {
        writeAll(STDERR_FILENO, classicErrorLine(input, probe.messages));
        return 1;
    }
    writeAll(STDERR_FILENO, classicDescription(input, *probe.facts) + "At least one output file must be specified\r\n");
    return 1;
}
