#include "conversion/ProgressReading.h"
#include "conversion/ProgressUpdate.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeReading, WholeSecondsBeforeTheBitrate)
{
    struct Case {
        const char* text;
        int seconds;
    };
    const Case cases[] = {
        {"frame=  2000 fps=250 q=3.0 size=  2048kB time=80.00 bitrate= 209.7kbits/s", 80},
        {"time=83.40 bitrate=1000", 83},
        {"time=0.50 bitrate=12", 0},
        {"time=99999.99 bitrate=1", 99999},
        {"time=100000.00 bitrate=1", 100000},
        {"time=100001.00 bitrate=1", 0},
        {"time=12 bitrate=1", 12},
        {"time=00:01:23.40 bitrate=1", 0},
        {"time=abc.5 bitrate=1", 0},
        {"bitrate=1 time=5.00", 0},
        {"bitrate=1 time=5", 0},
        {"time=12 bitrate=1.5", 12},
        {"time=5.00", 0},
        {"size=10kB bitrate=1", 0},
        {"time=4.00 bitrate=1\rtime=9.00 bitrate=2", 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeReading(c.text), c.seconds) << c.text;
}

TEST(ProgressValue, HundredthsOfAPercentOfTheJob)
{
    EXPECT_EQ(ProgressValue(80, 200), 4000);
    EXPECT_EQ(ProgressValue(1, 3), 3333);
    EXPECT_EQ(ProgressValue(2, 3), 6667);
    EXPECT_EQ(ProgressValue(210, 200), 10500) << "an encoder may report a little past the end";
    EXPECT_EQ(ProgressValue(5, 0), -1) << "a job of no length has no progress";
}

TEST(ProgressUpdate, TheSpecimenLine)
{
    QByteArray buffer = "frame=  2000 fps=250 q=3.0 size=  2048kB time=80.00 bitrate= 209.7kbits/s\r";
    const ProgressUpdateOutcome outcome = ProgressUpdate(buffer, 200);
    ASSERT_EQ(outcome.steps.size(), 1);
    EXPECT_EQ(outcome.steps[0].value, 4000);
    EXPECT_FALSE(outcome.steps[0].statusText.isEmpty()) << "past ten seconds the line becomes the status text";
    EXPECT_TRUE(buffer.isEmpty());
    EXPECT_TRUE(outcome.messageLines.isEmpty());
}

TEST(ProgressUpdate, EarlyReadingsLeaveTheStatusEmptyAndHalfSecondsShowNothing)
{
    QByteArray early = "time=8.00 bitrate=1\r";
    const ProgressUpdateOutcome first = ProgressUpdate(early, 100);
    ASSERT_EQ(first.steps.size(), 1);
    EXPECT_EQ(first.steps[0].value, 800);
    EXPECT_TRUE(first.steps[0].statusText.isEmpty());

    QByteArray half = "time=0.50 bitrate=1\r";
    EXPECT_TRUE(ProgressUpdate(half, 100).steps.isEmpty());
    EXPECT_TRUE(half.isEmpty());
}

TEST(ProgressUpdate, AnUnfinishedLineWaitsForItsEnd)
{
    QByteArray buffer = "Input #0, avi\r\nframe=1 time=3.0";
    ProgressUpdateOutcome outcome = ProgressUpdate(buffer, 10);
    EXPECT_TRUE(outcome.steps.isEmpty());
    EXPECT_EQ(outcome.messageLines, QList<QByteArray>({"Input #0, avi"}));
    EXPECT_EQ(buffer, "frame=1 time=3.0");

    buffer += "0 bitrate=5\r";
    outcome = ProgressUpdate(buffer, 10);
    ASSERT_EQ(outcome.steps.size(), 1);
    EXPECT_EQ(outcome.steps[0].value, 3000);
    EXPECT_TRUE(buffer.isEmpty());
}

TEST(ProgressUpdate, EveryLineEndReadsTheFirstReadingStillInTheBuffer)
{
    QByteArray buffer = "time=2.00 bitrate=1\rtime=3.00 bitrate=1\r";
    const ProgressUpdateOutcome outcome = ProgressUpdate(buffer, 10);
    ASSERT_EQ(outcome.steps.size(), 2);
    EXPECT_EQ(outcome.steps[0].value, 2000);
    EXPECT_EQ(outcome.steps[1].value, 2000);
    EXPECT_TRUE(buffer.isEmpty());
}

TEST(ProgressUpdate, ErrorLinesAreKeptAsMessages)
{
    QByteArray buffer = "[libx264 @ 0x1] width not divisible by 2 (321x240)\r\n"
                        "Error initializing output stream 0:0\r\nConversion failed!\r\n";
    const ProgressUpdateOutcome outcome = ProgressUpdate(buffer, 10);
    EXPECT_EQ(outcome.messageLines,
              QList<QByteArray>({"[libx264 @ 0x1] width not divisible by 2 (321x240)",
                                 "Error initializing output stream 0:0", "Conversion failed!"}));
}

} // namespace
