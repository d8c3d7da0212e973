#include "preview/PositionTick.h"
#include "preview/SnapshotName.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(PositionTick, TheFirstPositionIsTheStartOfTheFile)
{
    PositionState s;
    s.StartPending = true;
    s.ReportedPosition = 10.4;
    TickOutcome tick = PositionTimerTick(s, 100000, 100000);
    EXPECT_EQ(s.PlayStartOffset, 10);
    EXPECT_TRUE(tick.show);
    EXPECT_EQ(s.ShownSecond, 0) << "a file whose positions start at 10 s shows 00:00:00 at its start";

    s.ReportedPosition = 35.0;
    tick = PositionTimerTick(s, 100000, 100000);
    EXPECT_EQ(s.ShownSecond, 25);
    EXPECT_EQ(tick.barValue, 2500);
}

TEST(PositionTick, HalvesRoundToEven)
{
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(3.4), 3);
}

TEST(PositionTick, TheDisplayWaitsForASeekTarget)
{
    PositionState s;
    s.LastSeekTarget = 40;
    for (const auto& [reported, shown] : {std::pair{20.0, false}, {39.0, false}, {40.0, true}}) {
        s.ReportedPosition = reported;
        EXPECT_EQ(PositionTimerTick(s, 100000, 100000).show, shown) << reported;
    }
}

TEST(PositionTick, APositionThatStopsMovingEndsThePlayback)
{
    PositionState s;
    s.ReportedPosition = 5.0;
    PositionTimerTick(s, 100000, 100000);
    // Two stalls are tolerated in a run of the program; the third ends it.
    EXPECT_FALSE(PositionTimerTick(s, 100000, 100000).stalled);
    EXPECT_FALSE(PositionTimerTick(s, 100000, 100000).stalled);
    EXPECT_TRUE(PositionTimerTick(s, 100000, 100000).stalled);
    EXPECT_EQ(s.StallCount, 2);
}

TEST(PositionTick, TheEndIsNearOneSecondBeforeTheLength)
{
    const struct {
        int shown;
        qint64 lengthMs;
        bool near;
    } rows[] = {
        {98, 100000, false}, {99, 100000, true}, {4, 5960, false}, {5, 5960, true}, {0, 900, true},
    };
    for (const auto& row : rows) {
        PositionState s;
        s.ShownSecond = row.shown;
        EXPECT_EQ(PositionTimerTick(s, row.lengthMs, row.lengthMs).endNear, row.near)
            << row.shown << " of " << row.lengthMs << " ms";
    }
}

// The bar measures the shown second against the file's whole length, a
// length under a second too.
TEST(PositionTick, TheBarOverAFractionalLength)
{
    PositionState s;
    s.ReportedPosition = 3.0;
    EXPECT_EQ(PositionTimerTick(s, 5960, 5960).barValue, 5034);
    s.ReportedPosition = 0.4;
    EXPECT_EQ(PositionTimerTick(s, 900, 900).barValue, 0);
    EXPECT_EQ(PositionTimerTick(s, 0, 0).barValue, 0) << "no length, no bar";
}

// The position of the frame on screen goes to the encoder to the millisecond,
// down rather than up, so that the start falls on that frame and not on the
// next one; the shown time's start offset is no part of it.
TEST(PositionTick, ThePlayersPositionToTheMillisecond)
{
    const std::pair<double, qint64> rows[] = {
        {10.46, 10460}, {10.4666667, 10466}, {314.0 / 30, 10466}, {0.0, 0}, {-0.02, 0}, {3600.0009, 3600000},
    };
    for (const auto& [reported, ms] : rows) {
        PositionState s;
        s.ReportedPosition = reported;
        s.PlayStartOffset = 1;
        s.StartPending = false;
        EXPECT_EQ(PositionMilliseconds(s), ms) << reported;
    }
}

TEST(SnapshotPath, FreeNamesBesideTheOnesTaken)
{
    TestSession session;
    const QString folder = session.home();
    EXPECT_EQ(SnapshotPath(folder, "clip"), folder + "clip.bmp");
    session.writeFile("clip.bmp", "x");
    EXPECT_EQ(SnapshotPath(folder, "clip"), folder + "clip_1.bmp");
    session.writeFile("clip_1.bmp", "x");
    EXPECT_EQ(SnapshotPath(folder, "clip"), folder + "clip_2.bmp");
    EXPECT_EQ(SnapshotPath(folder, "  my.film"), folder + "my.film.bmp");
    EXPECT_EQ(SnapshotPath(folder, "a.b.c"), folder + "a.b.c.bmp");
    EXPECT_EQ(SnapshotPath(folder, "a/b"), folder + "b.bmp");
    // Each name is reserved until its picture is written: the next one is free.
    EXPECT_EQ(SnapshotPath(folder, "a/b"), folder + "a_b_1.bmp");
}

} // namespace
