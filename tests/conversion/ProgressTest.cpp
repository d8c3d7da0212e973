/*
 * Checks how encoder status output is parsed. TimeReading turns the time field of a time=…bitrate=
 * line into milliseconds, and ProgressValue turns a position and a job length into hundredths of a
 * percent. ProgressUpdate consumes a byte buffer line by line. A line ended by a carriage return
 * gives a progress step, and a line ended by CRLF gives a message line. Any unfinished tail is
 * left in the buffer for the next call.
 */
#include "conversion/ProgressReading.h"
#include "conversion/ProgressUpdate.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The encoder's position keeps its fraction: a reading is in milliseconds.
TEST(TimeReading, SecondsAndTheirFractionBeforeTheBitrate)
{
    struct Case {
        const char* text;
        qint64 ms;
    };
    // A fraction keeps at most milliseconds and is truncated past them, so 5.9667 s gives 5966.
    // 100000 s is the largest accepted value, and 100001 s reads as 0. So do clock-style times,
    // negative times, non-digits, a time with no bitrate after it and a bitrate before the time. A
    // buffer with two readings yields the first.
    const Case cases[] = {
        {"frame=  2000 fps=250 q=3.0 size=  2048kB time=80.00 bitrate= 209.7kbits/s", 80000},
        {"time=83.40 bitrate=1000", 83400},
        {"time=0.50 bitrate=12", 500},
        {"time=0.01 bitrate=12", 10},
        {"time=0.00 bitrate=12", 0},
        {"time=5.9 bitrate=1", 5900},
        {"time=5.9667 bitrate=1", 5966},
        {"time=99999.99 bitrate=1", 99999990},
        {"time=100000.00 bitrate=1", 100000000},
        {"time=100001.00 bitrate=1", 0},
        {"time=12 bitrate=1", 12000},
        {"time=00:01:23.40 bitrate=1", 0},
        {"time=abc.5 bitrate=1", 0},
        {"time=5.x bitrate=1", 0},
        {"time=-0.02 bitrate=1", 0},
        {"bitrate=1 time=5.00", 0},
        {"bitrate=1 time=5", 0},
        {"time=12 bitrate=1.5", 12000},
        {"time=5.00", 0},
        {"size=10kB bitrate=1", 0},
        {"time=4.00 bitrate=1\rtime=9.00 bitrate=2", 4000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeReading(c.text), c.ms) << c.text;
}

TEST(ProgressValue, HundredthsOfAPercentOfTheJob)
{
    // The value is position times 10000 over length, rounded to nearest: 1000/3000 gives 3333.3,
    // so 3333, and 2000/3000 gives 6666.7, so 6667.
    EXPECT_EQ(ProgressValue(80000, 200000), 4000);
    EXPECT_EQ(ProgressValue(1000, 3000), 3333);
    EXPECT_EQ(ProgressValue(2000, 3000), 6667);
    // Readings past the length are not capped: 210000 of 200000 gives 10500.
    EXPECT_EQ(ProgressValue(210000, 200000), 10500) << "an encoder may report a little past the end";
    EXPECT_EQ(ProgressValue(5960, 5960), 10000) << "a length that is no whole number of seconds";
    // 5000 × 10000 / 5960 is 8389.26, rounded to 8389; 500/900 below gives 5555.6, rounded to
    // 5556.
    EXPECT_EQ(ProgressValue(5000, 5960), 8389);
    EXPECT_EQ(ProgressValue(500, 900), 5556) << "a clip under a second";
    EXPECT_EQ(ProgressValue(900, 900), 10000);
    // 100000000 × 10000 / 1 lies far beyond the int range, and the result is clamped to its
    // maximum.
    EXPECT_EQ(ProgressValue(100000000, 1), std::numeric_limits<int>::max()) << "far past a tiny length";
    EXPECT_EQ(ProgressValue(5000, 0), -1) << "a job of no length has no progress";
}

TEST(ProgressUpdate, TheSpecimenLine)
{
    QByteArray buffer = "frame=  2000 fps=250 q=3.0 size=  2048kB time=80.00 bitrate= 209.7kbits/s\r";
    // This is 80 s of a 200 s job, so 80000 × 10000 / 200000 gives 4000. The trailing carriage
    // return completes the line, so the whole buffer is consumed.
    const ProgressUpdateOutcome outcome = ProgressUpdate(buffer, 200000);
    ASSERT_EQ(outcome.steps.size(), 1);
    EXPECT_EQ(outcome.steps[0].value, 4000);
    EXPECT_FALSE(outcome.steps[0].statusText.isEmpty()) << "past ten seconds the line becomes the status text";
    EXPECT_TRUE(buffer.isEmpty());
    EXPECT_TRUE(outcome.messageLines.isEmpty());
}

TEST(ProgressUpdate, ReadingsUpToTenSecondsLeaveTheStatusEmpty)
{
    // The status text is set only when the reading is strictly above 10000 ms: 10.00 s leaves it
    // empty and 10.01 s fills it. Against 100000 ms, 8 s gives 800.
    const struct {
        const char* line;
        int value;
        bool status;
    } rows[] = {
        {"time=8.00 bitrate=1\r", 800, false},
        {"time=10.00 bitrate=1\r", 1000, false},
        {"time=10.01 bitrate=1\r", 1001, true},
    };
    for (const auto& row : rows) {
        QByteArray buffer = row.line;
        const ProgressUpdateOutcome outcome = ProgressUpdate(buffer, 100000);
        ASSERT_EQ(outcome.steps.size(), 1) << row.line;
        EXPECT_EQ(outcome.steps[0].value, row.value) << row.line;
        EXPECT_EQ(!outcome.steps[0].statusText.isEmpty(), row.status) << row.line;
    }
}

TEST(ProgressUpdate, AnUnfinishedLineWaitsForItsEnd)
{
    // The CRLF-ended banner becomes a message without its line end. The tail has no line end yet,
    // so it stays in the buffer and gives no step.
    QByteArray buffer = "Input #0, avi\r\nframe=1 time=3.0";
    ProgressUpdateOutcome outcome = ProgressUpdate(buffer, 10000);
    EXPECT_TRUE(outcome.steps.isEmpty());
    EXPECT_EQ(outcome.messageLines, QList<QByteArray>({"Input #0, avi"}));
    EXPECT_EQ(buffer, "frame=1 time=3.0");

    // Appending completes the tail into time=3.00 bitrate=5, which reads 3000 ms of 10000, giving
    // 3000.
    buffer += "0 bitrate=5\r";
    outcome = ProgressUpdate(buffer, 10000);
    ASSERT_EQ(outcome.steps.size(), 1);
    EXPECT_EQ(outcome.steps[0].value, 3000);
    EXPECT_TRUE(buffer.isEmpty());
}

TEST(ProgressUpdate, EveryLineEndReadsTheFirstReadingStillInTheBuffer)
{
    // Each carriage return yields one step, and each step takes the first reading still in the
    // buffer, so both steps hold 2000.
    QByteArray buffer = "time=2.00 bitrate=1\rtime=3.00 bitrate=1\r";
    const ProgressUpdateOutcome outcome = ProgressUpdate(buffer, 10000);
    ASSERT_EQ(outcome.steps.size(), 2);
    EXPECT_EQ(outcome.steps[0].value, 2000);
    EXPECT_EQ(outcome.steps[1].value, 2000);
    EXPECT_TRUE(buffer.isEmpty());
}

TEST(ProgressUpdate, ErrorLinesAreKeptAsMessages)
{
    // Lines ended by CRLF are collected in order without their line ends, whatever they say.
    QByteArray buffer = "[libx264 @ 0x1] width not divisible by 2 (321x240)\r\n"
                        "Error initializing output stream 0:0\r\nConversion failed!\r\n";
    const ProgressUpdateOutcome outcome = ProgressUpdate(buffer, 10000);
    EXPECT_EQ(outcome.messageLines,
              QList<QByteArray>({"[libx264 @ 0x1] width not divisible by 2 (321x240)",
                                 "Error initializing output stream 0:0", "Conversion failed!"}));
}

} // namespace
