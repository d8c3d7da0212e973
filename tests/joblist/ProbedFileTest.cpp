/*
 * Builds probe results by hand and checks how probedFile turns them into a file record. Missing,
 * zero, non-numeric or too large stream bitrates are filled in from the overall rate, and a
 * missing frame size gets a default. The length is kept in milliseconds and shown to the nearest
 * second, the caption is the file name without its folders or last extension, and an overall rate
 * that is not a number makes the file throw AppError.
 */
#include "joblist/ProbedFile.h"
#include "platform/AppError.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Every probe lasts 00:01:30.00 unless a test changes it; an empty argument stands for a rate or
// size the probe did not find.
ProbeResults probe(const char* overall, const char* video, const char* audio, const char* frameSize = "640x480")
{
    ProbeResults r;
    r.ProbeDuration = "00:01:30.00";
    r.ProbeBitrate = overall;
    r.ProbeVideoBitrate = video;
    r.ProbeAudioBitrate = audio;
    r.ProbeFrameSize = frameSize;
    return r;
}

TEST(ProbedFile, MissingBitratesAndFrameSizeAreFilledIn)
{
    struct Case {
        const char* what;
        ProbeResults probe;
        const char* video;
        const char* audio;
        const char* frameSize;
    };
    // Worked rows: with 1200 overall and 128 audio, video gets 1200 − 128 = 1072; with 1000 video
    // it is audio that gets 200; with neither, video takes the whole 1200 and audio gets 128. A
    // missing frame size becomes 320x240, and blanks and leading zeros are dropped.
    const Case cases[] = {
        {"only the overall rate", probe("1200", "", ""), "1200", "128", "640x480"},
        {"overall and audio", probe("1200", "", "128"), "1072", "128", "640x480"},
        {"overall and video", probe("1200", "1000", ""), "1000", "200", "640x480"},
        {"every rate", probe("1200", "1036", "127"), "1036", "127", "640x480"},
        {"no frame size", probe("1200", "", "128", ""), "1072", "128", "320x240"},
        {"a zero audio rate", probe("1200", "1000", "0"), "1000", "128", "640x480"},
        {"audio taking the whole rate", probe("1411", "", "1411", ""), "0", "1411", "320x240"},
        {"blanks and leading zeros", probe(" 1200", " 0800", "096"), "800", "96", "640x480"},
        // A stream rate that is no number, or more than the whole file's, is
        // no rate: it is filled in like a missing one.
        {"the MPEG-1 placeholder", probe("633", "104857", "128", "320x240"), "505", "128", "320x240"},
        {"video as large as the whole", probe("1200", "1200", ""), "1200", "128", "640x480"},
        {"video above the whole rate", probe("1200", "1201", ""), "1200", "128", "640x480"},
        {"video and audio above it", probe("633", "104857", "634"), "633", "128", "640x480"},
        {"audio above the whole rate", probe("127", "", "128", ""), "127", "128", "320x240"},
        {"a video rate that is no number", probe("1200", "80k", "128"), "1072", "128", "640x480"},
        {"an audio rate that is no number", probe("1200", "1000", "N/A"), "1000", "200", "640x480"},
        {"neither is a number", probe("1200", "N/A", "N/A"), "1200", "128", "640x480"},
    };
    // Each case is probed from the same path, so only the probe texts differ.
    for (const Case& c : cases) {
        const ProbedFile file = probedFile("/films/clip.avi", c.probe);
        EXPECT_EQ(file.info.VideoBitrate, c.video) << c.what;
        EXPECT_EQ(file.info.AudioBitrate, c.audio) << c.what;
        EXPECT_EQ(file.info.FrameSize, c.frameSize) << c.what;
    }
}

TEST(ProbedFile, TheRecordKeepsTheProbeTexts)
{
    ProbeResults r = probe("1200", "", "128");
    r.ProbeVideoCodec = "mpeg4";
    // The frame rate, sample rate and channel texts keep their leading blanks and units as the
    // probe gave them.
    r.ProbeFrameRate = " 25.00 tb(r)";
    r.ProbeAudioCodec = "mp3";
    r.ProbeSampleRate = " 44100 Hz";
    r.ProbeChannels = " stereo";
    const ProbedFile file = probedFile("/films/my clip.avi", r);
    // The caption is the file name without its folder and extension; the blank is kept.
    EXPECT_EQ(file.caption, "my clip");
    const SourceFacts& info = file.info;
    EXPECT_EQ(info.SourcePath, "/films/my clip.avi");
    EXPECT_EQ(info.VideoCodec, "mpeg4");
    EXPECT_EQ(info.FrameRate, " 25.00 tb(r)");
    EXPECT_EQ(info.AudioCodec, "mp3");
    EXPECT_EQ(info.SampleRate, " 44100 Hz");
    EXPECT_EQ(info.Channels, " stereo");
}

// The whole length is kept to the millisecond; the list shows its nearest
// second, and a clip shorter than a second as one.
TEST(ProbedFile, TheLengthIsExactAndShownToTheNearestSecond)
{
    const struct {
        const char* probed;
        const char* shown;
        qint64 ms;
    } rows[] = {
        {"00:01:30.50", "00:01:31", 90500}, {"00:01:30.49", "00:01:30", 90490}, {"00:00:05.96", "00:00:06", 5960},
        {"00:00:00.90", "00:00:01", 900},   {"00:00:00.00", "00:00:00", 0},     {"01:02:03.04", "01:02:03", 3723040},
        {"N/A", "N/A", 0},
    };
    // 90500 ms rounds up to 00:01:31 and 90490 ms down; 900 ms shows as one second; "N/A" is kept
    // as text with a length of 0.
    for (const auto& row : rows) {
        ProbeResults r = probe("1200", "", "128");
        r.ProbeDuration = row.probed;
        const ProbedFile file = probedFile("/films/clip.avi", r);
        EXPECT_EQ(file.info.Duration, row.shown) << row.probed;
        EXPECT_EQ(file.times.DurationMs, row.ms) << row.probed;
        EXPECT_EQ(file.times.CutBeginMs, 0);
        EXPECT_EQ(file.times.CutEndMs, row.ms) << "the whole file";
        // A fresh record covers the whole file: the cut starts at 0 and ends at the full length,
        // even when that length is 0.
        EXPECT_TRUE(file.times.runsToEnd()) << row.probed;
    }
}

TEST(ProbedFile, NoUsableOverallRateMeansNoMedia)
{
    // An empty rate, "N/A" and a rate with a unit suffix are all rejected.
    for (const char* overall : {"", "N/A", "1200k"})
        EXPECT_THROW(probedFile("/films/clip.avi", probe(overall, "", "128")), AppError) << overall;
}

TEST(ProbedFile, TheCaptionLosesTheFoldersAndTheLastExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/films/clip.avi", "clip"},
        {"/films/holiday.2009.part1.mpg", "holiday.2009.part1"},
        {"/films/README", "README"},
        {"/films.old/README", "README"},
        {"/films/-dash.avi", "-dash"},
        {"/films/Grüße \"da\".mp4", "Grüße \"da\""},
        {"/films/.avi", ""},
    };
    // Only the last extension goes, and a dot in a folder name is ignored; a file named only
    // ".avi" gets an empty caption.
    for (const auto& [path, caption] : cases)
        EXPECT_EQ(captionOf(path), caption) << path;
}

} // namespace
