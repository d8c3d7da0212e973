#include "encoder/SourceAdaptation.h"

#include "encoder/CommandWords.h"
#include "encoder/FrameAdaptation.h"
#include "encoder/RealVideoLimits.h"
#include "encoder/StartPlacement.h"
#include "encoder/ToolRun.h"

std::vector<std::string> adaptedToSource(std::vector<std::string> command, const SourceFacts& facts)
{
    command = withStartPlaced(std::move(command), facts.format);
    if (facts.picture)
        command = withFittedFrame(std::move(command), *facts.picture);
    if (makesRealVideo(command))
        command = withRealVideoLimits(std::move(command), facts.picture ? facts.picture->rate : 0);
    return command;
}

bool needsSourceFacts(const std::vector<std::string>& command)
{
    return startNeedsContainer(command) || asksForFrame(command) || makesRealVideo(command);
}

SourceFacts probedSource(const std::vector<std::string>& command)
{
    const FirstInput input = firstInputOf(command);
    if (input.name.empty() || !needsSourceFacts(command))
        return {};
    const CollectedRun probe = runCollecting(sourceProbeCommand(input.format, input.name));
    return probe.status == 0 ? sourceFactsOf(parseFfprobeReport(probe.output)) : SourceFacts{};
}
