/*
 * Adapts the command in three steps: start placement by container, frame fitting only when a
 * picture is known, and RealVideo limits with the picture's rate, or 0, which falls back to -r or
 * 25.
 */
#include "encoder/SourceAdaptation.h"

#include "encoder/FrameAdaptation.h"
#include "encoder/RealVideoLimits.h"
#include "encoder/StartPlacement.h"

std::vector<std::string> adaptedToSource(std::vector<std::string> command, const SourceFacts& facts)
{
    command = withStartPlaced(std::move(command), facts.format);
    if (facts.picture)
        command = withFittedFrame(std::move(command), *facts.picture);
    if (makesRealVideo(command))
        command = withRealVideoLimits(std::move(command), facts.picture ? facts.picture->rate : 0);
    return command;
}
