/*
 * Checks the command line's run report, both as text and as JSON. progressText and progressJson
 * turn three inputs into a percentage: a progress value in hundredths of a percent, the job's
 * length in seconds, and the milliseconds spent. Once the pace can be told, they add the speed and
 * the time left. resultLine and resultJson report how one file ended, and fitToWidth trims a line
 * to the terminal's width.
 */
#include "cli/RunReport.h"

#include "support/QtPrinters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(RunReport, ProgressShowsSpeedAndTimeLeftOnceTheJobMoves)
{
    // Each row gives a progress value, a length in seconds, elapsed milliseconds and the expected
    // text. Take 1000 of 100 s: that is 10 s of media in 20 s, so 0.5x, and the 90 s left at 0.5x
    // take 180 s, shown as 00:03:00.
    const struct {
        int value;
        int durationSecs;
        qint64 elapsedMs;
        const char* text;
    } rows[] = {
        {2500, 40, 5000, "25.00%  2.0x  00:00:15 left"},   // 10 s of 40 in 5 s
        {5000, 600, 60000, "50.00%  5.0x  00:01:00 left"},
        {1000, 100, 20000, "10.00%  0.5x  00:03:00 left"},
        {10000, 30, 3000, "100.00%  10.0x  00:00:00 left"},
        {10300, 30, 3000, "100.00%  10.3x  00:00:00 left"}, // a little past the end
        {2500, 40, 999, "25.00%"},                         // too early to tell
        {-1, 0, 5000, "00.00%"},                           // a job of no known length
        {0, 40, 5000, "00.00%"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(progressText(row.value, row.durationSecs, row.elapsedMs), row.text) << row.value;
}

TEST(RunReport, PlainLinesAndJsonObjects)
{
    const RunProfile profile{37, "iPhone"};
    // The last three numbers are the source's length in ms, the source's size and the planned
    // size, so 61250 ms reads back as 61.25 source_seconds.
    const FileResult converted{"/v/a.avi", "/out/a.mp4", "Finish", 3.24, 1310720, {}, {61250, 4096, 1200000}};
    // 3.24 s is shown to one decimal, and 1310720 bytes is 1310720 / 1048576 = 1.25 MB.
    EXPECT_EQ(resultLine(converted), "Finish  /v/a.avi -> /out/a.mp4  (3.2 s, 1.25 MB)");
    const QJsonObject done = QJsonDocument::fromJson(resultJson(converted, profile)).object();
    // All eleven keys are written even when a value is absent, and the failed case below reads
    // those as null.
    EXPECT_EQ(done.size(), 11);
    EXPECT_EQ(done["type"].toString(), "result");
    EXPECT_EQ(done["source"].toString(), "/v/a.avi");
    EXPECT_DOUBLE_EQ(done["source_seconds"].toDouble(), 61.25);
    EXPECT_EQ(done["source_size"].toInteger(), 4096);
    EXPECT_EQ(done["profile"].toObject(), (QJsonObject{{"slot", 37}, {"name", "iPhone"}}));
    EXPECT_EQ(done["output"].toString(), "/out/a.mp4");
    EXPECT_EQ(done["status"].toString(), "Finish");
    EXPECT_DOUBLE_EQ(done["seconds"].toDouble(), 3.24);
    EXPECT_EQ(done["planned_size"].toInteger(), 1200000);
    EXPECT_EQ(done["size"].toInteger(), 1310720);
    EXPECT_TRUE(done["reason"].isNull());
    // The object has no line break inside it, so each report stays on one line.
    EXPECT_FALSE(resultJson(converted, profile).contains('\n'));

    // A failed file has no output and no size, so its line ends with the reason after a colon
    // instead of the figures.
    const FileResult failed{"/v/b.avi", {}, "Failed", 0.5, std::nullopt, "Unknown encoder 'x'", {}};
    EXPECT_EQ(resultLine(failed), "Failed  /v/b.avi: Unknown encoder 'x'");
    const QJsonObject notDone = QJsonDocument::fromJson(resultJson(failed, profile)).object();
    for (const char* unknown : {"source_seconds", "source_size", "output", "planned_size", "size"})
        EXPECT_TRUE(notDone[unknown].isNull()) << unknown;
    EXPECT_EQ(notDone["reason"].toString(), "Unknown encoder 'x'");
}

TEST(RunReport, ProgressObjectsTellTheScopeAndThePaceOnceKnown)
{
    // At 999 ms the object already gives the percentage, but speed and seconds_left stay null,
    // just as the text shows no pace that early.
    const QJsonObject early =
        QJsonDocument::fromJson(progressJson({{"/v/a.avi"}, false, 2500, 40, 999})).object();
    EXPECT_EQ(early["type"].toString(), "progress");
    EXPECT_EQ(early["sources"].toArray(), QJsonArray({"/v/a.avi"}));
    EXPECT_EQ(early["scope"].toString(), "file");
    EXPECT_DOUBLE_EQ(early["percent"].toDouble(), 25.0);
    EXPECT_TRUE(early["speed"].isNull());
    EXPECT_TRUE(early["seconds_left"].isNull());

    const QJsonObject batch =
        QJsonDocument::fromJson(progressJson({{"/v/a.avi", "/v/b.avi"}, true, 5000, 600, 60000})).object();
    // The flag marks a reading of the whole batch and lists every source. 5000 of 600 s reached in
    // 60 s gives 5.0x and 60 s left.
    EXPECT_EQ(batch["scope"].toString(), "batch");
    EXPECT_EQ(batch["sources"].toArray().size(), 2);
    EXPECT_DOUBLE_EQ(batch["speed"].toDouble(), 5.0);
    EXPECT_DOUBLE_EQ(batch["seconds_left"].toDouble(), 60.0);

    const QJsonObject pastTheEnd =
        QJsonDocument::fromJson(progressJson({{"/v/a.avi"}, false, 10029, 30, 3000})).object();
    EXPECT_DOUBLE_EQ(pastTheEnd["percent"].toDouble(), 100.0) << "an encoder may count a little past the end";
}

TEST(RunReport, LinesGiveWayFromTheStartToFitTheTerminal)
{
    EXPECT_EQ(fitToWidth("[1/2] clip.avi  50.00%", 40), "[1/2] clip.avi  50.00%");
    EXPECT_EQ(fitToWidth("[1/2] clip.avi  50.00%", 22), "[1/2] clip.avi  50.00%");
    // With one column too few, the start gives way to "..." and the last 18 characters are kept,
    // so the line is exactly 21 wide.
    EXPECT_EQ(fitToWidth("[1/2] clip.avi  50.00%", 21), "...] clip.avi  50.00%");
    // Too narrow even for the ellipsis, the line keeps only its last 2 characters.
    EXPECT_EQ(fitToWidth("[1/2] clip.avi  50.00%", 2), "0%");
    EXPECT_EQ(fitToWidth("[1/2] clip.avi  50.00%", 0), "[1/2] clip.avi  50.00%") << "no terminal width known";
}

} // namespace
