#include "conversion/TimeLeft.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What happens to the batch at a moment of its fake clock.
struct Step {
    enum Kind { File, Reading, Pause, Resume, ReadingOfAll };
    double atSecs;
    Kind kind;
    int value = 0;      // the file's length, the reading, or the seconds all jobs converted
    int laterSecs = 0;  // for a reading: the files still to come; for all jobs: what is left of them
};

struct Case {
    const char* description;
    std::vector<Step> steps;
    double lookAtSecs;
    // The estimate looked at must lie within these bounds (inclusive).
    int fileLow, fileHigh, batchLow, batchHigh;
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.description;
}

// A file of 100 s converting at twice its speed, with 60 s more to come.
const std::vector<Step> SteadyStart = {
    {0, Step::File, 100}, {2, Step::Reading, 400, 60}, {4, Step::Reading, 800, 60}, {10, Step::Reading, 2000, 60}};

std::vector<Step> plus(std::vector<Step> steps, const std::vector<Step>& more)
{
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

const Case Cases[] = {
    {"Nothing is known in the first two seconds", {{0, Step::File, 100}, {1, Step::Reading, 200, 60}}, 1,
     -1, -1, -1, -1},
    {"A file of no length gives no rate", {{0, Step::File, 0}, {5, Step::Reading, -1, 100}}, 5, -1, -1, -1, -1},
    {"A steady rate gives the time left of the file and of the files to come", SteadyStart, 10, 40, 40, 70, 70},
    {"Between readings the times count down", SteadyStart, 13, 37, 37, 67, 67},
    {"Time paused does not count",
     plus(SteadyStart, {{11, Step::Pause}, {71, Step::Resume}, {72, Step::Reading, 2400, 60}}), 72, 38, 38, 68, 68},
    {"A paused batch's times stand still", plus(SteadyStart, {{11, Step::Pause}}), 50, 39, 39, 69, 69},
    // At 1x for 10 s, then a reading that claims 40 s done: the reckoned time
    // falls from 189 to 44, the shown one by a fifth of that at most.
    {"A burst of the encoder moves the times only a little",
     {{0, Step::File, 200}, {2, Step::Reading, 100}, {10, Step::Reading, 500}, {11, Step::Reading, 2000}}, 11,
     160, 188, 160, 188},
    {"The next file is reckoned at the rate so far and the batch goes on without a jump",
     plus(SteadyStart, {{50, Step::Reading, 10000, 60}, {50, Step::File, 60}}), 50, 30, 30, 30, 30},
    {"The next file's readings go on at the batch's rate",
     plus(SteadyStart, {{50, Step::Reading, 10000, 60}, {50, Step::File, 60}, {56, Step::Reading, 2000, 0}}), 56,
     24, 24, 24, 24},
    {"Files converted side by side are reckoned at their joint rate",
     {{2, Step::ReadingOfAll, 8, 192}, {4, Step::ReadingOfAll, 16, 184}, {10, Step::ReadingOfAll, 40, 160}}, 10, 40,
     40, 40, 40},
    {"A job of several that ends adds what it converted and nothing jumps",
     {{2, Step::ReadingOfAll, 8, 192}, {10, Step::ReadingOfAll, 40, 160}, {10, Step::ReadingOfAll, 48, 152}}, 10,
     38, 40, 38, 40},
    // The batch's count-down knew of 60 s more; the next file is ten times
    // that, and its own time is reckoned at once.
    {"A next file longer than the batch was reckoned keeps the batch no shorter than the file",
     plus(SteadyStart, {{50, Step::Reading, 10000, 60}, {50, Step::File, 600}}), 52, 298, 298, 298, 298},
    {"Files checked meanwhile lengthen the batch gradually, never below the file",
     plus(SteadyStart, {{11, Step::Reading, 2200, 600}}), 11, 39, 39, 80, 130},
};

struct TimeLeftCase : ::testing::TestWithParam<Case> {};

TEST_P(TimeLeftCase, EstimateAtTheLastMoment)
{
    qint64 nowMs = 0;
    TimeLeft timeLeft([&nowMs] { return nowMs; });
    timeLeft.startBatch();
    for (const Step& step : GetParam().steps) {
        nowMs = qint64(step.atSecs * 1000);
        switch (step.kind) {
        case Step::File: timeLeft.startFile(step.value); break;
        case Step::Reading: timeLeft.reading(step.value, step.laterSecs); break;
        case Step::Pause: timeLeft.pause(); break;
        case Step::Resume: timeLeft.resume(); break;
        case Step::ReadingOfAll: timeLeft.readingOfAll(step.value, step.laterSecs); break;
        }
    }
    nowMs = qint64(GetParam().lookAtSecs * 1000);
    const TimeLeft::Estimate estimate = timeLeft.estimate();
    EXPECT_GE(estimate.fileSecs, GetParam().fileLow);
    EXPECT_LE(estimate.fileSecs, GetParam().fileHigh);
    EXPECT_GE(estimate.batchSecs, GetParam().batchLow);
    EXPECT_LE(estimate.batchSecs, GetParam().batchHigh);
}

INSTANTIATE_TEST_SUITE_P(Batch, TimeLeftCase, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return caseName(info.param.description); });

TEST(TimeLeft, ANewBatchForgetsTheLastOnesRate)
{
    qint64 nowMs = 0;
    TimeLeft timeLeft([&nowMs] { return nowMs; });
    timeLeft.startFile(100);
    nowMs = 10000;
    timeLeft.reading(5000, 0);
    ASSERT_EQ(timeLeft.estimate().fileSecs, 10);
    timeLeft.startBatch();
    timeLeft.startFile(100);
    EXPECT_EQ(timeLeft.estimate(), TimeLeft::Estimate{}) << "no rate before the new batch's own readings";
}

} // namespace
