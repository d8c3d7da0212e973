#include "EncoderRuns.h"

#include "encoder/ClassicDescription.h"
#include "encoder/MediaFacts.h"
#include "platform/CommandLine.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

// register.dat reads an input with libavformat in its own process. Its
// description must be the one it wrote when ffprobe read the input for it:
// the same durations, starts and rates, the estimates libavformat makes where
// a container stores no rate, the placeholder rates of MPEG video, the "N/A"s,
// and the same refusals.

namespace {

QStringList picture(const QString& size = QStringLiteral("160x120"))
{
    return {"-f", "lavfi", "-i", QStringLiteral("testsrc2=size=%1:rate=25:duration=1").arg(size)};
}

QStringList sound() { return {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=1"}; }

bool ffmpegMakes(const QString& path, const QStringList& arguments)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", QStringList{"-hide_banner", "-loglevel", "error", "-y"} + arguments + QStringList{path});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

// What register.dat wrote when ffprobe read the input: ffprobe's report in
// the classic form, or the error line from its last message. The report
// lists each stream once, as ffprobe's streams; the entries register.dat
// used to ask for listed the streams of an MPEG-TS program a second time.
QString describedFromFfprobe(const QString& input)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-of", "default", "-show_format", "-show_streams", "-i", input});
    EXPECT_TRUE(ffprobe.waitForFinished(60000));
    const std::string name = QFile::encodeName(input).toStdString();
    const std::string text =
        ffprobe.exitStatus() == QProcess::NormalExit && ffprobe.exitCode() == 0
            ? classicDescription(name, parseFfprobeReport(ffprobe.readAllStandardOutput().toStdString()))
                  + "At least one output file must be specified\r\n"
            : classicErrorLine(name, ffprobe.readAllStandardError().toStdString());
    return QString::fromStdString(text);
}

// A library's message names its context by address, which differs from run
// to run.
QString withoutAddresses(QString text)
{
    static const QRegularExpression address(QStringLiteral(" @ 0x[0-9a-f]+\\]"));
    return text.replace(address, QStringLiteral(" @ 0x...]"));
}

void expectSameDescription(const QString& input)
{
    const EncoderRun run = runEncoder(" -i " + QuotePath(input));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(withoutAddresses(QString::fromUtf8(run.output)).toStdString(),
              withoutAddresses(describedFromFfprobe(input)).toStdString());
}

struct Sample {
    const char* name; // its extension picks the container
    QStringList arguments; // ffmpeg's, without the output
};

TEST(DescriptionParity, MediaOfEveryContainer)
{
    TestSession session;
    const QString attached = session.writeFile("attached.txt", "an attachment\n");
    const QStringList both = picture() + sound();
    const QStringList x264{"-c:v", "libx264", "-preset", "ultrafast"};
    const Sample samples[] = {
        {"h264_aac.mp4", both + x264 + QStringList{"-c:a", "aac"}},
        {"mpeg4_timecode.mp4", picture() + QStringList{"-c:v", "mpeg4", "-timecode", "01:00:00:00"}},
        {"mjpeg_pcm.mov", both + QStringList{"-c:v", "mjpeg", "-c:a", "pcm_s16le"}},
        {"dnxhd.mov",
         picture("1280x720") + QStringList{"-t", "0.2", "-c:v", "dnxhd", "-b:v", "90M", "-pix_fmt", "yuv422p"}},
        {"h263_aac.3gp", picture("176x144") + sound() + QStringList{"-c:v", "h263", "-c:a", "aac", "-ar", "16000"}},
        {"aac.m4a", sound() + QStringList{"-c:a", "aac"}},
        {"h264_vorbis.mkv", both + x264 + QStringList{"-c:a", "libvorbis"}},
        {"mpeg4_ac3_51_attachment.mkv",
         both + QStringList{"-c:v", "mpeg4", "-c:a", "ac3", "-ac", "6", "-attach", attached,
                            "-metadata:s:2", "mimetype=text/plain"}},
        {"vp8_opus.webm", both + QStringList{"-c:v", "libvpx", "-c:a", "libopus"}},
        {"mpeg4_mp3.avi", both + QStringList{"-c:v", "mpeg4", "-c:a", "libmp3lame"}},
        {"raw_pcm.avi", both + QStringList{"-c:v", "rawvideo", "-pix_fmt", "bgr24", "-c:a", "pcm_u8"}},
        {"mpeg1_mp2.mpg", both + QStringList{"-c:v", "mpeg1video", "-c:a", "mp2", "-f", "mpeg"}},
        {"mpeg2_ac3.vob", both + QStringList{"-c:v", "mpeg2video", "-c:a", "ac3", "-f", "vob"}},
        {"mpeg2_mp2.ts", both + QStringList{"-c:v", "mpeg2video", "-c:a", "mp2"}},
        {"h264_aac.ts", both + x264 + QStringList{"-c:a", "aac"}},
        {"flv1_mp3.flv", both + QStringList{"-c:v", "flv", "-c:a", "libmp3lame"}},
        {"h264_aac.flv", both + x264 + QStringList{"-c:a", "aac"}},
        {"wmv2_wmav2.asf", both + QStringList{"-c:v", "wmv2", "-c:a", "wmav2"}},
        {"rv10_ac3.rm", picture("160x128") + sound() + QStringList{"-c:v", "rv10", "-c:a", "ac3"}},
        {"rv20_ac3.rm", both + QStringList{"-c:v", "rv20", "-c:a", "ac3"}},
        {"theora_vorbis.ogg", both + QStringList{"-c:v", "libtheora", "-c:a", "libvorbis"}},
        {"opus.ogg", sound() + QStringList{"-c:a", "libopus"}},
        {"mpeg2_pcm.mxf", both + QStringList{"-c:v", "mpeg2video", "-c:a", "pcm_s16le", "-ar", "48000"}},
        {"ffv1_pcm.nut", both + QStringList{"-c:v", "ffv1", "-c:a", "pcm_s16le"}},
        {"pcm.wav", sound() + QStringList{"-c:a", "pcm_s16le", "-ac", "2"}},
        {"cbr.mp3", sound() + QStringList{"-c:a", "libmp3lame", "-b:a", "128k"}},
        {"vbr.mp3", sound() + QStringList{"-c:a", "libmp3lame", "-q:a", "4"}},
        {"cover.mp3",
         sound() + QStringList{"-f", "lavfi", "-i", "color=size=64x64:duration=1", "-map", "0", "-map", "1", "-frames:v", "1",
                               "-c:a", "libmp3lame", "-c:v", "mjpeg", "-disposition:v", "attached_pic"}},
        {"mp2.mp2", sound() + QStringList{"-c:a", "mp2"}},
        {"adts.aac", sound() + QStringList{"-c:a", "aac"}},
        {"flac.flac", sound() + QStringList{"-c:a", "flac"}},
        {"elementary.h264", picture() + x264},
    };
    for (const Sample& sample : samples) {
        const QString path = session.path(sample.name);
        SCOPED_TRACE(sample.name);
        ASSERT_TRUE(ffmpegMakes(path, sample.arguments));
        expectSameDescription(path);
    }
}

TEST(DescriptionParity, InputsThatAreNoMedia)
{
    TestSession session;
    const QString clip = session.path("clip.mp4");
    ASSERT_TRUE(ffmpegMakes(clip, picture() + QStringList{"-c:v", "mpeg4"}));
    QFile whole(clip);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // A WAV file whose header counts no channels: its decoder refuses it.
    const QString wavPath = session.path("sound.wav");
    ASSERT_TRUE(ffmpegMakes(wavPath, sound()));
    QFile wav(wavPath);
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
    QByteArray noChannels = wav.readAll();
    noChannels[22] = 0;
    noChannels[23] = 0;

    QDir().mkpath(session.path("folder.avi"));
    const QString inputs[] = {
        session.writeFile("notes.txt", "This is no media, only text.\n"),
        session.writeFile("zeds.avi", QByteArray(4000, 'Z')),
        session.writeFile("empty.avi", {}),
        session.writeFile("truncated.mp4", whole.read(3000)),
        session.writeFile("no channels.wav", noChannels),
        session.path("missing.avi"),
        session.path("folder.avi"),
    };
    for (const QString& input : inputs) {
        SCOPED_TRACE(input.toStdString());
        expectSameDescription(input);
    }
}

} // namespace
