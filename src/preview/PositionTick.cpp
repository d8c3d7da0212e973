#include "preview/PositionTick.h"

#include <cmath>

int roundHalfEven(double value)
{
    return int(std::nearbyint(value)); // the default rounding mode rounds halves to even
}

TickOutcome PositionTimerTick(PositionState& s, int fileSeconds, int fullSeconds)
{
    TickOutcome outcome;
    if (s.StartPending && s.ReportedPosition > 0) {
        s.StartPending = false;
        s.PlayStartOffset = roundHalfEven(s.ReportedPosition);
    }
    outcome.endNear = s.ShownSecond >= fileSeconds - 1;

    const double delta = s.ReportedPosition - s.PlayStartOffset;
    if (delta == s.LastPlayDelta && s.LastPlayDelta > 1) {
        if (s.StallCount < 2)
            ++s.StallCount;
        else
            outcome.stalled = true;
        return outcome;
    }
    s.LastPlayDelta = delta;
    s.ShownSecond = roundHalfEven(delta);
    if (s.ShownSecond < s.LastSeekTarget)
        return outcome;
    outcome.show = true;
    outcome.barValue = fullSeconds > 0 ? int(std::lround(s.ShownSecond * 10000.0 / fullSeconds)) : 0;
    return outcome;
}
