/*
 * Drives ConversionRunner through real and scripted encoder runs and checks what it reports
 * through three callbacks: progress values, display values and one JobEnd per finished job. The
 * fixture records each callback in its own list. Each test launches a JobRecord, then spins the
 * event loop with waitUntil until an end, a file or a process shows up, since reports arrive
 * asynchronously. Stopping must report no end and must leave neither the final nor the partial
 * output. Pausing must hold every encoder process until resume. The last fixture runs a shell
 * script as the encoder, so slow exits and a taken final name can be produced on demand.
 */
#include "conversion/ConversionRunner.h"
#include "conversion/OutputName.h"
#include "support/Processes.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Lets the event loop run for a while, for what must not happen.
void idle(int milliseconds)
{
    // The predicate is never true, so waitUntil spins the event loop for the whole period.
    waitUntil([] { return false; }, milliseconds);
}

struct RunnerTest : ::testing::Test {
    TestSession session;
    QList<int> progress;
    QList<int> displays;
    QList<JobEnd> ends;
    // The callbacks capture this. The runner is declared after the lists it appends to, so it is
    // destroyed before them.
    ConversionRunner runner{{[this](int v) { progress.append(v); }, [this](int v) { displays.append(v); },
                             [this](const JobEnd& end) { ends.append(end); }}};

    // A plain MPEG-4 job of the whole clip, `seconds` long; `readLive` makes
    // the encoder read its input at the input's own pace, so a job lasts as
    // long as its clip.
    JobRecord record(const QString& input, const QString& output, double seconds, bool readLive = false)
    {
        JobRecord r;
        r.encoder_path = QString(VC_PROGRAM_DIR) + "register.dat";
        r.work_dir = VC_PROGRAM_DIR;
        r.input_file = input;
        r.output_file = output;
        // Each argument fragment carries its own surrounding spaces. The start fragment always
        // seeks to zero, and -re is added only for live reading.
        r.start_arg = readLive ? " -re -ss 00:00:00" : " -ss 00:00:00";
        // Seconds become milliseconds, truncated: 0.9 gives 900, the length that progress is
        // measured against.
        r.duration_ms = qint64(seconds * 1000);
        r.profile_args = "-f avi -vcodec mpeg4 -acodec libmp3lame";
        r.video_bitrate_arg = " -r 25 -b 800000";
        r.audio_bitrate_arg = " -ab 128000";
        r.sample_rate_arg = " -ar 44100 ";
        r.channels_arg = " -ac 2";
        return r;
    }
};

// The progress is measured against the job's exact length, one under a
// second too.
TEST_F(RunnerTest, AJobRunsToItsEndWithRisingProgress)
{
    const struct {
        Clip clip;
        double seconds;
    } rows[] = {{Clip::H264AacMp4, 12}, {Clip::PhoneH264AacMp4, 0.9}};
    // One row is under a second long, and its progress must still rise to about 10000 against a
    // 900 ms length.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.seconds);
        progress.clear();
        ends.clear();
        const QString output = session.path(QStringLiteral("out %1.avi").arg(row.seconds));
        runner.launch(record(testClip(row.clip, row.seconds), output, row.seconds));
        ASSERT_TRUE(waitUntil([this] { return !ends.isEmpty(); }, 120000));
        ASSERT_EQ(ends.size(), 1);
        EXPECT_TRUE(ends[0].succeeded);
        EXPECT_EQ(ends[0].exitCode, 0);
        EXPECT_TRUE(QFile::exists(output));
        ASSERT_FALSE(progress.isEmpty());
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_GE(progress.first(), 0);
        // Progress is in hundredths of a percent, so the last reading must lie between 90% and
        // 115% of the job's length.
        EXPECT_GE(progress.last(), 9000) << "the last reading comes close to the end";
        EXPECT_LE(progress.last(), 11500);
        // Once the job is over, the display callback's last value is 0.
        EXPECT_EQ(displays.last(), 0);
        EXPECT_FALSE(runner.isRunning());
        EXPECT_TRUE(runner.statusText().isEmpty());
    }
}

TEST_F(RunnerTest, AFailingEncoderIsReportedWithItsMessagesAndLeavesNoFile)
{
    // An unknown codec makes the encoder exit with a nonzero code. Its printed lines arrive as the
    // end's messages.
    JobRecord r = record(testClip(Clip::H264AacMp4), session.path("bad.avi"), 3);
    r.profile_args = "-f avi -vcodec no_such_codec";
    runner.launch(r);
    ASSERT_TRUE(waitUntil([this] { return !ends.isEmpty(); }, 60000));
    EXPECT_FALSE(ends[0].succeeded);
    EXPECT_NE(ends[0].exitCode, 0);
    EXPECT_TRUE(ends[0].messages.join('\n').contains("no_such_codec")) << ends[0].messages.join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(session.path("bad.avi")));
}

TEST_F(RunnerTest, AnEncoderThatCannotStartEndsTheJobOnce)
{
    JobRecord r = record(testClip(Clip::H264AacMp4), session.path("x.avi"), 3);
    // The encoder path does not exist, so no process can start.
    r.encoder_path = session.path("missing/register.dat");
    runner.launch(r);
    // The end is reported through the event loop, not from within launch.
    EXPECT_TRUE(ends.isEmpty()) << "the end is reported after the launch has returned";
    ASSERT_TRUE(waitUntil([this] { return !ends.isEmpty(); }, 5000));
    // Draining pending events after the first end makes any further end report visible to the
    // count below.
    QCoreApplication::processEvents();
    ASSERT_EQ(ends.size(), 1);
    EXPECT_FALSE(ends[0].succeeded);
    EXPECT_FALSE(ends[0].messages.isEmpty());
}

TEST_F(RunnerTest, StopEndsTheEncoderAtOnceReportsNothingAndRemovesThePartialFile)
{
    const QString output = session.path("stopped.avi");
    runner.launch(record(testClip(Clip::H264AacMp4, 20), output, 20, true));
    // Stop is issued only after the partial file exists and a reading has come in, so the encoder
    // is stopped mid-write.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(partialOutputPath(output)) && !progress.isEmpty(); }, 30000));
    runner.stop();
    EXPECT_FALSE(runner.isRunning());
    EXPECT_TRUE(waitUntil([&] { return encodersWriting(output).isEmpty(); }, 5000)) << "no encoder keeps writing";
    EXPECT_TRUE(waitUntil([&] { return !QFile::exists(output) && !QFile::exists(partialOutputPath(output)); }, 5000));
    // This gives any late end callback time to arrive; the check below requires that none does.
    idle(300);
    EXPECT_TRUE(ends.isEmpty());
}

TEST_F(RunnerTest, PauseHoldsTheEncoderAndContinueLetsItFinish)
{
    const QString output = session.path("paused.avi");
    runner.launch(record(testClip(Clip::H264AacMp4, 6), output, 6, true));
    ASSERT_TRUE(waitUntil([&] { return !progress.isEmpty(); }, 30000));
    runner.pause();
    EXPECT_TRUE(runner.isPaused());
    // Waits briefly before reading the process states, which change only once the processes are
    // actually held.
    QThread::msleep(200);
    const QMap<int, char> held = encodersWriting(output);
    ASSERT_GE(held.size(), 2) << "register.dat and its ffmpeg";
    // 'T' is the process state letter for a stopped process.
    for (const char state : held)
        EXPECT_EQ(state, 'T') << "every encoder process is stopped";
    const qint64 sizeWhenHeld = QFileInfo(partialOutputPath(output)).size();
    const qsizetype readings = progress.size();
    QElapsedTimer held2s;
    held2s.start();
    // The event loop runs for 2 s, so any queued reading would be recorded. Neither the progress
    // count nor the partial file's size may change.
    while (held2s.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(progress.size(), readings);
    EXPECT_EQ(QFileInfo(partialOutputPath(output)).size(), sizeWhenHeld);
    EXPECT_TRUE(ends.isEmpty());

    // Resume lets the held processes go on. The same job then ends successfully with further
    // readings.
    runner.resume();
    EXPECT_FALSE(runner.isPaused());
    ASSERT_TRUE(waitUntil([this] { return !ends.isEmpty(); }, 60000));
    EXPECT_TRUE(ends[0].succeeded);
    EXPECT_GT(progress.size(), readings);
}

TEST_F(RunnerTest, StopWhilePausedReleasesEverything)
{
    const QString output = session.path("paused-stop.avi");
    runner.launch(record(testClip(Clip::H264AacMp4, 20), output, 20, true));
    ASSERT_TRUE(waitUntil([&] { return !progress.isEmpty(); }, 30000));
    // Stop comes right after pause. The held encoders must still end and both files must be
    // removed.
    runner.pause();
    runner.stop();
    EXPECT_FALSE(runner.isRunning());
    EXPECT_TRUE(waitUntil([&] { return encodersWriting(output).isEmpty(); }, 5000));
    EXPECT_TRUE(waitUntil([&] { return !QFile::exists(output) && !QFile::exists(partialOutputPath(output)); }, 5000));
    idle(200);
    EXPECT_TRUE(ends.isEmpty());
}

// Writes its partial output at once and sits until it is ended, taking a
// moment to go; one whose input says "rewrite" writes its partial output
// again on the way out, one whose input says "quick" converts at once, and
// one whose input says "clash" finds its final name taken by another file and
// fails, as register.dat does.
const QByteArray LingeringEncoder = R"(#!/bin/sh
for last; do :; done
name=$(basename "$last")
part="$(dirname "$last")/.${name%.*}.vcpart.${name##*.}"
case "$*" in *quick*) echo converted > "$last"; exit 0;; esac
echo partial > "$part"
case "$*" in *clash*) echo "somebody else's" > "$last"; exit 1;; esac
case "$*" in *rewrite*) trap 'sleep 0.5; echo late > "$part"; exit 1' TERM;; *) trap 'sleep 0.5; exit 1' TERM;; esac
printf 'frame=1 time=1.00 bitrate=1\r' >&2
sleep 60 & wait
)";

struct LingeringRunnerTest : RunnerTest {
    QString fake;

    void SetUp() override
    {
        fake = session.writeFile("lingering", LingeringEncoder);
        // The script is made executable by its owner so the runner can start it as the encoder.
        QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Only the fields the script uses are set. The script treats its last argument as the output
    // and matches its arguments against quick, clash and rewrite.
    JobRecord job(const QString& input, const QString& output) const
    {
        JobRecord r;
        r.encoder_path = fake;
        r.work_dir = session.home();
        r.input_file = session.path(input);
        r.output_file = output;
        r.duration_ms = 4000;
        return r;
    }
    QByteArray contentOf(const QString& path) const
    {
        // A file that cannot be opened, such as a missing one, reads as empty, so an expected ""
        // means no output is left.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(LingeringRunnerTest, AStoppedJobLeavesNoOutputButANewerJobOfTheSameNameKeepsItsOwn)
{
    struct Case {
        const char* input;
        bool newerJob;
        const char* left; // what the output holds at the end, "" for nothing
    };
    // The first case's encoder rewrites its partial file half a second after being terminated. The
    // second starts a quick job under the same output while the stopped encoder is still exiting,
    // and the quick job's file must survive that exit.
    const Case cases[] = {{"a-rewrite.avi", false, ""}, {"a.avi", true, "converted\n"}};
    for (const Case& c : cases) {
        const QString output = session.path(QString("out-%1.avi").arg(c.newerJob));
        runner.launch(job(c.input, output));
        ASSERT_TRUE(waitUntil([&] { return !progress.isEmpty(); }));
        runner.stop();
        EXPECT_FALSE(QFile::exists(output)) << c.input;
        if (c.newerJob) {
            runner.launch(job("quick.avi", output));
            ASSERT_TRUE(waitUntil([this] { return !ends.isEmpty(); }));
            // takeFirst removes the quick job's end, so the later check sees only what the stopped
            // job reported.
            EXPECT_TRUE(ends.takeFirst().succeeded);
        }
        // The stopped encoder is gone once no process mentions its input; only then are the files
        // checked.
        ASSERT_TRUE(waitUntil([&] { return processesMentioning(c.input).isEmpty(); }, 5000)) << c.input;
        idle(200);
        EXPECT_EQ(contentOf(output), c.left) << c.input;
        // The partial file rewritten on the way out must still be gone.
        EXPECT_FALSE(QFile::exists(partialOutputPath(output))) << c.input;
        EXPECT_TRUE(ends.isEmpty());
        progress.clear();
    }
}

// The final name belongs to whoever wrote it: a job that failed because
// another file took its name removes only its own partial file.
TEST_F(LingeringRunnerTest, AFailedJobNeverRemovesAFileUnderTheFinalName)
{
    const QString output = session.path("taken.avi");
    // The script writes the final name itself and exits with status 1 before printing any reading.
    runner.launch(job("clash.avi", output));
    ASSERT_TRUE(waitUntil([this] { return !ends.isEmpty(); }));
    EXPECT_FALSE(ends[0].succeeded);
    // The content another writer left under the final name is untouched by the failed job.
    EXPECT_EQ(contentOf(output), "somebody else's\n");
    EXPECT_FALSE(QFile::exists(partialOutputPath(output)));
}

} // namespace
