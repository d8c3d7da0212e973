#include "EncoderRuns.h"

#include "encoder/OutputPart.h"
#include "encoder/PartialOutputName.h"
#include "platform/CommandLine.h"
#include "platform/ProcessRun.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <optional>

#include <signal.h>
#include <sys/stat.h>

namespace {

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

// An input may keep the reading waiting for ever: a FIFO that nobody writes,
// or a concat list that names one. The program ends a probe that passes its
// deadline as it ends any run, and it may die itself; either ends the
// waiting register.dat at once.
TEST(RegisterDat, AProbeKeptWaitingEndsWithTheProgramsSignalOrItsDeath)
{
    TestSession session;
    const QString fifo = session.path("stalled.avi");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString list = session.writeFile("list.ffconcat", "ffconcat version 1.0\nfile stalled.avi\n");
    for (const QString& input : {fifo, list}) {
        SCOPED_TRACE(input.toStdString());
        ProcessRun probe(4096);
        std::optional<ProcessEnd> end;
        QObject::connect(&probe, &ProcessRun::ended, [&](const ProcessEnd& e) { end = e; });
        probe.start(QuotePath(encoder()) + " -i " + QuotePath(input), testProgram().programDir);
        EXPECT_FALSE(waitUntil([&] { return end.has_value(); }, 500)) << "the input keeps it waiting";
        probe.terminate();
        ASSERT_TRUE(waitUntil([&] { return end.has_value(); }));
        EXPECT_EQ(end->exitCode, 128 + SIGTERM) << "ended by the program's SIGTERM, not by the SIGKILL after it";

        QProcess parent;
        parent.start("/bin/sh", {"-c", "\"$0\" -i \"$1\" 2>/dev/null & echo $!; wait", encoder(), input});
        ASSERT_TRUE(parent.waitForReadyRead(10000));
        const QString registerDat = QString::fromLatin1(parent.readLine()).trimmed();
        EXPECT_FALSE(waitUntil([&] { return gone(registerDat); }, 500));
        ::kill(pid_t(parent.processId()), SIGKILL);
        EXPECT_TRUE(waitUntil([&] { return gone(registerDat); }));
        if (!gone(registerDat))
            ::kill(registerDat.toInt(), SIGKILL);
        parent.waitForFinished();
    }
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

// ffmpeg 5.1 ends with status 0 when only its last writes fail (the trailer,
// the closing flush): the file is cut short and must not pass for a finished
// one. A file size limit makes the disk full at a chosen size for the real
// ffmpeg; limits well above and below the file's size show both ends.
TEST(RegisterDat, AnOutputCutShortByAFullDiskFails)
{
    struct Case {
        int limitBlocks; // of 512 bytes
        bool converts;
    };
    const Case cases[] = {{100000, true}, {300, false}, {20, false}};
    TestSession session;
    const QString clip = testClip(Clip::H264AacMp4, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limitBlocks);
        const QString out = session.path(QString("limit%1.asf").arg(c.limitBlocks));
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        // Ignored, SIGXFSZ lets a write past the limit fail as on a full disk.
        run.start("sh", {"-c", QString("trap '' XFSZ; ulimit -f %1; exec \"$@\"").arg(c.limitBlocks), "sh", encoder(),
                         "-y", "-i", clip, "-r", "25", "-b", "215000", "-ab", "69000", "-ac", "2", "-ar", "44100",
                         "-f", "asf", "-vcodec", "msmpeg4", "-bt", "256k", "-acodec", "wmav2", "-s", "320x240", "-sn",
                         out});
        ASSERT_TRUE(run.waitForFinished(60000));
        const QByteArray output = run.readAll();
        EXPECT_EQ(run.exitCode() == 0, c.converts) << output.toStdString();
        EXPECT_EQ(QFile::exists(out), c.converts) << "a cut-short file never takes the final name";
        EXPECT_TRUE(QDir(session.path("")).entryList({"*.vcpart.*"}, QDir::Hidden | QDir::Files).isEmpty());
        if (!c.converts) {
            EXPECT_TRUE(output.trimmed().endsWith("\nregister.dat: File too large")) << output.toStdString();
        }
    }
}

// Without ffmpeg on PATH, a job says so in one line with how to install it,
// and ends as a shell does for a missing command. ffprobe is never needed:
// register.dat reads inputs and outputs itself, and describing an input needs
// no ffmpeg either.
TEST(RegisterDat, NamesAMissingTool)
{
    struct Case {
        const char* name;
        QStringList tools; // on PATH; a "-" in front: there, but not executable
        bool probing;
        int exitCode;
        QByteArray output;
    };
    const QByteArray NoFfmpeg = "ffmpeg is not installed; install it with: sudo apt install ffmpeg\n";
    TestSession session;
    const QString clip = testClip(Clip::Mpeg4Mp3Avi);
    const QString out = session.path("out.avi");
    const EncoderRun described = runEncoder(" -i " + QuotePath(clip));
    ASSERT_TRUE(described.output.startsWith("Input #0, avi")) << described.output.toStdString();
    const Case cases[] = {
        {"probe without either", {}, true, described.exitCode, described.output},
        {"job without ffmpeg", {"ffprobe"}, false, 127, NoFfmpeg},
        {"job with an ffmpeg that cannot run", {"-ffmpeg", "ffprobe"}, false, 127, NoFfmpeg},
        {"job without either", {}, false, 127, NoFfmpeg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString bin = session.path(QString(c.name) + "/");
        QDir().mkpath(bin);
        for (const QString& tool : c.tools) {
            if (tool.startsWith('-'))
                session.writeFile(QString(c.name) + "/" + tool.mid(1), "#!/bin/sh\n");
            else
                QFile::link(QStandardPaths::findExecutable(tool), bin + tool);
        }
        QProcess encoderProcess;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", bin);
        encoderProcess.setProcessEnvironment(environment);
        encoderProcess.setProcessChannelMode(QProcess::MergedChannels);
        const QStringList job{"-ss", "00:00:00", "-y", "-i", clip, "-t", "00:00:01", "-vcodec", "mpeg4", "-sn", out};
        encoderProcess.start(encoder(), c.probing ? QStringList{"-i", clip} : job);
        ASSERT_TRUE(encoderProcess.waitForFinished(10000));
        EXPECT_EQ(encoderProcess.exitCode(), c.exitCode);
        EXPECT_EQ(encoderProcess.readAll(), c.output);
        EXPECT_FALSE(QFile::exists(out));
    }
}

// A conversion that runs until it is ended: real-time reading of a minute of
// test picture or sound, through ffmpeg alone or through the AMR path. The
// output name marks its processes.
struct LongJob {
    const char* name;
    QStringList (*arguments)(const QString& out);
    const char* extension;
};

const LongJob LongJobs[] = {
    {"Ffmpeg",
     [](const QString& out) {
         return QStringList{"-y", "-re", "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=60",
                            "-vcodec", "mpeg4", out};
     },
     ".avi"},
    {"AmrFile",
     [](const QString& out) {
         return QStringList{"-y", "-re", "-f", "lavfi", "-i", "sine=duration=60", "-ab", "12200",
                            "-acodec", "libopencore_amrnb", out};
     },
     ".amr"},
};

void PrintTo(const LongJob& job, std::ostream* os) { *os << job.name; }

class EndingALongJob : public ::testing::TestWithParam<LongJob> {
protected:
    QString partOf(const QString& out) const { return QString::fromStdString(partialOutputPath(out.toStdString())); }

    // Starts the job with its messages going to a file (no closed pipe may
    // end ffmpeg in its place) and waits until ffmpeg is at work, past its own
    // start-up. Gives ffmpeg's pid.
    QString startJob(QProcess& encoderProcess, const QString& out)
    {
        encoderProcess.setStandardOutputFile(messagesFile());
        encoderProcess.setStandardErrorFile(messagesFile());
        encoderProcess.start(encoder(), GetParam().arguments(out));
        EXPECT_TRUE(encoderProcess.waitForStarted());
        const QString ffmpeg = ffmpegOf(out);
        EXPECT_TRUE(waitUntil([&] { return messages().contains("time="); }));
        return ffmpeg;
    }

    QString messagesFile() const { return session.path("messages.txt"); }
    QByteArray messages() const
    {
        QFile file(messagesFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TestSession session;
};

// While the job runs only its temporary file exists; ended by a signal it
// ends its ffmpeg, and by SIGTERM it also leaves no file. SIGKILL cannot be
// answered: the temporary file stays, and never takes the final name.
TEST_P(EndingALongJob, EndsItsFfmpeg)
{
    for (int signal : {SIGKILL, SIGTERM}) {
        const QString out = session.path(QString("long_%1").arg(signal) + GetParam().extension);
        QProcess encoderProcess;
        const QString ffmpeg = startJob(encoderProcess, out);
        ASSERT_FALSE(ffmpeg.isEmpty());
        EXPECT_TRUE(QFile::exists(partOf(out)));
        EXPECT_FALSE(QFile::exists(out));

        ::kill(pid_t(encoderProcess.processId()), signal);
        EXPECT_TRUE(encoderProcess.waitForFinished(10000));
        EXPECT_TRUE(waitUntil([&] { return gone(ffmpeg); })) << "signal " << signal;
        if (!gone(ffmpeg))
            ::kill(ffmpeg.toInt(), SIGKILL);
        EXPECT_FALSE(QFile::exists(out));
        if (signal == SIGTERM) {
            EXPECT_EQ(encoderProcess.exitCode(), 128 + SIGTERM);
            EXPECT_FALSE(QFile::exists(partOf(out)));
        }
    }
}

// The program may die any way at all: its register.dat ends with it, ending
// ffmpeg and taking its temporary file away.
TEST_P(EndingALongJob, EndsWhenItsParentIsKilled)
{
    const QString out = session.path(QStringLiteral("orphan") + GetParam().extension);
    QProcess parent;
    parent.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    parent.start("/bin/sh", QStringList{"-c", "\"$0\" \"$@\" 2>/dev/null & echo $!; wait", encoder()}
                                + GetParam().arguments(out));
    ASSERT_TRUE(parent.waitForReadyRead(10000));
    const QString registerDat = QString::fromLatin1(parent.readLine()).trimmed();
    const QString ffmpeg = ffmpegOf(out);
    ASSERT_FALSE(ffmpeg.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(partOf(out)); }));

    ::kill(pid_t(parent.processId()), SIGKILL);
    EXPECT_TRUE(waitUntil([&] { return gone(registerDat) && gone(ffmpeg); }));
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_FALSE(QFile::exists(partOf(out)));
    for (const QString& pid : {registerDat, ffmpeg}) {
        if (!gone(pid))
            ::kill(pid.toInt(), SIGKILL);
    }
    parent.waitForFinished();
}

// The program shows why a job failed: an ffmpeg ended by a signal is named in
// register.dat's last line.
TEST_P(EndingALongJob, SaysWhichSignalEndedFfmpeg)
{
    const QString out = session.path(QStringLiteral("killed") + GetParam().extension);
    QProcess encoderProcess;
    const QString ffmpeg = startJob(encoderProcess, out);
    ASSERT_FALSE(ffmpeg.isEmpty());

    ::kill(ffmpeg.toInt(), SIGKILL);
    ASSERT_TRUE(encoderProcess.waitForFinished(10000));
    EXPECT_EQ(encoderProcess.exitCode(), 128 + SIGKILL);
    // Progress lines end with CR, which ends a line for the program too.
    const QList<QByteArray> lines = messages().trimmed().replace('\r', '\n').split('\n');
    EXPECT_EQ(lines.last(), "ffmpeg was ended by signal 9 (Killed)") << messages().right(300).toStdString();
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_FALSE(QFile::exists(partOf(out)));
}

TEST_P(EndingALongJob, SuspendingItsGroupSuspendsFfmpeg)
{
    const QString out = session.path(QStringLiteral("paused") + GetParam().extension);
    ProcessRun child(4096);
    QList<ProcessEnd> ends;
    QObject::connect(&child, &ProcessRun::ended, [&](const ProcessEnd& end) { ends.append(end); });
    child.start(QuotePath(encoder()) + " " + GetParam().arguments(out).join(' '), testProgram().programDir);
    const QString ffmpeg = ffmpegOf(out);
    ASSERT_FALSE(ffmpeg.isEmpty());

    child.suspend();
    EXPECT_TRUE(waitUntil([&] { return processState(ffmpeg) == "T"; }));
    child.resume();
    EXPECT_TRUE(waitUntil([&] { return processState(ffmpeg) != "T"; }));

    child.terminate();
    ASSERT_TRUE(waitUntil([&] { return !ends.isEmpty(); }));
    EXPECT_TRUE(ends[0].started());
    EXPECT_NE(ends[0].exitCode, 0);
    EXPECT_TRUE(waitUntil([&] { return gone(ffmpeg); }));
}

INSTANTIATE_TEST_SUITE_P(RegisterDat, EndingALongJob, ::testing::ValuesIn(LongJobs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
