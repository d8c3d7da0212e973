/*
 * Exercises ProbeRunner, which runs an encoder program over media files one at a time and reports
 * each file's facts through a callback. The Probes helper queues files with ask, collects file and
 * outcome pairs as the callbacks arrive, and waits with over until the runner is idle. Real clips
 * are checked against ffprobe's own report, rendered into the same ten fields. Small shell scripts
 * put in the encoder's place test quoting, long or odd output, deadlines, cancellation and the
 * release of resources.
 */
#include "probe/ProbeRunner.h"
#include "ProbeFields.h"
#include "support/Processes.h"
#include "probe/TimeText.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The real encoder, found in the test program's folder under the name register.dat.
QString encoder() { return testProgram().programDir + QStringLiteral("register.dat"); }

// The outcomes of the probes asked of one runner, in the order they came.
struct Probes {
    // The runner takes the encoder path and a program folder; tests that run a script encoder pass
    // the session home as the folder.
    Probes(const QString& encoderPath, const QString& programDir) : runner(encoderPath, programDir) {}

    void ask(const QString& file)
    {
        // The callback captures this, so it must not outlive the Probes; the runner is a member
        // and is destroyed with it. Appending the file and the outcome together keeps the two
        // lists index-aligned, and later checks rely on that.
        runner.probe(file, [this, file](const ProbeOutcome& outcome) {
            files.append(file);
            outcomes.append(outcome);
        });
    }
    // True once the runner reports idle; false if it is still busy when timeoutMs runs out.
    bool over(int timeoutMs = 60000) { return waitUntil([this] { return !runner.isBusy(); }, timeoutMs); }
    // Probes the file and waits for its outcome.
    ProbeOutcome of(const QString& file)
    {
        ask(file);
        EXPECT_TRUE(over()) << file.toStdString();
        // Returns a default outcome when nothing arrived, so a hung probe shows up as failed field
        // checks rather than as last() on an empty list.
        return outcomes.isEmpty() ? ProbeOutcome() : outcomes.last();
    }

    ProbeRunner runner;
    QStringList files;
    QList<ProbeOutcome> outcomes;
};

// An encoder of the test's own, made executable.
QString standInEncoder(const TestSession& session, const QByteArray& script)
{
    const QString path = session.writeFile("program/register.dat", script);
    // Owner read, write and execute only, so the script can be started as a program.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Ten empty strings: every field of a probe that learned nothing, matching the ten fields
// probeFields gives.
const std::vector<std::string> kNothing(10);

QString kilobits(const QJsonObject& object)
{
    // ffprobe gives bits per second as text, and integer division truncates: "127999" gives "127"
    // and "128000" gives "128". A missing bit_rate stays empty.
    const QString bitrate = object.value("bit_rate").toString();
    return bitrate.isEmpty() ? QString() : QString::number(bitrate.toLongLong() / 1000);
}

// What ffprobe itself reports of the file, in the form of the probe results.
std::vector<std::string> factsByFfprobe(const QString& file)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-of", "json", "-show_format", "-show_streams", file});
    EXPECT_TRUE(ffprobe.waitForFinished(60000));
    const QJsonObject report = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    const QJsonObject format = report.value("format").toObject();
    ProbeResults r;
    // To the hundredth, as the encoder describes a length.
    const qint64 hundredths = qint64(std::floor(format.value("duration").toString().toDouble() * 100 + 0.5));
    r.ProbeDuration = SecondsToTime(int(hundredths / 100)) + QString::asprintf(".%02lld", hundredths % 100);
    r.ProbeBitrate = kilobits(format);
    bool videoSeen = false;
    bool audioSeen = false;
    for (const QJsonValue& value : report.value("streams").toArray()) {
        const QJsonObject stream = value.toObject();
        const QString type = stream.value("codec_type").toString();
        // Only the first stream of each type counts, matching the single set of video and audio
        // fields a probe holds.
        if (type == "video" && !videoSeen) {
            videoSeen = true;
            r.ProbeVideoBitrate = kilobits(stream);
            r.ProbeFrameSize = QString("%1x%2").arg(stream.value("width").toInt()).arg(stream.value("height").toInt());
            r.ProbeVideoCodec = stream.value("codec_name").toString();
            // Frame rate and channel count are not converted from ffprobe's form. Each clip is
            // instead required to be 25 fps stereo, and the encoder's spelling of those facts is
            // written in directly.
            EXPECT_EQ(stream.value("r_frame_rate").toString(), "25/1");
            r.ProbeFrameRate = " 25.00 tb(r)";
        } else if (type == "audio" && !audioSeen) {
            audioSeen = true;
            r.ProbeAudioBitrate = kilobits(stream);
            r.ProbeAudioCodec = stream.value("codec_name").toString();
            r.ProbeSampleRate = " " + stream.value("sample_rate").toString() + " Hz";
            EXPECT_EQ(stream.value("channels").toInt(), 2);
            r.ProbeChannels = " stereo";
        }
    }
    return probeFields(r);
}

TEST(ProbeRunner, QueuedProbesGiveTheFactsFfprobeReportsInTheOrderAsked)
{
    Probes probes(encoder(), testProgram().programDir);
    QStringList clips;
    for (Clip kind : {Clip::H264AacMp4, Clip::Mpeg4Mp3Avi, Clip::Mkv, Clip::Wav, Clip::Mp3})
        clips.append(testClip(kind));
    for (const QString& clip : clips)
        probes.ask(clip);
    // The callback never runs inside probe() itself; outcomes arrive only later, while the test
    // waits.
    EXPECT_TRUE(probes.outcomes.isEmpty()) << "no outcome inside the asking";
    EXPECT_TRUE(probes.runner.isBusy());
    ASSERT_TRUE(probes.over());
    // Outcomes arrive in the order asked, so index i of outcomes belongs to clips[i].
    ASSERT_EQ(probes.files, clips);
    for (qsizetype i = 0; i < clips.size(); ++i) {
        EXPECT_EQ(probeFields(probes.outcomes[i].results), factsByFfprobe(clips[i])) << clips[i].toStdString();
        // Guards against both sides agreeing on an empty overall bitrate.
        EXPECT_FALSE(probes.outcomes[i].results.ProbeBitrate.isEmpty()) << clips[i].toStdString();
        EXPECT_FALSE(probes.outcomes[i].timedOut);
    }
}

TEST(ProbeRunner, AnyPathArrivesWholeAndNoNameCanPassForAFact)
{
    TestSession session;
    const QString clip = testClip(Clip::Mpeg4Mp3Avi);
    Probes probes(encoder(), testProgram().programDir);
    const std::vector<std::string> expected = probeFields(probes.of(clip).results);
    // Field 4 is the frame size. Checking it proves the first probe really read the clip before
    // its facts become the expectation.
    ASSERT_EQ(expected[4], "640x480");

    // The names hold blanks and quotes, one would read as separate options if split at its quotes,
    // and some mimic the encoder's own description lines, one with a CR LF inside. Each copy must
    // give exactly the clip's facts: the path reaches the encoder as one argument, and nothing in
    // it is parsed as a fact.
    const QString names[] = {
        "with blanks/my clip.avi",
        "quote\"d.avi",
        "x\" -f image2 \"y.avi",
        "Video: 9x9, 1 kb/s, 1.00 tb(r)/Duration: 12:34:56.00, bitrate: 7 kb/s.avi",
        "Audio: pcm, 8000 Hz, mono, s16, 64 kb/s\r\nline.avi",
    };
    for (const QString& name : names) {
        const QString copy = session.path(name);
        // The first name lies in a subfolder, which must exist before the copy is made.
        QDir().mkpath(QFileInfo(copy).absolutePath());
        ASSERT_TRUE(QFile::copy(clip, copy)) << name.toStdString();
        EXPECT_EQ(probeFields(probes.of(copy).results), expected) << name.toStdString();
    }
}

TEST(ProbeRunner, WhatIsNoMediaGivesNoFacts)
{
    TestSession session;
    Probes probes(encoder(), testProgram().programDir);
    // Plain text, 4000 bytes of one repeated byte under a media extension, and a path with no file
    // behind it. Each must give ten empty fields without a timeout.
    const QString files[] = {
        session.writeFile("notes.txt", "This is no media, only text.\n"),
        session.writeFile("clip.avi", QByteArray(4000, '\x5a')),
        session.path("missing.avi"),
    };
    for (const QString& file : files) {
        const ProbeOutcome outcome = probes.of(file);
        EXPECT_EQ(probeFields(outcome.results), kNothing) << file.toStdString();
        EXPECT_FALSE(outcome.timedOut);
    }
}

TEST(ProbeRunner, AnEncoderThatCannotRunEndsTheProbeAtOnce)
{
    TestSession session;
    const QString notExecutable = session.writeFile("program/register.dat", "#!/bin/sh\necho never\n");
    const QString clip = testClip(Clip::Mpeg4Mp3Avi);
    // First an encoder path in a folder that does not exist, then a script written without execute
    // permission. Neither can start, yet each must still give exactly one empty outcome.
    for (const QString& path : {session.path("nothing/register.dat"), notExecutable}) {
        Probes probes(path, session.home());
        QElapsedTimer clock;
        clock.start();
        probes.ask(clip);
        // Even a failed start is reported later, never inside ask.
        EXPECT_TRUE(probes.outcomes.isEmpty());
        ASSERT_TRUE(probes.over(5000));
        // A failed start must end the probe at once rather than wait for a timeout.
        EXPECT_LT(clock.elapsed(), 2000);
        ASSERT_EQ(probes.outcomes.size(), 1);
        EXPECT_EQ(probeFields(probes.outcomes[0].results), kNothing);
        EXPECT_FALSE(probes.outcomes[0].timedOut);
    }
}

// An encoder of ours that says more than many reads hold, ends with an error
// status, and leaves a process behind that still holds its output open.
TEST(ProbeRunner, LongOutputIsReadWholeAndALingeringChildDoesNotHoldTheProbe)
{
    TestSession session;
    // The script prints 100000 bytes before the description, exits with status 1, and leaves
    // behind a background sleep that inherited its output. The description follows the filler on
    // stdout, in CR LF lines.
    const QString fake = standInEncoder(
        session, "#!/bin/sh\n"
                 "sleep 60 &\n"
                 "head -c 100000 /dev/zero | tr '\\0' 'b'\n"
                 "printf '\\r\\n  Duration: 00:01:30.50, start: 0.000000, bitrate: 1200 kb/s\\r\\n'\n"
                 "printf '    Stream #0.0: Video: mpeg4, yuv420p, 640x480 [PAR 1:1 DAR 4:3], 25.00 tb(r)\\r\\n'\n"
                 "printf '    Stream #0.1: Audio: mp3, 44100 Hz, stereo, s16, 128 kb/s\\r\\n'\n"
                 "exit 1\n");
    Probes probes(fake, session.home());
    QElapsedTimer timer;
    timer.start();
    const ProbeOutcome outcome = probes.of("/any/clip.avi");
    // A probe that waited for the background sleep to close the output would take 60 seconds.
    EXPECT_LT(timer.elapsed(), 30000);
    // The video line names no kb/s, so the video bitrate field, third of ten, stays empty. The
    // rest are parsed from the tail of the output.
    EXPECT_EQ(probeFields(outcome.results), (std::vector<std::string>{"00:01:30.50", "1200", "", "128", "640x480", "mpeg4",
                                                                 " 25.00 tb(r)", "mp3", " 44100 Hz", " stereo"}));
}

// How long the stalled probe sleeps, a number no other test process uses:
// test processes run side by side, and each looks for its own sleeper.
QString stallSeconds()
{
    // "87." followed by the process id padded with zeros to seven digits; for example, pid 4321
    // gives "87.0004321".
    return QStringLiteral("87.%1").arg(QCoreApplication::applicationPid(), 7, 10, QLatin1Char('0'));
}

// Describes a file whose name holds "good"; sits silent over one whose name
// holds "stall"; logs when each run starts and ends.
const QByteArray LoggingEncoder = "#!/bin/sh\n"
                                  "for input; do :; done\n"
                                  "echo \"start $input\" >> \"$0.log\"\n"
                                  "case \"$input\" in *stall*) sleep " + stallSeconds().toLatin1() + " ;; esac\n"
                                  "sleep 0.1\n"
                                  "printf '  Duration: 00:00:07.00, start: 0.0, bitrate: 900 kb/s\\r\\n' >&2\n"
                                  "echo \"end $input\" >> \"$0.log\"\n";

// Returns the lines of the log the script appends beside itself as "$0.log", or an empty list
// while no run has written it yet.
QStringList logOf(const QString& encoderPath)
{
    QFile log(encoderPath + ".log");
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts)
                                         : QStringList();
}

TEST(ProbeRunner, OneProbeRunsAtATime)
{
    TestSession session;
    const QString fake = standInEncoder(session, LoggingEncoder);
    Probes probes(fake, session.home());
    for (const char* name : {"a", "b", "c"})
        probes.ask(name);
    ASSERT_TRUE(probes.over());
    // Each run's end comes before the next run's start, so no two encoder runs overlapped.
    EXPECT_EQ(logOf(fake), QStringList({"start a", "end a", "start b", "end b", "start c", "end c"}));
    EXPECT_EQ(probes.files, QStringList({"a", "b", "c"}));
    // This script writes its description to stderr, while the long-output script writes to stdout;
    // both must be read.
    for (const ProbeOutcome& outcome : probes.outcomes)
        EXPECT_EQ(outcome.results.ProbeBitrate, "900");
}

TEST(ProbeRunner, AStalledProbeIsEndedAtItsDeadlineAndTheQueueGoesOn)
{
    TestSession session;
    const QString fake = standInEncoder(session, LoggingEncoder);
    Probes probes(fake, session.home());
    const int deadline = 800;
    // The stall sleeps far longer than 800 ms, so only the deadline can end it.
    probes.runner.setDeadline(deadline);
    QElapsedTimer clock;
    clock.start();
    probes.ask("stall");
    probes.ask("good");
    // Waits only for the first outcome, which belongs to the stalled file.
    ASSERT_TRUE(waitUntil([&] { return !probes.outcomes.isEmpty(); }, 10000));
    const qint64 reportedAfter = clock.elapsed();
    // With a deadline of 800 the report must come between 720 ms (nine tenths, allowing for timer
    // slack) and 1800 ms.
    EXPECT_GE(reportedAfter, deadline * 9 / 10);
    EXPECT_LT(reportedAfter, deadline + 1000);
    EXPECT_TRUE(probes.outcomes[0].timedOut);
    // The encoder must be killed, not just abandoned: no process may still show the unique sleep
    // length.
    EXPECT_TRUE(waitUntil([] { return processesMentioning(stallSeconds()).isEmpty(); }, 5000))
        << "the stalled encoder is gone";

    ASSERT_TRUE(probes.over());
    ASSERT_EQ(probes.files, QStringList({"stall", "good"}));
    EXPECT_FALSE(probes.outcomes[1].timedOut);
    // The queue moved on: the good file ran after the stall and parsed the script's duration.
    EXPECT_EQ(probes.outcomes[1].results.ProbeDuration, "00:00:07.00");
}

TEST(ProbeRunner, CancelEndsTheRunningProbeAndDropsTheQueuedOnes)
{
    TestSession session;
    const QString fake = standInEncoder(session, LoggingEncoder);
    Probes probes(fake, session.home());
    probes.ask("stall");
    probes.ask("good");
    // Cancels only once the stalled sleep is visible, so there is a running encoder to end.
    ASSERT_TRUE(waitUntil([&] { return !processesMentioning(stallSeconds()).isEmpty(); }));
    probes.runner.cancel();
    // Idle as soon as cancel returns, without waiting for the process to exit.
    EXPECT_FALSE(probes.runner.isBusy());
    EXPECT_TRUE(waitUntil([] { return processesMentioning(stallSeconds()).isEmpty(); }, 5000));
    // Waits 300 ms for nothing, giving any late callback time to arrive.
    waitUntil([] { return false; }, 300);
    // Neither the cancelled run nor the dropped queued one reports, and the log shows "good" never
    // started.
    EXPECT_TRUE(probes.outcomes.isEmpty());
    EXPECT_EQ(logOf(fake), QStringList({"start stall"}));

    // The runner serves again afterwards.
    EXPECT_EQ(probes.of("good").results.ProbeBitrate, "900");
}

// Counts a folder's entries without . and ..; under /proc/self, fd lists this process's open
// descriptors and task lists its threads.
int entries(const char* folder) { return int(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size()); }

TEST(ProbeRunner, ManyProbesLeaveNoDescriptorOrThreadBehind)
{
    const QString clip = testClip(Clip::Mpeg4Mp3Avi);
    Probes probes(encoder(), testProgram().programDir);
    const std::vector<std::string> expected = probeFields(probes.of(clip).results);
    // The baseline is taken after a first probe, so anything created once on first use does not
    // count as left behind.
    const int fdsBefore = entries("/proc/self/fd");
    const int threadsBefore = entries("/proc/self/task");

    for (int i = 0; i < 20; ++i)
        probes.ask(clip);
    ASSERT_TRUE(probes.over(120000));
    // The first probe plus the twenty queued ones.
    ASSERT_EQ(probes.outcomes.size(), 21);
    for (const ProbeOutcome& outcome : probes.outcomes)
        EXPECT_EQ(probeFields(outcome.results), expected);
    // Runs that are over are released from the event loop.
    waitUntil([] { return false; }, 100);
    // Equal counts mean every run closed its pipes and ended any helper thread.
    EXPECT_EQ(entries("/proc/self/fd"), fdsBefore);
    EXPECT_EQ(entries("/proc/self/task"), threadsBefore);
}

} // namespace
