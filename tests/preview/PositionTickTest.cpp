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
    TickOutcome tick = PositionTimerTick(s, 100, 100);
    EXPECT_EQ(s.PlayStartOffset, 10);
    EXPECT_TRUE(tick.show);
    EXPECT_EQ(s.ShownSecond, 0) << "a file whose positions start at 10 s shows 00:00:00 at its start";

    s.ReportedPosition = 35.0;
    tick = PositionTimerTick(s, 100, 100);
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
        EXPECT_EQ(PositionTimerTick(s, 100, 100).show, shown) << reported;
    }
}

TEST(PositionTick, APositionThatStopsMovingEndsThePlayback)
{
    PositionState s;
    s.ReportedPosition = 5.0;
    PositionTimerTick(s, 100, 100);
    // Two stalls are tolerated in a run of the program; the third ends it.
    EXPECT_FALSE(PositionTimerTick(s, 100, 100).stalled);
    EXPECT_FALSE(PositionTimerTick(s, 100, 100).stalled);
    EXPECT_TRUE(PositionTimerTick(s, 100, 100).stalled);
    EXPECT_EQ(s.StallCount, 2);
}

TEST(PositionTick, TheEndIsNearOneSecondBeforeTheLength)
{
    PositionState s;
    s.ShownSecond = 98;
    EXPECT_FALSE(PositionTimerTick(s, 100, 100).endNear);
    s.ShownSecond = 99;
    EXPECT_TRUE(PositionTimerTick(s, 100, 100).endNear);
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
