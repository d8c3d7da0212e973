/*
 * Tests the classic dialect: ffprobe facts written as the old ffmpeg input description, progress
 * lines rewritten to the old form, and options renamed for the current ffmpeg. Each description is
 * also read back through parseProbeOutput, so the text must suit the program's own parser as well
 * as look right. ProgressRewriter is used as feed followed by finish. Anything still held when the
 * input ends comes out only through finish, so every case joins both results.
 */
#include "encoder/ClassicDescription.h"
#include "encoder/OptionTranslation.h"
#include "encoder/ProgressRewriter.h"
#include "probe/ProbeParser.h"

#include <gtest/gtest.h>

namespace {

TEST(ClassicDescription, WritesWhatTheProbeReadsRight)
{
    MediaFacts facts;
    // The stored rate of 120500999 bit/s is cut to 120500 kb/s, not rounded up. The duration
    // 93.475 s is rounded to hundredths, giving 00:01:33.48.
    facts.format = {{"format_name", "mxf"}, {"duration", "93.475000"}, {"start_time", "0.000000"},
                    {"bit_rate", "120500999"}};
    facts.streams = {
        {{"codec_type", "video"}, {"codec_name", "dnxhd"}, {"pix_fmt", "xyz12le"}, {"width", "1920"},
         {"height", "1080"}, {"bit_rate", "120000000"}, {"r_frame_rate", "30000/1001"}},
        {{"codec_type", "audio"}, {"codec_name", "ac3"}, {"sample_rate", "48000"}, {"channels", "6"},
         {"channel_layout", "unknown"}, {"sample_fmt", "fltp"}, {"bit_rate", "N/A"}},
        {{"codec_type", "subtitle"}, {"codec_name", "subrip"}},
    };
    // A colon or carriage return in the file name shows as '?' in the header line. The rest of the
    // name is kept.
    const std::string text = classicDescription("/v/Video: 1x1.mxf\r", facts);
    // 30000/1001 is written as 29.97 tb(r). The audio rate of "N/A" is left out, and an "unknown"
    // layout falls back to a count of "6 channels".
    EXPECT_EQ(text, "Input #0, mxf, from '/v/Video? 1x1.mxf?':\r\n"
                    "  Duration: 00:01:33.48, start: 0.000000, bitrate: 120500 kb/s\r\n"
                    "    Stream #0.0: Video: dnXhd, Xyz12le, 1920x1080, 120000 kb/s, 29.97 tb(r)\r\n"
                    "    Stream #0.1: Audio: ac3, 48000 Hz, 6 channels, fltp\r\n"
                    "    Stream #0.2: Subtitle: subrip\r\n");

    ProbeResults read;
    // Reading the text back is the real check: the program's parser must find every figure it
    // needs in the classic description.
    parseProbeOutput(QByteArray::fromStdString(text), read);
    EXPECT_EQ(read.ProbeDuration, "00:01:33.48");
    EXPECT_EQ(read.ProbeBitrate, "120500");
    EXPECT_EQ(read.ProbeFrameSize, "1920x1080");
    EXPECT_EQ(read.ProbeVideoBitrate, "120000");
    // The parser keeps the blank that comes after the comma in the frame rate and channel fields.
    EXPECT_EQ(read.ProbeFrameRate, " 29.97 tb(r)");
    EXPECT_EQ(read.ProbeChannels, " 6 channels");
    // The audio stream was given no rate, so the parser finds none.
    EXPECT_EQ(read.ProbeAudioBitrate, "");
}

TEST(ClassicDescription, UnknownValues)
{
    MediaFacts facts;
    // An unknown duration gives "Duration: N/A" with no start part, and the missing rate gives
    // "bitrate: N/A".
    facts.format = {{"format_name", "mpegts"}, {"duration", "N/A"}, {"start_time", "N/A"}, {"bit_rate", "N/A"}};
    // A single channel is written as "mono".
    facts.streams = {{{"codec_type", "audio"}, {"codec_name", "mp2"}, {"sample_rate", "44100"}, {"channels", "1"},
                      {"sample_fmt", "s16p"}}};
    EXPECT_EQ(classicDescription("a.ts", facts), "Input #0, mpegts, from 'a.ts':\r\n"
                                                 "  Duration: N/A, bitrate: N/A\r\n"
                                                 "    Stream #0.0: Audio: mp2, 44100 Hz, mono, s16p\r\n");

    // A rate of zero is no rate: the probe would read it as the file's own.
    facts.format = {{"format_name", "avi"}, {"duration", "1.000000"}, {"start_time", "0.000000"}, {"bit_rate", "0"}};
    // With rates of zero, the stream lines carry no rate at all and the format line says N/A.
    facts.streams = {{{"codec_type", "video"}, {"codec_name", "rawvideo"}, {"pix_fmt", "bgr24"}, {"width", "2"},
                      {"height", "2"}, {"bit_rate", "0"}},
                     {{"codec_type", "audio"}, {"codec_name", "pcm_s16le"}, {"sample_rate", "8000"},
                      {"channels", "1"}, {"sample_fmt", "s16"}, {"bit_rate", "0"}}};
    EXPECT_EQ(classicDescription("z.avi", facts), "Input #0, avi, from 'z.avi':\r\n"
                                                  "  Duration: 00:00:01.00, start: 0.000000, bitrate: N/A\r\n"
                                                  "    Stream #0.0: Video: rawvideo, bgr24, 2x2\r\n"
                                                  "    Stream #0.1: Audio: pcm_s16le, 8000 Hz, mono, s16\r\n");
}

TEST(ProgressRewriter, ProgressLinesTakeTheClassicForm)
{
    // Each case pairs one piece of encoder output with the text it must become.
    struct Case {
        const char* in;
        const char* out;
    };
    // Times go from h:m:s to seconds. For example, 101:02:03.99 is 101·3600 + 2·60 + 3.99 =
    // 363723.99. A minus sign is kept, and "N/A" stays as it is.
    const Case cases[] = {
        {"frame=   49 fps=0.0 q=1.6 size=  264kB time=00:01:23.40 bitrate=1073.8kbits/s speed=29x    \r",
         "frame=   49 fps=0.0 q=1.6 size=  264kB time=83.40 bitrate=1073.8kbits/s speed=29x    \r"},
        {"size=  20kB time=00:00:00.04 bitrate=4152.8kbits/s speed=10x    \r",
         "size=  20kB time=0.04 bitrate=4152.8kbits/s speed=10x    \r"},
        // The last progress line ends with CR too; its LF follows.
        {"frame=  75 Lsize=  375kB time=00:00:03.00 bitrate=1024.0kbits/s speed=9x    \n",
         "frame=  75 Lsize=  375kB time=3.00 bitrate=1024.0kbits/s speed=9x    \r\n"},
        {"size=N/A time=101:02:03.99 bitrate=N/A\r", "size=N/A time=363723.99 bitrate=N/A\r"},
        {"size=N/A time=-00:00:00.02 bitrate=N/A\r", "size=N/A time=-0.02 bitrate=N/A\r"},
        {"size=N/A time=N/A bitrate=N/A\r", "size=N/A time=N/A bitrate=N/A\r"},
        // Messages that are no progress pass as they are.
        {"  Duration: 00:00:03.00, start: 0.000000, bitrate: 1001 kb/s\n",
         "  Duration: 00:00:03.00, start: 0.000000, bitrate: 1001 kb/s\n"},
        {"[image2 @ 0x55] time=00:00:01.00 without the rate field\n",
         "[image2 @ 0x55] time=00:00:01.00 without the rate field\n"},
    };
    for (const Case& c : cases) {
        // A fresh rewriter is used for each case so that no held text leaks from one case to the
        // next.
        ProgressRewriter rewriter;
        std::string out = rewriter.feed(c.in);
        // finish gives out whatever feed still holds, such as a line without its ending.
        out += rewriter.finish();
        EXPECT_EQ(out, c.out) << c.in;
    }
}

TEST(ProgressRewriter, PiecesSplitAnywhereGiveTheSameText)
{
    // The final summary line has no ending, so it comes out only through finish.
    const std::string messages =
        "Output #0, avi, to 'out.avi':\n"
        "frame=    1 fps=0.0 q=3.3 size=      20kB time=00:00:00.04 bitrate=4152.8kbits/s speed=10.9x    \r"
        "frame=   49 fps=0.0 q=1.6 Lsize=     264kB time=00:00:02.01 bitrate=1073.8kbits/s speed=29.1x    \n"
        "video:219kB audio:32kB subtitle:0kB other streams:0kB global headers:0kB";
    ProgressRewriter whole;
    std::string expected = whole.feed(messages);
    expected += whole.finish();
    // The check is only useful if the whole text did have its times rewritten.
    EXPECT_EQ(expected.find("time=00:"), std::string::npos);
    // The cut runs from 0 to the full size, both included. This covers an empty first piece and an
    // empty second piece, as well as a cut inside any field or between CR and LF.
    for (size_t cut = 0; cut <= messages.size(); ++cut) {
        ProgressRewriter rewriter;
        std::string out = rewriter.feed(messages.substr(0, cut));
        out += rewriter.feed(messages.substr(cut));
        out += rewriter.finish();
        ASSERT_EQ(out, expected) << "split at " << cut;
    }
}

TEST(ProgressRewriter, ALineLongerThanAnyMessageIsPassedOnUnfinished)
{
    ProgressRewriter rewriter;
    // 64 KiB with no line ending is still held back, in case it is the start of a line.
    const std::string held(64 * 1024, 'a');
    EXPECT_TRUE(rewriter.feed(held).empty()) << "64 KiB may still be a line";
    // One more byte makes the text too long to be a line. All of it is then passed on unchanged,
    // with that byte included.
    const std::string passedOn = rewriter.feed("b");
    EXPECT_EQ(passedOn.size(), held.size() + 1);
    EXPECT_TRUE(passedOn == held + "b");
    // After that, the rewriter works line by line again.
    EXPECT_EQ(rewriter.feed("c\r\n"), "c\r\n");
    EXPECT_EQ(rewriter.finish(), "");
}

// A job whose file is not the one ffmpeg writes tells its own size and
// bitrate, in ffmpeg's layout.
TEST(ProgressRewriter, OutputSizeReplacesFfmpegsFigures)
{
    // Each case pairs an ffmpeg line with the line the rewriter must give when it is handed the
    // job's own file size.
    struct Case {
        const char* in;
        const char* out;
    };
    // With the 3.00 s case, the size is 6 + 3·1600 = 4806 bytes. That is rounded to the nearest
    // kB, (4806 + 512) / 1024 = 5, and the bitrate is 4806·8 / 3 / 1000 = 12.8 kbit/s. Both are
    // padded to ffmpeg's field widths. At time 0, 6 bytes round to 0kB and a "N/A" rate stays. A
    // line with time N/A is left untouched.
    const Case cases[] = {
        {"size=      47kB time=00:00:03.00 bitrate= 128.0kbits/s speed= 545x    \n",
         "size=       5kB time=3.00 bitrate=  12.8kbits/s speed= 545x    \r\n"},
        {"size=   12345kB time=01:00:00.00 bitrate= 128.0kbits/s speed=1e+03x    \r",
         "size=    5625kB time=3600.00 bitrate=  12.8kbits/s speed=1e+03x    \r"},
        {"size=       0kB time=00:00:00.00 bitrate=N/A speed=N/A    \r",
         "size=       0kB time=0.00 bitrate=N/A speed=N/A    \r"},
        {"size=N/A time=N/A bitrate=N/A\r", "size=N/A time=N/A bitrate=N/A\r"},
    };
    // 1600 bytes a second and a 6-byte head, as in an AMR file at 12.2 kbit/s.
    const auto amrSize = [](double seconds) { return 6 + static_cast<long long>(seconds * 1600); };
    for (const Case& c : cases) {
        // The rewriter is given a function from seconds of output to bytes of the file, and uses
        // it in place of ffmpeg's figures.
        ProgressRewriter rewriter(amrSize);
        std::string out = rewriter.feed(c.in);
        out += rewriter.finish();
        EXPECT_EQ(out, c.out) << c.in;
    }
}

TEST(OptionTranslation, OnlyWhatTheCurrentFfmpegNeedsChanges)
{
    using Args = std::vector<std::string>;
    struct Case {
        Args classic;
        Args current;
    };
    // The cases show which changes are made. -b becomes -b:v and -ab becomes -b:a. An image2
    // output gets "-update 1" right after its format. -target is left alone.
    const Case cases[] = {
        {{"-ss", "00:00:00", "-y", "-i", "/v/in.avi", "-r", "25", "-b", "799000", "-ab", "128000", "-ac", "2",
          "-aspect", "1.3333", "-t", "00:01:30", "-s", "320x240", "-ar", "44100", "-vcodec", "mpeg4", "-sn",
          "/o/out.avi"},
         {"-ss", "00:00:00", "-y", "-i", "/v/in.avi", "-r", "25", "-b:v", "799000", "-b:a", "128000", "-ac", "2",
          "-aspect", "1.3333", "-t", "00:01:30", "-s", "320x240", "-ar", "44100", "-vcodec", "mpeg4", "-sn",
          "/o/out.avi"}},
        {{"-ss", "00:01:05", "-y", "-i", "/v/in.avi", "-t", "0.01", "-s", "320x240", "-f", "image2", "-sn", "/o/a.bmp"},
         {"-ss", "00:01:05", "-y", "-i", "/v/in.avi", "-t", "0.01", "-s", "320x240", "-f", "image2", "-update", "1",
          "-sn", "/o/a.bmp"}},
        {{"-y", "-i", "/v/in.avi", "-ac", "2", "-target", "pal-vcd", "-sn", "/o/out.mpg"},
         {"-y", "-i", "/v/in.avi", "-ac", "2", "-target", "pal-vcd", "-sn", "/o/out.mpg"}},
        // File names are never taken for options.
        {{"-i", "-b", "-ab", "64000", "-ab"}, {"-i", "-b", "-b:a", "64000", "-ab"}},
        {{"-f", "avi", "-b"}, {"-f", "avi", "-b"}},
    };
    // The cases are compared one by one; a mismatch names no case.
    for (const Case& c : cases)
        EXPECT_EQ(currentFfmpegOptions(c.classic), c.current);
}

} // namespace
