#pragma once

#include <QtGlobal>

// What the preview's position timer works with at each tick.
struct PositionState {
    double ReportedPosition = 0.0; // last position the player reported, seconds
    bool StartPending = false;     // no positive position seen yet
    int PlayStartOffset = 0;       // the first positive position, rounded
    double LastPlayDelta = -1.0;
    int ShownSecond = 0;
    double LastSeekTarget = 0.0;
    int StallCount = 0; // counted over the whole run of the program
};

// What one tick of the position timer asks for.
struct TickOutcome {
    bool endNear = false;  // the shown second has reached the file's end: stop shortly
    bool stalled = false;  // the position stopped moving: stop now
    bool show = false;     // show `ShownSecond` and the bar value
    int barValue = 0;      // 0..10000 of the file
};

// One tick: takes the start offset from the first positive position, notices
// the end of the file and a position that no longer moves, and says what to
// show. `lengthMs` is the length to convert (the cut's after a cut), `fullMs`
// the file's whole length.
TickOutcome PositionTimerTick(PositionState& state, qint64 lengthMs, qint64 fullMs);

// The player's position in milliseconds from the file's start, rounded down
// so that the encoder's start falls on the frame shown and not on the one
// after it. The player counts from the file's start, as the encoder's start
// does, so the start offset of the shown time is no part of it.
qint64 PositionMilliseconds(const PositionState& state);

// Rounds to the nearest whole number, halves to the even one.
int roundHalfEven(double value);
