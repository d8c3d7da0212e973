#include "platform/ChildProcess.h"
#include "platform/CommandLine.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <signal.h>

namespace {

QString encoder() { return testProgram().programDir + QStringLiteral("register.dat"); }

struct EncoderRun {
    QByteArray output;
    int exitCode = -1;
};

// Runs the encoder the way the program does: one command-line text, both
// streams on one pipe, the program folder as working directory.
EncoderRun runEncoder(const QString& arguments)
{
    ChildProcess child;
    EncoderRun run;
    if (!child.start(QuotePath(encoder()) + arguments, testProgram().programDir))
        return run;
    char buffer[4096];
    for (qint64 n; (n = child.read(buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, n);
    run.exitCode = child.waitForExit();
    return run;
}

QString probeField(const QString& file, const QString& entries)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-of", "csv=p=0", "-show_entries", entries, file});
    ffprobe.waitForFinished(60000);
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed();
}

// Ids of the running processes whose command line holds the text.
QStringList processesWith(const QString& text)
{
    QStringList pids;
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile cmdline("/proc/" + pid + "/cmdline");
        if (pid.toInt() > 0 && cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(text.toUtf8()))
            pids.append(pid);
    }
    return pids;
}

QByteArray processState(const QString& pid)
{
    QFile stat("/proc/" + pid + "/stat");
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1);
}

bool gone(const QString& pid)
{
    const QByteArray state = processState(pid);
    return state.isEmpty() || state == "Z";
}

TEST(RegisterDat, DescribesAnInputInTheClassicForm)
{
    TestSession session;
    const QString clip = session.path("my clips/clip.avi");
    QDir().mkpath(session.path("my clips"));
    ASSERT_TRUE(QFile::copy(testClip(Clip::Mpeg4Mp3Avi), clip));

    const EncoderRun run = runEncoder(" -i " + QuotePath(clip));
    EXPECT_NE(run.exitCode, 0);
    QList<QByteArray> lines = run.output.split('\n');
    ASSERT_TRUE(lines.takeLast().isEmpty());
    const QString patterns[] = {
        "Input #0, avi, from '" + QRegularExpression::escape(clip) + "':",
        R"(  Duration: 00:00:03\.\d\d, start: 0\.000000, bitrate: \d+ kb/s)",
        R"(    Stream #0\.0: Video: mpeg4, yuv420p, 640x480, \d+ kb/s, 25\.00 tb\(r\))",
        R"(    Stream #0\.1: Audio: mp3, 44100 Hz, stereo, fltp, \d+ kb/s)",
        "At least one output file must be specified",
    };
    ASSERT_EQ(lines.size(), std::size(patterns)) << run.output.toStdString();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        ASSERT_TRUE(lines[i].endsWith('\r')) << lines[i].toStdString();
        const QString line = QString::fromUtf8(lines[i].chopped(1));
        EXPECT_TRUE(QRegularExpression("^" + patterns[i] + "$").match(line).hasMatch()) << line.toStdString();
    }
}

TEST(RegisterDat, AnInputThatIsNoMediaGivesOneErrorLine)
{
    TestSession session;
    const QString text = session.writeFile("notes.avi", "no media here\n");
    const EncoderRun run = runEncoder(" -i " + QuotePath(text));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.output, QFile::encodeName(text) + ": Invalid data found when processing input\r\n");
}

TEST(RegisterDat, ConvertsWithClassicOptionsAndReportsProgressInSeconds)
{
    TestSession session;
    const QString out = session.path("out folder/clip.avi");
    QDir().mkpath(session.path("out folder"));
    const EncoderRun run = runEncoder(" -ss 00:00:00 -y  -i " + QuotePath(testClip(Clip::Mpeg4Mp3Avi))
                               + " -r 25 -b 799000 -ab 128000 -ac 2 -aspect 1.3333 -t 00:00:02 -s 320x240  -ar 44100 "
                                 "-vcodec mpeg4 -acodec libmp3lame -sn "
                               + QuotePath(out));
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_EQ(probeField(out, "stream=codec_name,width,height,sample_rate"), "mpeg4,320,240\nmp3,44100");
    // The classic rate options reached their streams.
    EXPECT_TRUE(run.output.contains(", 799 kb/s")) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(", 128 kb/s"));
    EXPECT_FALSE(run.output.contains("ambiguous"));

    static const QRegularExpression progress(R"(time=(\d+)\.(\d\d) bitrate=[^\r\n]*\r)");
    const QString text = QString::fromUtf8(run.output);
    int readings = 0;
    int lastSecond = -1;
    for (auto it = progress.globalMatch(text); it.hasNext(); ++readings)
        lastSecond = it.next().captured(1).toInt();
    EXPECT_GE(readings, 1);
    EXPECT_EQ(lastSecond, 2);
    EXPECT_EQ(text.count("time="), readings) << "every reading in the classic form, ended by CR";
}

TEST(RegisterDat, TakesASnapshotAndPassesFailuresOn)
{
    TestSession session;
    const QString picture = session.path("clip.bmp");
    const EncoderRun snapshot = runEncoder(" -ss 00:00:01 -y  -i " + QuotePath(testClip(Clip::Mpeg4Mp3Avi))
                                    + " -t 0.01 -s 320x240  -f image2  -sn " + QuotePath(picture));
    EXPECT_EQ(snapshot.exitCode, 0) << snapshot.output.toStdString();
    EXPECT_EQ(probeField(picture, "stream=codec_name,width,height"), "bmp,320,240");

    const EncoderRun failed = runEncoder(" -y -i " + QuotePath(session.path("missing.avi")) + " -sn "
                                  + QuotePath(session.path("out.avi")));
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.output.contains("missing.avi: No such file or directory"));
    EXPECT_FALSE(QFile::exists(session.path("out.avi")));
}

// A conversion that runs until it is ended: real-time reading of a minute of
// test picture. The output name marks its processes.
QStringList longConversion(const QString& out)
{
    return {"-y", "-re", "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=60", "-vcodec", "mpeg4", out};
}

QString ffmpegOf(const QString& out)
{
    QString found;
    waitUntil([&] {
        for (const QString& pid : processesWith(out)) {
            if (QFile::symLinkTarget("/proc/" + pid + "/exe").endsWith("/ffmpeg"))
                found = pid;
        }
        return !found.isEmpty();
    });
    return found;
}

TEST(RegisterDat, EndingItEndsItsFfmpeg)
{
    TestSession session;
    for (int signal : {SIGKILL, SIGTERM}) {
        const QString out = session.path(QString("long_%1.avi").arg(signal));
        // Messages go to a file: no closed pipe may end ffmpeg in its place.
        QProcess encoderProcess;
        encoderProcess.setStandardOutputFile(session.path("messages.txt"));
        encoderProcess.setStandardErrorFile(session.path("messages.txt"));
        encoderProcess.start(encoder(), longConversion(out));
        ASSERT_TRUE(encoderProcess.waitForStarted());
        const QString ffmpeg = ffmpegOf(out);
        ASSERT_FALSE(ffmpeg.isEmpty());
        // Ended only once ffmpeg is at work, past its own start-up.
        ASSERT_TRUE(waitUntil([&] {
            QFile messages(session.path("messages.txt"));
            return messages.open(QIODevice::ReadOnly) && messages.readAll().contains("time=");
        }));

        ::kill(pid_t(encoderProcess.processId()), signal);
        EXPECT_TRUE(encoderProcess.waitForFinished(10000));
        EXPECT_TRUE(waitUntil([&] { return gone(ffmpeg); })) << "signal " << signal;
        if (!gone(ffmpeg))
            ::kill(ffmpeg.toInt(), SIGKILL);
    }
}

TEST(RegisterDat, SuspendingItsGroupSuspendsFfmpeg)
{
    TestSession session;
    const QString out = session.path("paused.avi");
    ChildProcess child;
    ASSERT_TRUE(child.start(QuotePath(encoder()) + " " + longConversion(out).join(' '), testProgram().programDir));
    const QString ffmpeg = ffmpegOf(out);
    ASSERT_FALSE(ffmpeg.isEmpty());

    child.suspend();
    EXPECT_TRUE(waitUntil([&] { return processState(ffmpeg) == "T"; }));
    child.resume();
    EXPECT_TRUE(waitUntil([&] { return processState(ffmpeg) != "T"; }));

    child.terminate();
    EXPECT_EQ(child.waitForExit(), 128 + SIGKILL);
    EXPECT_TRUE(waitUntil([&] { return gone(ffmpeg); }));
}

} // namespace
