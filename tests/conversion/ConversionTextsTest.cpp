/*
 * Checks the exact texts a conversion batch shows and leaves behind. These are the status line for
 * the file or files being converted, the hints built from the encoder's status line, and the batch
 * log, both as text and as a file written into a folder. Each test feeds fixed positions, progress
 * values or outcomes and compares whole strings, so any change of wording or number format in the
 * tested functions must be mirrored here.
 */
#include "conversion/Batch.h"
#include "conversion/BatchLog.h"
#include "conversion/ConversionTexts.h"

#include "platform/AppError.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(BatchStatusText, WhichFileTheTimeLeftAndPause)
{
    struct Case {
        BatchPosition position;
        const char* text;
    };
    // The pair after the two file numbers holds seconds left for the current file and for the
    // whole batch. The whole-batch figure is shown, 330 s as 00:05:30, with "in all" only while
    // files follow the current one. An unknown time (-1) gives the estimating text, the pause flag
    // replaces the time altogether, and a default position gives an empty text.
    const Case cases[] = {
        {{}, ""},
        {{2, 7, {70, 330}, false}, "File 2 of 7 · 00:05:30 left in all"},
        {{7, 7, {70, 70}, false}, "File 7 of 7 · 00:01:10 left"},
        {{1, 1, {3725, 3725}, false}, "File 1 of 1 · 01:02:05 left"},
        {{2, 7, {-1, -1}, false}, "File 2 of 7 · estimating the time left"},
        {{2, 7, {70, 330}, true}, "Paused · file 2 of 7"},
        {{1, 2, {0, 0}, false}, "File 1 of 2 · 00:00:00 left in all"},
        // Several files at once are told as a whole.
        {{3, 7, {60, 330}, false, 4200, true, 4, 2}, "Files 3–4 of 7 · 00:05:30 left in all"},
        {{3, 7, {-1, -1}, false, 0, true, 5, 2}, "Files 3–5 of 7 · estimating…"},
        {{3, 7, {60, 330}, true, 4200, true, 4, 2}, "Paused · files 3–4 of 7"},
        {{7, 7, {60, 60}, false, 9000, true, 7, 1}, "File 7 of 7 · 00:01:00 left"},
    };
    // In the later cases the fifth to eighth fields carry a progress, a flag, the last file of the
    // run and the count of files. A count of 2 from file 3 reads "Files 3–4 of 7", while a count
    // of 1 falls back to the single-file wording.
    for (const Case& c : cases)
        EXPECT_EQ(batchStatusText(c.position), QString::fromUtf8(c.text));
}

TEST(ConversionHint, SeveralFilesAtOnceAreToldAsAWhole)
{
    // 4299 hundredths of a percent are cut, not rounded, to 42 %, the count 2 stands where a file
    // name would, and 70 is the second, whole-batch figure of the pair, shown as 00:01:10.
    EXPECT_EQ(wholeBatchHint({3, 7, {60, 70}, false, 4299, true, 4, 2}), "Converting 2 file(s): 42 %, 00:01:10 left");
    // With the time unknown only the percentage stays.
    EXPECT_EQ(wholeBatchHint({3, 7, {-1, -1}, false, 4299, true, 4, 2}), "Converting 2 file(s): 42 %");
    EXPECT_EQ(wholeBatchHint({3, 7, {60, 70}, true, 4299, true, 4, 2}),
              "2 file(s) paused at 42 %. Convert or Enter goes on.");
}

TEST(ConversionHint, PlainWordsFromTheEncodersStatusLine)
{
    struct Case {
        const char* statusLine;
        int progress;
        int secsLeft;
        const char* hint;
    };
    // Only the speed is taken from the status line, and only when it reads as a number followed by
    // x, so "N/A" and "x1" are dropped. Progress is in hundredths and truncated (999 gives 9 %),
    // capped at 100 % (10500), and left out when negative; a time of 0 still shows as 00:00:00
    // while -1 hides it.
    const Case cases[] = {
        {"Last message repeated 30 times frame= 1416 fps= 47 q=31.0 size=  2048kB time=56.64 bitrate= 296.2kbits/s "
         "speed=1.8x",
         4200, 70, "Converting clip.avi: 42 %, 1.8x, 00:01:10 left"},
        {"frame=  12 time=11.00 bitrate=1 speed= 0.93x", 999, -1, "Converting clip.avi: 9 %, 0.93x"},
        {"frame=  12 time=11.00 bitrate=1 speed=N/A", 10000, 0, "Converting clip.avi: 100 %, 00:00:00 left"},
        {"", 10500, -1, "Converting clip.avi: 100 %"},
        {"", -1, -1, "Converting clip.avi"},
        {"speed=x1", 0, -1, "Converting clip.avi: 0 %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(conversionHint("clip.avi", c.progress, c.statusLine, c.secsLeft), c.hint) << c.statusLine;
    // A negative progress while paused reads as 0 %.
    EXPECT_EQ(pausedHint("clip.avi", 4299), "clip.avi paused at 42 %. Convert or Enter goes on.");
    EXPECT_EQ(pausedHint("clip.avi", -1), "clip.avi paused at 0 %. Convert or Enter goes on.");
}

// The third file has no output path and a reason identical to its encoder lines; the expected log
// shows only its reason, and shows an output path for the finished file but not for the failed
// ones.
BatchOutcome sampleOutcome(const QString& folder)
{
    BatchOutcome outcome;
    outcome.files = {
        {"/videos/a.avi", folder + "a.asf", "Finish", {}, {}},
        {"/videos/gone.avi", folder + "gone.asf", "Failed", "/videos/gone.avi: No such file or directory",
         "Input #0 ...\n/videos/gone.avi: No such file or directory\nConversion failed!"},
        {"/videos/b.avi", {}, "Failed", "'x' is not a valid integer value", "'x' is not a valid integer value"},
    };
    return outcome;
}

TEST(BatchLog, EveryFileItsStatusAndWhyItFailed)
{
    // The header counts files, converted and failed, then each file's status is padded to a fixed
    // column, with detail lines indented by six spaces.
    const QString text = batchLogText(sampleOutcome("/out/"), "/out/", QDateTime({2024, 5, 1}, {14, 3, 22}));
    EXPECT_EQ(text, "Batch ended 2024-05-01 14:03:22\n"
                    "Output folder: /out/\n"
                    "Files: 3, converted: 1, failed: 2\n"
                    "\n"
                    "Finish  /videos/a.avi\n"
                    "      to /out/a.asf\n"
                    "Failed  /videos/gone.avi\n"
                    "      Reason: /videos/gone.avi: No such file or directory\n"
                    "      The encoder's last lines:\n"
                    "      Input #0 ...\n"
                    "      /videos/gone.avi: No such file or directory\n"
                    "      Conversion failed!\n"
                    "Failed  /videos/b.avi\n"
                    "      Reason: 'x' is not a valid integer value\n");

    // A stopped outcome changes the header's first words, which is why only the start of the text
    // is compared.
    BatchOutcome stopped;
    stopped.stopped = true;
    stopped.files = {{"/videos/a.avi", {}, "Stop", {}, {}}};
    EXPECT_TRUE(batchLogText(stopped, "/out/", QDateTime({2024, 5, 1}, {14, 3, 22}))
                    .startsWith("Batch stopped 2024-05-01 14:03:22\n"));
    // failures() lists each failed file by its base name and reason, skipping the finished one.
    EXPECT_EQ(sampleOutcome("/out/").failures(),
              QStringList({"gone.avi: /videos/gone.avi: No such file or directory",
                           "b.avi: 'x' is not a valid integer value"}));
}

TEST(BatchLog, EachBatchHasAFileOfItsOwn)
{
    TestSession session;
    const QString folder = session.path("data/batch logs/");
    const QDateTime ended({2024, 5, 1}, {14, 3, 22});
    // Both logs use the same end time, so the second must not overwrite the first: it gets " (2)"
    // before the extension, and the time's colons become dots in the name.
    const QString first = writeBatchLog(folder, "one\n", ended);
    const QString second = writeBatchLog(folder, "two\n", ended);
    EXPECT_EQ(first, folder + "batch 2024-05-01 14.03.22.log");
    EXPECT_EQ(second, folder + "batch 2024-05-01 14.03.22 (2).log") << "a batch ending in the same second";
    QFile file(first);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "one\n");

    // A plain file standing where a folder of the path must be made makes the write throw AppError
    // instead of returning a path.
    session.writeFile("blocked", "a file where the folder would be");
    EXPECT_THROW(writeBatchLog(session.path("blocked/logs/"), "x", ended), AppError);
}

} // namespace
