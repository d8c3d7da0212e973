/*
 * Turns the player's reported position into a whole shown second counted from the first positive
 * position, plus a bar value.
 */
#include "preview/PositionTick.h"

#include <algorithm>
#include <cmath>

int roundHalfEven(double value)
{
    return int(std::nearbyint(value)); // the default rounding mode rounds halves to even
}

TickOutcome PositionTimerTick(PositionState& s, qint64 lengthMs, qint64 fullMs)
{
    TickOutcome outcome;
    if (s.StartPending && s.ReportedPosition > 0) {
        s.StartPending = false;
        s.PlayStartOffset = roundHalfEven(s.ReportedPosition);
    }
    // With lengthMs 60000, shown second 59 gives 59000 >= 59000, so endNear is set.
    outcome.endNear = qint64(s.ShownSecond) * 1000 >= lengthMs - 1000;

    const double delta = s.ReportedPosition - s.PlayStartOffset;
    // The first two unchanged deltas past one second only count; from the third on, stalled is
    // reported and nothing new shows.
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
    // Seconds times 10^7 over milliseconds gives ten-thousandths: 30 s of a 60000 ms file gives
    // 5000.
    outcome.barValue = fullMs > 0 ? int(std::lround(s.ShownSecond * 10000000.0 / double(fullMs))) : 0;
    return outcome;
}

qint64 PositionMilliseconds(const PositionState& state)
{
    return std::max<qint64>(0, qint64(std::floor(state.ReportedPosition * 1000)));
}
