#include "encoder/AmrConversion.h"
#include "encoder/AmrPipeline.h"
#include "encoder/EncoderModes.h"
#include "encoder/OptionTranslation.h"
#include "encoder/OutputPart.h"
#include "encoder/ProgressRewriter.h"
#include "encoder/SourceAdaptation.h"
#include "encoder/ToolRun.h"
#include "encoder/WriteAll.h"

#include <sys/stat.h>

#include <algorithm>
#include <unistd.h>

namespace {

bool has(const std::vector<std::string>& command, const std::string& word)
{
    return std::find(command.begin(), command.end() - 1, word) != command.end() - 1;
}

bool exists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Runs the job, written to the command's output.
int carryOut(const std::vector<std::string>& command)
{
    if (const auto amr = amrConversionOf(command))
        return convertWithAmr(*amr);
    std::vector<std::string> toFfmpeg = command;
    toFfmpeg.back() = ffmpegFileName(toFfmpeg.back());
    ProgressRewriter rewriter;
    const int status = runShowingProgress(ffmpegCommand(toFfmpeg), rewriter);
    if (status == 0 && rewriter.outputCutShort()) {
        writeAll(STDERR_FILENO, "Conversion failed!\n");
        return 1;
    }
    return status;
}

} // namespace

int convert(const std::vector<std::string>& classicArguments)
{
    if (classicArguments.size() < 2) {
        ProgressRewriter rewriter;
        return runShowingProgress(ffmpegCommand(classicArguments), rewriter);
    }
    const std::string& output = classicArguments.back();
    // Refused before any work, in ffmpeg's words; ffmpeg itself sees only the
    // temporary file.
    if ((!has(classicArguments, "-y") || has(classicArguments, "-n")) && exists(output)) {
        writeAll(STDERR_FILENO, "File '" + output + "' already exists. Exiting.\n");
        return 1;
    }
    const OutputPart part(output);
    std::vector<std::string> command = adaptedToSource(classicArguments, probedSource(classicArguments));
    command.back() = part.path();
    if (part.used()) {
        // The temporary file may be there already, reserved by the program.
        command.erase(std::remove(command.begin(), command.end() - 1, "-n"), command.end() - 1);
        if (!has(command, "-y"))
            command.insert(command.begin(), "-y");
    }
    return part.finish(carryOut(command));
}
