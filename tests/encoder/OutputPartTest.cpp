/*
 * Checks how an encoder job names its output. partialOutputPath maps a final path to a hidden
 * temporary name in the same folder, and jobs started through runEncoder write under that name and
 * take the final name only at their end. The tests cover the name mapping itself, successful jobs
 * of four kinds, a file that appears under the final name mid-run, and failed jobs. Each run
 * checks, by listing its session folder, that only the expected files remain.
 */
#include "EncoderRuns.h"

#include "encoder/OutputPart.h"
#include "encoder/PartialOutputName.h"
#include "platform/CommandLine.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

TEST(TemporaryName, IsTheHiddenNameBesideTheFinalOne)
{
    // The mapping adds a leading dot and puts ".vcpart" before the last extension, or at the end
    // when there is none. A dot in a folder name ("/v.d/name") is not taken as an extension. A
    // name that already starts with a dot gains a second one, and its leading dot is not treated
    // as the start of an extension.
    const std::pair<const char*, const char*> cases[] = {
        {"/v/clip.mp4", "/v/.clip.vcpart.mp4"},
        {"/v/my.clip.avi", "/v/.my.clip.vcpart.avi"},
        {"/v/no extension", "/v/.no extension.vcpart"},
        {"/v.d/name", "/v.d/.name.vcpart"},
        {"/v/.hidden", "/v/..hidden.vcpart"},
        {"clip:1 50%.mp4", ".clip:1 50%.vcpart.mp4"},
    };
    for (const auto& [finalPath, part] : cases)
        EXPECT_EQ(partialOutputPath(finalPath), part) << finalPath;
}

QStringList filesIn(const QString& folder)
{
    // Hidden is included so a leftover temporary name shows up, and sorting by name keeps the
    // comparison stable.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Every kind of job writes its file under the temporary name, which may be
// reserved already, and names it only at its end; names that ffmpeg would
// read as protocols or patterns stay file names.
TEST(FinishedOutput, TakesItsFinalNameFromTheTemporaryOne)
{
    struct Case {
        const char* name;
        const char* options; // between the input and the output
    };
    // The four cases take the AVI, AMR, 3GP and image2 snapshot paths. Each options string ends in
    // a space so the quoted output path becomes a word of its own.
    const Case cases[] = {
        {"clip:1 50%.avi", " -r 25 -b 400000 -ab 64000 -ac 2 -t 00:00:01 -s 160x120  -ar 44100 -f avi -vcodec mpeg4 -acodec libmp3lame -sn "},
        {"clip:1 50%.amr", " -ab 12200 -ac 1  -t 00:00:01  -ar 8000 -vn -f amr -acodec libopencore_amrnb -sn "},
        {"clip:1 50%.3gp", " -ab 12200 -ac 1  -t 00:00:01 -s 176x144  -ar 8000 -f 3gp -vcodec mpeg4 -acodec libopencore_amrnb -sn "},
        {"clip:1 50%.bmp", " -t 0.01 -s 160x120  -f image2  -sn "},
    };
    const QString clip = testClip(Clip::Mpeg4Mp3Avi);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new session inside the loop gives each case an empty folder for the listing check.
        TestSession session;
        const QString out = session.path(c.name);
        const QString part = QString::fromStdString(partialOutputPath(out.toStdString()));
        // Creates an empty file under the temporary name before the run, so the job must write
        // over a name that is already taken.
        ASSERT_TRUE(QFile(part).open(QIODevice::WriteOnly));

        const EncoderRun run = runEncoder(" -ss 00:00:01 -y  -i " + QuotePath(clip) + c.options + QuotePath(out));
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
        // Exactly one file under the final name: the temporary file did not survive beside it.
        EXPECT_EQ(filesIn(session.home()), QStringList{c.name});
        // A non-empty codec name shows the renamed file holds a readable stream.
        EXPECT_FALSE(probeField(out, "stream=codec_name").isEmpty());
    }
}

// A file that appears under the final name while the job runs is kept; the
// job fails and leaves nothing of its own.
TEST(FinishedOutput, NeverReplacesAFileThatAppeared)
{
    TestSession session;
    const QString out = session.path("taken.avi");
    QProcess encoderProcess;
    // Merged channels, so readAll below also sees the job's error line.
    encoderProcess.setProcessChannelMode(QProcess::MergedChannels);
    // "-re" reads the 1.5 s source in real time, which leaves time to create the final name while
    // the job is still writing.
    encoderProcess.start(encoder(), {"-y", "-re", "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=1.5",
                                     "-vcodec", "mpeg4", out});
    // Waits until the temporary file exists, so the job is already writing when the user's file
    // appears.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(QString::fromStdString(partialOutputPath(out.toStdString()))); }));
    session.writeFile("taken.avi", "the user's own file\n");

    ASSERT_TRUE(encoderProcess.waitForFinished(20000));
    EXPECT_EQ(encoderProcess.exitCode(), 1);
    // trimmed drops the trailing newline, so the job's message must be the very last text it
    // wrote.
    EXPECT_TRUE(encoderProcess.readAll().trimmed().endsWith(
        "register.dat: '" + out.toUtf8() + "' appeared during the conversion and is kept; the converted file was removed"));
    EXPECT_EQ(filesIn(session.home()), QStringList{"taken.avi"});
    QFile kept(out);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the user's own file\n");
}

// A job that fails leaves neither name behind, whatever made it fail.
TEST(FinishedOutput, AFailedJobLeavesNoFile)
{
    TestSession session;
    const QString notMedia = session.writeFile("notes.avi", "no media here\n");
    // A missing input, and a text file fed to both a 3GP job and an image2 snapshot.
    const QString cases[] = {
        " -ss 00:00:00 -y  -i " + QuotePath(session.path("missing.avi")) + " -t 00:00:01 -f avi -vcodec mpeg4 -sn ",
        " -ss 00:00:00 -y  -i " + QuotePath(notMedia) + " -ab 12200 -t 00:00:01  -ar 8000 -f 3gp -vcodec mpeg4 -acodec libopencore_amrnb -sn ",
        " -ss 00:00:01 -y  -i " + QuotePath(notMedia) + " -t 0.01 -s 160x120  -f image2  -sn ",
    };
    for (const QString& options : cases) {
        SCOPED_TRACE(options.toStdString());
        const QString out = session.path("out.file");
        // Every case uses the same output name, which must never exist after the run.
        const EncoderRun run = runEncoder(options + QuotePath(out));
        EXPECT_NE(run.exitCode, 0);
        // Only the text file written by the session may remain.
        EXPECT_EQ(filesIn(session.home()), QStringList{"notes.avi"});
    }
}

} // namespace
