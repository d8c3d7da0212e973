#include "EncoderRuns.h"
#include "MediaMeasures.h"

#include "platform/CommandLine.h"
#include "profiles/EncodingLists.h"
#include "profiles/ProfileFile.h"
#include "profiles/SelectedProfile.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Test picture and sine sound of `seconds`, for containers of all kinds.
QStringList testSource(int seconds, const QString& size = QStringLiteral("160x120"))
{
    const QString length = QString::number(seconds);
    return {"-f", "lavfi", "-i", "testsrc2=size=" + size + ":rate=25:duration=" + length,
            "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=" + length, "-ac", "2"};
}

double soundSeconds(const QString& file) { return double(soundSamples(file).size()) / SoundRate; }

// A general AVI job as the program builds it, with the given start and length.
QString aviJob(const QString& input, const QString& start, const QString& length, const QString& out)
{
    return " -ss " + start + " -y  -i " + QuotePath(input) + " -r 25 -b 799000 -ab 128000 -ac 2 -aspect 1.3333 -t "
           + length + " -s 320x240  -ar 44100 -f avi -vcodec mpeg4 -acodec libmp3lame -sn " + QuotePath(out);
}

// A job that starts at 00:00:00, as every uncut job does, converts all of
// its source: ffmpeg 5.1 seeking an FLV to zero lost its first seconds.
TEST(UncutJob, KeepsAllOfTheSource)
{
    struct Case {
        const char* clip;
        QStringList options;
    };
    const Case cases[] = {
        {"uncut.flv", {"-c:v", "flv", "-c:a", "libmp3lame"}},
        {"uncut.ts", {"-c:v", "mpeg2video", "-c:a", "mp2"}},
        {"uncut.rm", {"-c:v", "rv20", "-c:a", "ac3", "-ar", "48000"}},
    };
    TestSession session;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        const QString clip = clipOnce(c.clip, testSource(3) + c.options);
        const QString out = session.path(QString(c.clip) + ".avi");
        const EncoderRun run = runEncoder(aviJob(clip, "00:00:00", "00:00:03", out));
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
        EXPECT_NEAR(soundSeconds(out), soundSeconds(clip), 0.08);
        EXPECT_NEAR(pictureCount(out), 75, 1);
    }
}

// The loudest sample of the sound from 50 to 250 ms after the second.
int peakAfter(const std::vector<qint16>& sound, int second)
{
    const size_t from = size_t(second * SoundRate + SoundRate / 20);
    const size_t to = size_t(second * SoundRate + SoundRate / 4);
    int peak = 0;
    for (size_t i = from; i < std::min(to, sound.size()); ++i)
        peak = std::max(peak, std::abs(int(sound[i])));
    return peak;
}

// A cut starts where it is asked in both streams and is as long as asked,
// also in containers that seek to any packet rather than to a keyframe (TS
// and FLV with keyframes 10 s apart) and beyond the head start.
TEST(CutJob, StartsAtTheCutInBothStreams)
{
    // Pictures whose grey level tells their number (modulo 100), sound whose
    // loudness tells its second (modulo 4).
    const QStringList source{
        "-f", "lavfi", "-i", "nullsrc=size=64x48:rate=25:duration=25,format=yuv420p,geq=lum='16+2*mod(N,100)':cb=128:cr=128",
        "-f", "lavfi", "-i", "aevalsrc='(0.1+0.2*mod(floor(t),4))*sin(2*PI*440*t)':s=44100:d=25", "-ac", "2", "-g", "250"};
    struct Case {
        const char* clip;
        QStringList options;
        int startSecond;
    };
    const Case cases[] = {
        {"cut.flv", {"-c:v", "flv", "-c:a", "libmp3lame"}, 1},
        {"cut.flv", {"-c:v", "flv", "-c:a", "libmp3lame"}, 22},
        {"cut.ts", {"-c:v", "libx264", "-c:a", "aac"}, 2},
        {"cut.ts", {"-c:v", "libx264", "-c:a", "aac"}, 22},
        {"cut.mp4", {"-c:v", "libx264", "-c:a", "aac"}, 22},
    };
    TestSession session;
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 from %2 s").arg(c.clip).arg(c.startSecond).toStdString());
        const QString clip = clipOnce(c.clip, source + c.options);
        const QString out = session.path("cut.avi");
        const QString start = QString("00:00:%1").arg(c.startSecond, 2, 10, QChar('0'));
        const EncoderRun run = runEncoder(aviJob(clip, start, "00:00:01", out).replace("-s 320x240", "-s 64x48"));
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();

        EXPECT_NEAR(pictureCount(out), 25, 1);
        const int firstNumber = std::lround(firstPicture(out).meanLevel() * 219.0 / 255 / 2);
        EXPECT_NEAR(firstNumber, c.startSecond * 25 % 100, 1);

        const std::vector<qint16> sound = soundSamples(out);
        EXPECT_NEAR(double(sound.size()) / SoundRate, 1.0, 0.06);
        // The opening's loudness is that of the source's second it came from.
        const std::vector<qint16> sourceSound = soundSamples(clip);
        const int opening = peakAfter(sound, 0);
        int nearest = 0;
        for (int second = 1; second < 4; ++second) {
            if (std::abs(peakAfter(sourceSound, second) - opening) < std::abs(peakAfter(sourceSound, nearest) - opening))
                nearest = second;
        }
        EXPECT_EQ(nearest, c.startSecond % 4) << "opening peak " << opening;
    }
}

// A grey picture with a white disc in its middle, shown round.
QStringList discSource(const QString& size, const QString& pixelAspect)
{
    return {"-f", "lavfi", "-i",
            "nullsrc=size=" + size + ":rate=25:duration=1,format=yuv420p,"
            "geq=lum='if(lt(hypot((X-W/2)*" + pixelAspect + ",Y-H/2),H/4),235,128)':cb=128:cr=128,setsar=" + pixelAspect,
            "-c:v", "libx264", "-pix_fmt", "yuv420p"};
}

double ratioOf(const QString& text)
{
    const QStringList parts = text.split(':');
    return parts.size() == 2 && parts[1].toDouble() != 0 ? parts[0].toDouble() / parts[1].toDouble() : 0;
}

// The picture keeps its shape in any frame: scaled to fit, with black bars
// beside or above and below it, in square pixels that show the frame at its
// own aspect; a disc frame is shown 4:3 or 16:9. A profile's own filter works
// on the source's picture, before it is fitted.
TEST(FramedPicture, KeepsItsShape)
{
    struct Case {
        const char* name;
        const char* clip;
        const char* options; // between the input and " -sn OUT"
        const char* extension;
        QRect picture;           // where the source's picture lies in the frame
        const char* shownAspect; // the frame's shown aspect, width:height
        double discAspect = 1;   // the disc's shown width over its height
    };
    const char* const Mp4 = "  -ar 44100 -f mp4 -vcodec libx264 -pix_fmt yuv420p -acodec aac";
    const Case cases[] = {
        {"4:3 in 16:9, pillarbox", "4x3.mp4", " -r 25 -aspect 1.7778 -t 00:00:01 -s 320x180", ".mp4", {40, 0, 240, 180}, "16:9"},
        {"16:9 in 4:3, letterbox", "16x9.mp4", " -r 25 -aspect 1.3333 -t 00:00:01 -s 320x240", ".mp4", {0, 30, 320, 180}, "4:3"},
        {"16:9 in 3:2", "16x9.mp4", " -r 25 -aspect 1.5000 -t 00:00:01 -s 480x320", ".mp4", {0, 24, 480, 270}, "3:2"},
        {"anamorphic 16:9 in 4:3", "anamorphic.mp4", " -r 25 -aspect 1.3333 -t 00:00:01 -s 320x240", ".mp4", {0, 30, 320, 180}, "4:3"},
        {"anamorphic at its own size", "anamorphic.mp4", " -r 25 -aspect 1.2500 -t 00:00:01 -s 720x576", ".mp4", {0, 0, 720, 576}, "16:9"},
        {"square at its own size", "4x3.mp4", " -r 25 -aspect 1.3333 -t 00:00:01 -s 640x480", ".mp4", {0, 0, 640, 480}, "4:3"},
        {"16:9 on a VCD", "16x9.mp4", " -ac 2 -t 00:00:01  -target pal-vcd ", ".mpg", {0, 36, 352, 216}, "4:3"},
        {"16:9 on a DVD", "16x9.mp4", " -ac 2 -t 00:00:01  -target pal-dvd ", ".mpg", {0, 0, 720, 576}, "16:9"},
        {"4:3 on an SVCD", "4x3.mp4", " -ac 2 -t 00:00:01  -target ntsc-svcd ", ".mpg", {0, 0, 480, 480}, "4:3"},
        {"snapshot of 16:9", "16x9.mp4", " -t 0.01 -s 320x240  -f image2 ", ".bmp", {0, 30, 320, 180}, "4:3"},
        // A profile's filter that keeps the left half: a 2:3 picture, half a disc.
        {"after the profile's filter", "4x3.mp4", " -r 25 -aspect 1.7778 -t 00:00:01 -s 320x180 -vf crop=iw/2:ih:0:0",
         ".mp4", {100, 0, 120, 180}, "16:9", 0.5},
    };
    const QHash<QString, QString> clips{
        {"4x3.mp4", clipOnce("4x3.mp4", discSource("640x480", "1"))},
        {"16x9.mp4", clipOnce("16x9.mp4", discSource("640x360", "1"))},
        {"anamorphic.mp4", clipOnce("anamorphic.mp4", discSource("720x576", "64/45"))},
    };
    TestSession session;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = session.path(QString(c.name) + c.extension);
        const QString options = QString(c.options) + (QString(c.extension) == ".mp4" ? Mp4 : "");
        const EncoderRun run = runEncoder(" -ss 00:00:00 -y  -i " + QuotePath(clips.value(c.clip)) + options
                                          + " -sn " + QuotePath(out));
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();

        const GreyPicture picture = firstPicture(out);
        const QRect frame(0, 0, picture.width, picture.height);
        const QRect shown = picture.brighterThan(40);
        EXPECT_LE(std::abs(shown.left() - c.picture.left()) + std::abs(shown.right() - c.picture.right())
                      + std::abs(shown.top() - c.picture.top()) + std::abs(shown.bottom() - c.picture.bottom()),
                  4)
            << "picture " << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height()
            << " in " << frame.width() << "x" << frame.height();
        const double pixelAspect = c.extension == QString(".bmp")
                                       ? 1.0
                                       : ratioOf(probeField(out, "stream=sample_aspect_ratio", {"-select_streams", "v:0"}).section(',', 0, 0));
        EXPECT_NEAR(frame.width() * pixelAspect / frame.height(), ratioOf(c.shownAspect), 0.01);
        const QRect disc = picture.brighterThan(200);
        EXPECT_NEAR(disc.width() * pixelAspect / disc.height(), c.discAspect, 0.05) << disc.width() << "x" << disc.height();
    }
}

// RealVideo at a profile's defaults ("The original width and height", the
// source's bitrate) converts HD sources: every frame fits the container's
// 64 kB, and a frame of whole 4-pixel blocks is made where the source's is not.
TEST(RealVideo, ConvertsHdSourcesAtTheProfilesDefaults)
{
    const SelectedProfile profile =
        profileFromBlock(6, readProfileBlock(testProgram().programDir + "profiles.pop", 6)).profile;
    ASSERT_TRUE(profile.ProfileOptions.contains("-vcodec rv20")) << profile.ProfileOptions.toStdString();

    struct Case {
        const char* size;
        const char* bitrate;
        const char* made;
    };
    const Case cases[] = {
        {"1280x720", "47000000", "rv20,1280,720"},
        {"1920x1080", "6406000", "rv20,1920,1080"},
        {"854x480", "2000000", "rv20,852,480"},
    };
    TestSession session;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const QString clip = clipOnce(QString("hd_%1.mp4").arg(c.size),
                                      testSource(1, c.size) + QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"});
        const QString out = session.path(QString("clip %1.rm").arg(c.size));
        const QString size = c.size;
        const double aspect = size.section('x', 0, 0).toDouble() / size.section('x', 1).toDouble();
        const EncoderRun run = runEncoder(" -ss 00:00:00 -y  -i " + QuotePath(clip) + " -r 25 -b " + c.bitrate
                                          + " -ab 128000 -ac 2 -aspect " + QString::number(aspect, 'f', 4)
                                          + " -t 00:00:01 -s " + size + "  -ar 44100 " + profile.ProfileOptions
                                          + " -sn " + QuotePath(out));
        ASSERT_EQ(run.exitCode, 0) << run.output.right(1500).toStdString();
        EXPECT_EQ(probeField(out, "stream=codec_name,width,height", {"-select_streams", "v:0"}), c.made);
        EXPECT_NEAR(pictureCount(out), 25, 1);
    }
}

} // namespace
