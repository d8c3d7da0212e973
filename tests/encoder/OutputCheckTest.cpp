#include "EncoderRuns.h"
#include "MediaMeasures.h"

#include "platform/CommandLine.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Sources as users have them: fractional lengths at 30 and 60 fps, a slide
// show at one picture a second without sound, pictures without sound, and
// less than a second.
QString source(const QString& name, const QString& rate, const QString& seconds, bool sound = true,
               const QStringList& options = {})
{
    QStringList arguments{"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=" + rate + ":duration=" + seconds};
    if (sound)
        arguments << "-f" << "lavfi" << "-i" << "sine=sample_rate=44100:duration=" + seconds << "-ac" << "2";
    arguments << "-c:v" << "libx264" << "-preset" << "ultrafast" << "-pix_fmt" << "yuv420p" << "-c:a" << "aac";
    return clipOnce(name, arguments + options);
}

// The options the program gives a job of some profiles, between the input
// and the output.
const QString GeneralAvi = " -r 25 -b 799000 -ab 128000 -ac 2 -aspect 1.3333 -s 320x240  -ar 44100 -f avi -vcodec mpeg4 -acodec libmp3lame";
const QString Flv = " -r 25 -b 256000 -ab 128000 -ac 2 -aspect 1.3333 -s 320x240  -ar 44100 -f flv -vcodec flv -bt 256k -acodec libmp3lame";
const QString ThreeGp = " -r 25 -b 491000 -ab 12200 -ac 1 -aspect 1.2222 -s 176x144  -ar 8000 -f 3gp -vcodec mpeg4 -bt 96k -qmin 1 -lmin 1 -acodec libopencore_amrnb";
const QString Mp3 = " -ab 128000 -ac 2  -ar 44100 -vn -f mp3 -acodec libmp3lame";
const QString Wma = " -ab 128000 -ac 2  -ar 44100 -vn -f asf -acodec wmav2";
const QString Amr = " -ab 12200 -ac 1  -ar 8000 -vn -f amr -acodec libopencore_amrnb";

EncoderRun convert(const QString& input, const QString& options, const QString& out)
{
    return runEncoder(" -ss 00:00:00 -y  -i " + QuotePath(input) + options + " -sn " + QuotePath(out));
}

// The last line of register.dat's messages; progress lines end with CR.
QString lastLine(const QByteArray& output)
{
    return QString::fromUtf8(output.trimmed().replace('\r', '\n').split('\n').last());
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Whole outputs of sources of any length and rate pass the check, in the
// containers that end them at a whole picture or sound frame, without
// timestamps of their own (AVI, FLV) or through the AMR path.
TEST(CheckedOutput, AWholeOutputPasses)
{
    struct Case {
        const char* name;
        QString input;
        QString options;
        const char* extension;
    };
    const QString thirty = source("30fps_5.96s.mp4", "30", "5.96");
    const QString sixty = source("60fps_2.47s.mp4", "60", "2.47");
    const QString slides = source("1fps_6.5s.mp4", "1", "6.5", false);
    const Case cases[] = {
        {"30 fps in AVI", thirty, GeneralAvi, ".avi"},   {"60 fps in AVI", sixty, GeneralAvi, ".avi"},
        {"30 fps in 3GP", thirty, ThreeGp, ".3gp"},      {"60 fps in 3GP", sixty, ThreeGp, ".3gp"},
        {"30 fps to MP3", thirty, Mp3, ".mp3"},          {"60 fps to WMA", sixty, Wma, ".wma"},
        {"60 fps to AMR", sixty, Amr, ".amr"},           {"slides in AVI", slides, GeneralAvi, ".avi"},
        {"slides in FLV", slides, Flv, ".flv"},
    };
    TestSession session;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = session.path(QString(c.name) + c.extension);
        const EncoderRun run = convert(c.input, c.options, out);
        EXPECT_EQ(run.exitCode, 0) << run.output.right(600).toStdString();
        EXPECT_TRUE(QFile::exists(out));
    }
}

// An output that does not hold what its source promised never takes its
// name: the job fails, the file is gone, and the last line says why.
TEST(CheckedOutput, AnOutputThatFallsShortFailsWithOneLineThatSaysWhy)
{
    TestSession session;
    // The container states 10.5 s; its data holds the first 40 %.
    const QString whole = source("whole_10.5s.mp4", "30", "10.5", true, {"-movflags", "+faststart"});
    const QString truncated = session.path("truncated.mp4");
    ASSERT_TRUE(QFile::copy(whole, truncated));
    QFile(truncated).resize(QFile(whole).size() * 4 / 10);
    const QString pictures = source("silent_2s.mp4", "30", "2", false);
    const QString short09 = source("short_0.9s.mp4", "30", "0.9");

    struct Case {
        const char* name;
        QString input;
        QString options;
        const char* extension;
        QString lastLine; // a pattern
    };
    const QString CutShort = R"(register\.dat: the output holds \d\.\d s of the 10\.5 s planned)";
    const Case cases[] = {
        {"a truncated source in AVI", truncated, GeneralAvi, ".avi", CutShort},
        {"a truncated source in 3GP", truncated, ThreeGp, ".3gp", CutShort},
        {"a truncated source to AMR", truncated, Amr, ".amr", CutShort},
        {"no streams", short09, " -t 00:00:00 -f mp4 -vcodec mpeg4 -acodec aac", ".mp4",
         R"(register\.dat: the output has no streams)"},
        {"a profile of another format", short09, " -s 320x240 -f rm -vcodec rv20 -acodec ac3 -ar 48000", ".mp4",
         R"(register\.dat: the output is RealMedia, not what \.mp4 names)"},
        {"pictures to MP3", pictures, Mp3, ".mp3", R"(register\.dat: the file has no audio track)"},
        {"pictures to AMR", pictures, Amr, ".amr", R"(register\.dat: the file has no audio track)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = session.path(QString(c.name) + "/");
        QDir().mkpath(folder);
        const EncoderRun run = convert(c.input, c.options, folder + "out" + c.extension);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(QRegularExpression("^" + c.lastLine + "$").match(lastLine(run.output)).hasMatch())
            << run.output.right(600).toStdString();
        EXPECT_EQ(run.output.count("register.dat: "), 1) << "one line says why";
        EXPECT_EQ(filesIn(folder), QStringList()) << "neither the output nor its temporary file is left";
    }
}

// A source cut short while ffmpeg reads it (a download, a copy still being
// made, a disk that goes) gives an output that ends early, which ffmpeg
// calls a success.
TEST(CheckedOutput, ASourceCutShortWhileItConvertsFails)
{
    TestSession session;
    const QString growing = session.path("growing.mp4");
    ASSERT_TRUE(QFile::copy(source("whole_10.5s.mp4", "30", "10.5", true, {"-movflags", "+faststart"}), growing));
    const QString messages = session.path("messages.txt");
    const QString out = session.path("out/clip.avi");
    QDir().mkpath(session.path("out"));
    QProcess job;
    job.setStandardOutputFile(messages);
    job.setStandardErrorFile(messages);
    // Read at its own pace, as from a slow disk.
    job.start(encoder(), QStringList{"-y", "-re", "-i", growing} + GeneralAvi.split(' ', Qt::SkipEmptyParts)
                             + QStringList{"-sn", out});
    const auto said = [&] {
        QFile file(messages);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    ASSERT_TRUE(waitUntil([&] { return said().contains("time=1."); }, 30000)) << said().toStdString();
    QFile(growing).resize(QFile(growing).size() * 4 / 10);
    ASSERT_TRUE(job.waitForFinished(60000));

    EXPECT_EQ(job.exitCode(), 1);
    EXPECT_TRUE(QRegularExpression(R"(^register\.dat: the output holds \d\.\d s of the 10\.5 s planned$)")
                    .match(lastLine(said()))
                    .hasMatch())
        << said().right(600).toStdString();
    EXPECT_EQ(filesIn(session.path("out")), QStringList());
}

// A failed encoder's last words are its statistics; the job's last line
// names the error instead, and ffmpeg's own lines stay before it.
TEST(FailedJob, EndsWithTheEncodersError)
{
    struct Case {
        const char* name;
        QString input;
        QString options;
        QString output;
        const char* lastLine;
        const char* encoderLine; // one of ffmpeg's own, kept
    };
    TestSession session;
    const QString clip = source("30fps_5.96s.mp4", "30", "5.96");
    const Case cases[] = {
        {"a device that is always full", clip, " -f mp4 -vcodec mpeg4 -acodec aac", "/dev/full",
         "register.dat: No space left on device", "Qavg:"},
        {"a rate the encoder refuses", clip, " -ab 159000 -ac 2  -ar 44100 -vn -f mp2 -acodec mp2",
         session.path("out.mp2"), "register.dat: bitrate 159 is not allowed in mp2", "Conversion failed!"},
        {"a missing source", session.path("missing.mp4"), GeneralAvi, session.path("out.avi"),
         "register.dat: No such file or directory", "missing.mp4: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EncoderRun run = convert(c.input, c.options, c.output);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(lastLine(run.output), c.lastLine) << run.output.right(600).toStdString();
        EXPECT_TRUE(run.output.contains(c.encoderLine));
    }
}

// A full disk, made with a small file system of its own where the tests may
// mount one (they run as root in CI).
TEST(FailedJob, SaysTheDiskIsFull)
{
    TestSession session;
    const QString disk = session.path("small disk");
    QDir().mkpath(disk);
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=300k", "tmpfs", disk}) != 0)
        GTEST_SKIP() << "no file system can be mounted here";
    const EncoderRun run = convert(source("30fps_5.96s.mp4", "30", "5.96"), QString(GeneralAvi).replace("799000", "2000000"),
                                   disk + "/out.avi");
    const QStringList left = filesIn(disk);
    QProcess::execute("umount", {disk});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(lastLine(run.output), "register.dat: No space left on device") << run.output.right(600).toStdString();
    EXPECT_TRUE(run.output.contains("Error writing trailer of"));
    EXPECT_EQ(left, QStringList());
}

} // namespace
