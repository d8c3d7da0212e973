#include "EncoderRuns.h"

#include "platform/CommandLine.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The profiles' AMR options as the program puts them on the command line.
const QString AmrFileOptions = QStringLiteral("  -ar 8000 -vn -f amr -acodec libopencore_amrnb -sn ");
const QString ThreeGpOptions = QStringLiteral("  -ar 8000 -f 3gp -vcodec mpeg4 -acodec libopencore_amrnb -sn ");

// Frames of 20 ms in the file's AMR stream.
int amrFrames(const QString& file)
{
    return probeField(file, "stream=nb_read_packets", {"-count_packets", "-select_streams", "a"}).toInt();
}

// The mean loudness of the file's sound in dB; silence gives about -91.
double meanVolume(const QString& file)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-hide_banner", "-nostdin", "-i", file, "-map", "0:a", "-af", "volumedetect", "-f", "null", "-"});
    ffmpeg.waitForFinished(60000);
    const auto match = QRegularExpression(R"(mean_volume: (-?[\d.]+) dB)").match(ffmpeg.readAllStandardError());
    return match.hasMatch() ? match.captured(1).toDouble() : -1000;
}

// The last progress line, in the classic form the program reads.
QString lastProgressLine(const QByteArray& output)
{
    static const QRegularExpression progress(R"([^\r\n]*time=\d+\.\d\d bitrate=[^\r\n]*\r)");
    QString last;
    for (auto it = progress.globalMatch(QString::fromUtf8(output)); it.hasNext();)
        last = it.next().captured(0);
    return last;
}

// Every rate of the profile's audio list picks its own AMR-NB mode, which
// shows in the size of each frame; the progress lines tell the AMR file's
// size and bitrate, not those of the PCM ffmpeg hands over.
TEST(AmrFile, EachAudioRateWritesItsModeAt8kHzMono)
{
    struct Case {
        const char* bitrate;
        int frameBytes;
        const char* progressRate;
    };
    const Case cases[] = {
        {"12200", 32, "  12.8kbits/s"}, {"10200", 27, "  10.8kbits/s"}, {"7400", 20, "   8.0kbits/s"},
        {"5900", 16, "   6.4kbits/s"},  {"4750", 13, "   5.2kbits/s"},
    };
    TestSession session;
    const QString clip = testClip(Clip::Mpeg4Mp3Avi);
    const double sourceVolume = meanVolume(clip);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bitrate);
        const QString out = session.path(QString("clip %1.amr").arg(c.bitrate));
        const EncoderRun run = runEncoder(" -ss 00:00:00 -y  -i " + QuotePath(clip) + " -ab " + c.bitrate
                                          + " -ac 1  -t 00:00:03 " + AmrFileOptions + QuotePath(out));
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();

        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.read(6), "#!AMR\n");
        EXPECT_EQ(probeField(out, "stream=codec_name,sample_rate,channels"), "amr_nb,8000,1");
        EXPECT_EQ(amrFrames(out), 150);
        EXPECT_EQ(file.size(), 6 + 150 * c.frameBytes);
        // Sound, not silence: the 440 Hz tone comes through.
        EXPECT_NEAR(meanVolume(out), sourceVolume, 12);

        const QString progress = lastProgressLine(run.output);
        EXPECT_TRUE(progress.contains("time=3.00 bitrate=" + QString(c.progressRate))) << progress.toStdString();
        const QString size = QString::number((6 + 150 * c.frameBytes + 512) / 1024);
        EXPECT_TRUE(progress.contains(QRegularExpression("size= +" + size + "kB"))) << progress.toStdString();
    }
}

TEST(AmrFile, HonoursStartLengthAndOverwrite)
{
    TestSession session;
    const QString clip = " -i " + QuotePath(testClip(Clip::Mpeg4Mp3Avi)) + " -ab 12200 -ac 1 ";
    const QString out = session.path("cut.amr");

    // One second from the middle of three.
    EncoderRun run = runEncoder(" -ss 00:00:01 -y " + clip + " -t 00:00:01 " + AmrFileOptions + QuotePath(out));
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_NEAR(amrFrames(out), 50, 1);

    // From 2 s on only one second is left, however long the cut.
    run = runEncoder(" -ss 00:00:02 -y " + clip + " -t 00:00:05 " + AmrFileOptions + QuotePath(out));
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_NEAR(amrFrames(out), 50, 2);

    // Without -y an existing file is kept and the run fails at once.
    const qint64 before = QFile(out).size();
    run = runEncoder(" -ss 00:00:00 " + clip + " -t 00:00:03 " + AmrFileOptions + QuotePath(out));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.contains("already exists")) << run.output.toStdString();
    EXPECT_EQ(QFile(out).size(), before);
}

// An input that cannot give sound fails the run, and no file is left that
// could pass for the converted one.
TEST(AmrFile, AFailedRunLeavesNoFile)
{
    TestSession session;
    const QString silent = session.path("silent.mp4");
    ASSERT_TRUE(makeClip(silent, 1, true, false, {"-c:v", "mpeg4"}));
    const QString inputs[] = {session.path("missing.avi"), session.writeFile("notes.avi", "no media here\n"), silent};
    for (const QString& input : inputs) {
        SCOPED_TRACE(input.toStdString());
        const QString out = session.path("out.amr");
        const EncoderRun run =
            runEncoder(" -ss 00:00:00 -y  -i " + QuotePath(input) + " -ab 12200 -t 00:00:01 " + AmrFileOptions + QuotePath(out));
        EXPECT_NE(run.exitCode, 0) << run.output.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
    const EncoderRun missing = runEncoder(" -y  -i " + QuotePath(inputs[0]) + AmrFileOptions + QuotePath(session.path("a.amr")));
    EXPECT_TRUE(missing.output.contains("missing.avi: No such file or directory")) << missing.output.toStdString();
}

// A 3GP job as the program builds it: MPEG-4 video beside AMR-NB sound, both
// cut alike, with the progress of the whole job in the classic form.
TEST(ThreeGp, CarriesAmrNbBesideTheVideo)
{
    TestSession session;
    const QString out = session.path("phone clip.3gp");
    const EncoderRun run = runEncoder(" -ss 00:00:01 -y  -i " + QuotePath(testClip(Clip::H264AacMp4))
                                      + " -r 25 -b 491000 -ab 7400 -ac 1  -aspect 1.3333 -t 00:00:02 -s 320x240 "
                                      + ThreeGpOptions + QuotePath(out));
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_EQ(probeField(out, "format_tags=major_brand"), "3gp4");
    EXPECT_EQ(probeField(out, "stream=codec_name,width,height,sample_rate,channels,duration"),
              "mpeg4,320,240,2.000000\namr_nb,8000,1,2.000000");
    EXPECT_NEAR(amrFrames(out), 100, 1);
    EXPECT_GT(meanVolume(out), -60);
    EXPECT_TRUE(lastProgressLine(run.output).contains("time=2.00 bitrate=")) << run.output.toStdString();

    // A picture without sound makes a 3GP without sound.
    const QString silent = session.path("silent.mp4");
    ASSERT_TRUE(makeClip(silent, 1, true, false, {"-c:v", "mpeg4"}));
    const QString silentOut = session.path("silent.3gp");
    const EncoderRun quiet = runEncoder(" -ss 00:00:00 -y  -i " + QuotePath(silent) + " -ab 12200 -ac 1  -t 00:00:01 -s 176x144 "
                                        + ThreeGpOptions + QuotePath(silentOut));
    ASSERT_EQ(quiet.exitCode, 0) << quiet.output.toStdString();
    EXPECT_EQ(probeField(silentOut, "stream=codec_name"), "mpeg4");

    // A missing input fails without an output.
    const QString failedOut = session.path("failed.3gp");
    const EncoderRun failed = runEncoder(" -y  -i " + QuotePath(session.path("missing.mp4")) + " -ab 12200 "
                                         + ThreeGpOptions + QuotePath(failedOut));
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.output.contains("missing.mp4: No such file or directory")) << failed.output.toStdString();
    EXPECT_FALSE(QFile::exists(failedOut));
}

} // namespace
