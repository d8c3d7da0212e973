#include "encoder/AmrConversion.h"
#include "encoder/AmrPipeline.h"
#include "encoder/CommandWords.h"
#include "encoder/EncoderModes.h"
#include "encoder/OptionTranslation.h"
#include "encoder/OutputCheck.h"
#include "encoder/OutputPart.h"
#include "encoder/OutputPlan.h"
#include "encoder/OwnLine.h"
#include "encoder/ProgressRewriter.h"
#include "encoder/SourceAdaptation.h"
#include "encoder/ToolProcess.h"
#include "encoder/ToolRun.h"
#include "encoder/WriteAll.h"

#include <sys/stat.h>

#include <algorithm>
#include <unistd.h>

namespace {

bool exists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Runs the job, written to the command's output. A failure's reason is the
// last message.
int carryOut(const std::vector<std::string>& command, bool inputHasAudio)
{
    if (const auto amr = amrConversionOf(command))
        return convertWithAmr(*amr, inputHasAudio);
    std::vector<std::string> toFfmpeg = command;
    toFfmpeg.back() = ffmpegFileName(toFfmpeg.back());
    ProgressRewriter rewriter;
    const ShownRun run = runShowingProgress(ffmpegCommand(toFfmpeg), rewriter);
    if (run.failure)
        sayOwnLine(*run.failure);
    return run.status;
}

// Whether the file ffmpeg wrote holds what was planned; says why not.
bool holdsThePlan(const std::string& path, const OutputPlan& plan)
{
    std::string error;
    const std::optional<WrittenOutput> written = readWrittenOutput(path, error);
    const std::optional<std::string> fault =
        written ? outputFault(plan, *written) : "the output cannot be read: " + error;
    if (fault)
        sayOwnLine(*fault);
    return !fault;
}

} // namespace

int convert(const std::vector<std::string>& classicArguments)
{
    if (classicArguments.size() < 2) {
        ProgressRewriter rewriter;
        return runShowingProgress(ffmpegCommand(classicArguments), rewriter).status;
    }
    const std::string& output = classicArguments.back();
    // Refused before any work, in ffmpeg's words; ffmpeg itself sees only the
    // temporary file.
    if ((!hasWord(classicArguments, "-y") || hasWord(classicArguments, "-n")) && exists(output)) {
        writeAll(STDERR_FILENO, "File '" + output + "' already exists. Exiting.\n");
        return 1;
    }
    const OutputPart part(output);
    // The input is read once, before ffmpeg starts: what it holds then is what
    // the output must hold.
    const FirstInput input = firstInputOf(classicArguments);
    const std::optional<SourceFacts> source =
        input.name.empty() ? std::nullopt : readSourceFacts(input.name, input.format);
    const OutputPlan plan = planOutput(classicArguments, source);
    if (plan.refusal) {
        sayOwnLine(*plan.refusal);
        return part.finish(1);
    }

    std::vector<std::string> command = adaptedToSource(classicArguments, source.value_or(SourceFacts{}));
    command.back() = part.path();
    if (part.used()) {
        // The temporary file may be there already, reserved by the program.
        command.erase(std::remove(command.begin(), command.end() - 1, "-n"), command.end() - 1);
        if (!hasWord(command, "-y"))
            command.insert(command.begin(), "-y");
    }
    int status = carryOut(command, !source || source->audio.present);
    // Only a file of the job's own is read back, and one of a container the
    // name promises; a missing one is for publishing to report.
    if (status == 0 && part.used() && plan.format && endingSignalReceived() == 0 && exists(part.path())
        && !holdsThePlan(part.path(), plan))
        status = 1;
    return part.finish(status);
}
