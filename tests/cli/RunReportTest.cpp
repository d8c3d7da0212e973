#include "cli/RunReport.h"

#include "support/QtPrinters.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(RunReport, ProgressShowsSpeedAndTimeLeftOnceTheJobMoves)
{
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
    const FileResult converted{"/v/a.avi", "/out/a.mp4", "Finish", 3.24, 1310720, {}};
    EXPECT_EQ(resultLine(converted), "Finish  /v/a.avi -> /out/a.mp4  (3.2 s, 1.25 MB)");
    const QJsonObject done = QJsonDocument::fromJson(resultJson(converted)).object();
    EXPECT_EQ(done.size(), 6);
    EXPECT_EQ(done["source"].toString(), "/v/a.avi");
    EXPECT_EQ(done["output"].toString(), "/out/a.mp4");
    EXPECT_EQ(done["status"].toString(), "Finish");
    EXPECT_DOUBLE_EQ(done["seconds"].toDouble(), 3.24);
    EXPECT_EQ(done["size"].toInteger(), 1310720);
    EXPECT_TRUE(done["failure"].isNull());
    EXPECT_FALSE(resultJson(converted).contains('\n'));

    const FileResult failed{"/v/b.avi", {}, "Failed", 0.5, std::nullopt, "Unknown encoder 'x'"};
    EXPECT_EQ(resultLine(failed), "Failed  /v/b.avi: Unknown encoder 'x'");
    const QJsonObject notDone = QJsonDocument::fromJson(resultJson(failed)).object();
    EXPECT_TRUE(notDone["output"].isNull());
    EXPECT_TRUE(notDone["size"].isNull());
    EXPECT_EQ(notDone["failure"].toString(), "Unknown encoder 'x'");
}

TEST(RunReport, LinesGiveWayFromTheStartToFitTheTerminal)
{
    EXPECT_EQ(fitToWidth("[1/2] clip.avi  50.00%", 40), "[1/2] clip.avi  50.00%");
    EXPECT_EQ(fitToWidth("[1/2] clip.avi  50.00%", 22), "[1/2] clip.avi  50.00%");
    EXPECT_EQ(fitToWidth("[1/2] clip.avi  50.00%", 21), "...] clip.avi  50.00%");
    EXPECT_EQ(fitToWidth("[1/2] clip.avi  50.00%", 2), "0%");
    EXPECT_EQ(fitToWidth("[1/2] clip.avi  50.00%", 0), "[1/2] clip.avi  50.00%") << "no terminal width known";
}

} // namespace
