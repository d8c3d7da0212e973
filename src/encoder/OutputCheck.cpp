/*
 * Compares an output, as read back, with its plan and names the first shortfall found.
 */
#include "encoder/OutputCheck.h"

#include <cstdio>

namespace {

std::string secondsText(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

} // namespace

double shortfallAllowed(const OutputPlan& plan)
{
    // A 600 s plan from a 25 frames-per-second source allows 0.2 + 0.04 + 1.2 = 1.44 s; without
    // planned seconds the last term is zero.
    return 0.2 + plan.sourceFrameSeconds + 0.002 * plan.seconds.value_or(0);
}

std::optional<std::string> outputFault(const OutputPlan& plan, const WrittenOutput& output)
{
    // This order reports a wrong container before missing streams or a short length.
    if (plan.format && output.container != plan.format->container)
        return "the output is " + output.containerTitle + ", not what " + plan.extension + " names";
    if (!output.video && !output.audio)
        return "the output has no streams";
    if (plan.video && !output.video)
        return std::string("the output has no video stream");
    if (plan.audio && !output.audio)
        return std::string("the output has no audio stream");
    if (plan.seconds && *plan.seconds - output.seconds > shortfallAllowed(plan))
        return "the output holds " + secondsText(output.seconds) + " s of the " + secondsText(*plan.seconds)
               + " s planned";
    return std::nullopt;
}
