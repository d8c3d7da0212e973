/*
 * Works out from a command and the source's facts what its output should hold: the container its
 * extension names, which of video and audio it carries, a refusal when it can carry neither, and
 * how long it lasts.
 */
#include "encoder/OutputPlan.h"

#include "encoder/CommandWords.h"
#include "encoder/StartPlacement.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace {

bool hasAny(const std::vector<std::string>& command, std::initializer_list<std::string_view> words)
{
    return std::any_of(words.begin(), words.end(), [&](std::string_view word) { return hasWord(command, word); });
}

// The start and the length the command asks of the input and the output.
struct Cut {
    double start = 0;
    std::optional<double> length;
};

Cut cutOf(const std::vector<std::string>& command)
{
    Cut cut;
    const size_t outputStart = outputOptionsStart(command);
    std::optional<double> inputStart;
    std::optional<double> outputStartTime;
    for (const Word& word : wordsOf(command, 0, command.size() - 1)) {
        const std::string& option = command[word.at];
        if (word.count != 2 || (option != "-ss" && option != "-t"))
            continue;
        const std::optional<double> seconds = secondsOf(command[word.at + 1]);
        if (!seconds)
            continue;
        // Several '-t' keep the shortest: '-t 30' and '-t 10' give 10.
        if (option == "-t")
            cut.length = std::min(*seconds, cut.length.value_or(*seconds));
        else if (word.at < outputStart)
            inputStart = seconds;
        else
            outputStartTime = seconds;
    }
    // Input and output starts add up: '-ss 10 -i a.mp4 -ss 5' starts 15 s in; a repeated '-ss' on
    // one side keeps its last.
    cut.start = inputStart.value_or(0) + outputStartTime.value_or(0);
    return cut;
}

std::optional<double> plannedSeconds(const std::vector<std::string>& command, const SourceFacts& source,
                                     const OutputPlan& plan)
{
    // Any count of '-i' but one, or an option that ends or feeds the output another way ('-to',
    // '-frames', '-shortest', a filter graph), leaves the length unplanned.
    const bool endedOtherwise = std::count(command.begin(), command.end() - 1, std::string("-i")) != 1
                                || hasAny(command, {"-to", "-fs", "-frames", "-frames:v", "-frames:a", "-vframes",
                                                    "-aframes", "-shortest", "-stream_loop", "-filter_complex",
                                                    "-lavfi"});
    if (endedOtherwise || (!plan.video && !plan.audio))
        return std::nullopt;
    if ((plan.video && !source.video.seconds) || (plan.audio && !source.audio.seconds))
        return std::nullopt;
    const double length = std::max(plan.video ? *source.video.seconds : 0, plan.audio ? *source.audio.seconds : 0);
    const Cut cut = cutOf(command);
    // A 60 s source with '-ss 50 -t 30' plans min(10, 30) = 10 s; a start past the end gives 0.
    return std::max(0.0, std::min(length - cut.start, cut.length.value_or(length)));
}

std::string refusalFor(bool takesVideo, bool takesAudio)
{
    if (takesVideo && takesAudio)
        return "the file has no video or audio track";
    return takesAudio ? "the file has no audio track" : "the file has no video track";
}

} // namespace

OutputPlan planOutput(const std::vector<std::string>& command, const std::optional<SourceFacts>& source)
{
    OutputPlan plan;
    if (command.empty())
        return plan;
    plan.format = outputFormatOf(command.back());
    plan.extension = extensionOf(command.back());
    // With '-map' the streams taken cannot be told, so only the format is planned.
    if (!source || hasWord(command, "-map"))
        return plan;
    const bool takesVideo = !hasWord(command, "-vn") && !(plan.format && plan.format->soundOnly);
    const bool takesAudio = !hasWord(command, "-an");
    plan.video = takesVideo && source->video.present;
    plan.audio = takesAudio && source->audio.present;
    // A refusal needs every kind the command takes to be missing: '-vn' on a source with no audio
    // gives "the file has no audio track".
    if (!plan.video && !plan.audio && (takesVideo || takesAudio))
        plan.refusal = refusalFor(takesVideo, takesAudio);
    plan.seconds = plannedSeconds(command, *source, plan);
    // A 25 frames-per-second source gives 0.04 s of extra allowed shortfall.
    if (plan.video && source->picture && source->picture->rate > 0)
        plan.sourceFrameSeconds = 1 / source->picture->rate;
    return plan;
}
