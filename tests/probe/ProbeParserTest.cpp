/*
 * Tests that parseProbeOutput pulls the duration, bitrates, frame size, codecs, frame rate, sample
 * rate and channels out of an encoder's text description, and that the time helpers convert
 * between clock texts, seconds and milliseconds. Each parser check fills a ProbeResults and
 * compares all ten fields at once through probeFields. parsedInPieces reparses ever longer
 * prefixes into one shared results object, as a reader does while output arrives, and the split
 * test requires the same final fields as a single parse. The time tests are tables of texts and
 * numbers, several checked in both directions.
 */
#include "probe/ProbeParser.h"
#include "ProbeFields.h"
#include "probe/TimeText.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

// Every line ends in CR LF; the edge cases below show that a stream line ended by LF alone or by
// nothing is not read.
const QByteArray kClassicOutput =
    "FFmpeg version SVN-r15815, Copyright (c) 2000-2008 Fabrice Bellard, et al.\r\n"
    "  configuration: --enable-memalign-hack --enable-postproc --enable-swscale\r\n"
    "Input #0, avi, from 'C:\\Video\\clip.avi':\r\n"
    "  Duration: 00:01:30.50, start: 0.000000, bitrate: 1200 kb/s\r\n"
    "    Stream #0.0: Video: mpeg4, yuv420p, 640x480 [PAR 1:1 DAR 4:3], 25.00 tb(r)\r\n"
    "    Stream #0.1: Audio: mp3, 44100 Hz, stereo, s16, 128 kb/s\r\n"
    "Must supply at least one output file\r\n";

// Fields the output never mentions keep their starting value, which the expectations give as
// empty.
ProbeResults parsedInOne(const QByteArray& output)
{
    ProbeResults results;
    parseProbeOutput(output, results);
    return results;
}

// The reader parses everything received so far after each piece.
ProbeResults parsedInPieces(const QByteArray& output, const QList<qsizetype>& cuts)
{
    // One object serves every call, so a later, longer prefix must leave the same values that
    // parsing the whole output at once would give.
    ProbeResults results;
    for (qsizetype cut : cuts)
        parseProbeOutput(output.left(cut), results);
    // The final whole parse means the last bytes are always seen, whatever the cuts are.
    parseProbeOutput(output, results);
    return results;
}

TEST(ProbeParser, ReadsTheClassicDescription)
{
    const ProbeResults r = parsedInOne(kClassicOutput);
    // The video bitrate stays empty because this video line has no kb/s field, and the frame rate,
    // sample rate and channels keep the blank after their comma.
    EXPECT_EQ(probeFields(r), (std::vector<std::string>{"00:01:30.50", "1200", "", "128", "640x480", "mpeg4", " 25.00 tb(r)",
                                                   "mp3", " 44100 Hz", " stereo"}));
    // 00:01:30.50 is 90 seconds plus 500 milliseconds, so 90500.
    EXPECT_EQ(ClockMilliseconds(r.ProbeDuration), 90500) << "the whole length, to the hundredth";
}

TEST(ProbeParser, EdgeCases)
{
    struct Case {
        const char* name;
        QByteArray output;
        std::vector<std::string> expected; // in the order of probeFields()
    };
    // In the first case, only the ten characters before the blank ahead of kb/s are kept:
    // 123456789012 becomes 3456789012. In the codec-tag case, the x in 0x is taken; the text stops
    // at the blank going back and at the first non-digit going forwards, giving (0x34504.
    const Case cases[] = {
        {"no blank within ten characters before kb/s",
         "  Duration: 00:00:05.00, start: 0.0, bitrate:123456789012 kb/s\r\n",
         {"00:00:05.00", "3456789012", "", "", "", "", "", "", "", ""}},
        {"blank right before kb/s", "bitrate:  kb/s\r\n", {"", "", "", "", "", "", "", "", "", ""}},
        {"the first x after Video: wins, even in a codec tag",
         "  Stream #0.0: Video: mpeg4 (0x34504d46), yuv420p, 640x480, 25.00 tb(r)\r\n",
         {"", "", "", "", "(0x34504", "mpeg4 (0x34504d46)", " 25.00 tb(r)", "", "", ""}},
        // Ten characters back at most, and ten digits forwards at most.
        {"eleven characters before the x without a blank",
         "  Stream #0.0: Video: h264,01234567890x480, 25.00 tb(r)\r\n",
         {"", "", "", "", "1234567890x480", "h264", " 25.00 tb(r)", "", "", ""}},
        {"eleven digits after the x", "  Stream #0.0: Video: h264, 4x12345678901, 25.00 tb(r)\r\n",
         {"", "", "", "", "4x1234567890", "h264", " 25.00 tb(r)", "", "", ""}},
        {"a video line of five fields with its bitrate",
         "  Stream #0.0: Video: h264, yuv420p, 1280x720, 2000 kb/s, 29.97 tb(r)\r\n",
         {"", "", "2000", "", "1280x720", "h264", " 29.97 tb(r)", "", "", ""}},
        {"a frame rate field with more commas keeps them",
         "  Video: a, b, c, d, e, f\r\n",
         {"", "", "", "", "", "a", " e, f", "", "", ""}},
        {"an audio line ending after the channels",
         "  Stream #0.1: Audio: mp3, 44100 Hz, stereo\r\n",
         {"", "", "", "", "", "", "", "mp3", " 44100 Hz", ""}},
        {"an audio line without commas", "  Stream #0.1: Audio: pcm\r\n",
         {"", "", "", "", "", "", "", "", "", ""}},
        {"an unterminated line is not read yet, but the duration is",
         "Input #0, avi, from 'x':\r\n  Duration: 00:02:00.00, start: 0.0, bitrate: 500 kb/s",
         {"00:02:00.00", "", "", "", "", "", "", "", "", ""}},
        {"nothing is read before the first line end",
         "  Duration: 00:02:00.00, start: 0.0, bitrate: 500 kb/s",
         {"", "", "", "", "", "", "", "", "", ""}},
        {"lines ended by LF alone are no lines",
         "  Duration: 00:00:03.00, bitrate: 1001 kb/s\n  Stream #0:1: Audio: aac, 44100 Hz, stereo, fltp\n",
         {"00:00:03.00", "", "", "", "", "", "", "", "", ""}},
        {"an unknown duration and bitrate",
         "  Duration: N/A, bitrate: N/A\r\n",
         {"N/A", "", "", "", "", "", "", "", "", ""}},
        {"a length of a hundred hours or more", "  Duration: 123:04:05.06, start: 0.0, bitrate: 5 kb/s\r\n",
         {"123:04:05.06", "5", "", "", "", "", "", "", "", ""}},
        {"a length at the end of the output", "x\r\n  Duration: 00:00:00.90",
         {"00:00:00.90", "", "", "", "", "", "", "", "", ""}},
        {"no media", "clip.txt: Invalid data found when processing input\r\n",
         {"", "", "", "", "", "", "", "", "", ""}},
    };
    // Each case gets its own fresh results, so no field leaks from one case into the next.
    for (const Case& c : cases)
        EXPECT_EQ(probeFields(parsedInOne(c.output)), c.expected) << c.name;
}

TEST(ProbeParser, OutputSplitAnywhereGivesTheSameResults)
{
    const std::vector<std::string> whole = probeFields(parsedInOne(kClassicOutput));
    // A cut of 0 feeds an empty prefix, and a cut of the full size feeds the whole output twice;
    // ASSERT stops at the first split that fails.
    for (qsizetype cut = 0; cut <= kClassicOutput.size(); ++cut)
        ASSERT_EQ(probeFields(parsedInPieces(kClassicOutput, {cut})), whole) << "split at " << cut;

    QList<qsizetype> everyByte;
    // Cuts from 1 to size-1 make the parser rerun after every single added byte.
    for (qsizetype cut = 1; cut < kClassicOutput.size(); ++cut)
        everyByte.append(cut);
    EXPECT_EQ(probeFields(parsedInPieces(kClassicOutput, everyByte)), whole);
}

TEST(TimeText, ClockTextsAndSeconds)
{
    // Hours do not wrap at 24 and grow past two digits: 360000 seconds gives 100:00:00.
    EXPECT_EQ(SecondsToTime(0), "00:00:00");
    EXPECT_EQ(SecondsToTime(3661), "01:01:01");
    EXPECT_EQ(SecondsToTime(86399), "23:59:59");
    EXPECT_EQ(SecondsToTime(360000), "100:00:00");

    struct Case {
        const char* text;
        int seconds;
    };
    // TimeToSeconds reads fixed two-digit positions without checking separators: 01/02/03 gives
    // 1*3600+2*60+3 = 3723. A fraction is dropped, and any text it cannot read, including a
    // one-digit hour, gives 0.
    const Case cases[] = {
        {"00:01:30", 90}, {"01:01:01", 3661}, {"99:59:59", 359999}, {"01/02/03", 3723}, {"00:00:05.75", 5},
        {"", 0},          {"N/A, sta", 0},    {"1:02:03", 0},       {"ab:cd:ef", 0},    {"00:00", 0},
        {"00:0/:00", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeToSeconds(c.text), c.seconds) << c.text;
    // The round trip holds for these values, all below 24 hours.
    for (int s : {0, 59, 60, 3599, 3600, 86399})
        EXPECT_EQ(TimeToSeconds(SecondsToTime(s)), s);
}

// Exact times: clock texts with a fraction of a second, as the encoder
// describes a length and as a cut is written, to the millisecond and back.
TEST(TimeText, ClockTextsInMilliseconds)
{
    // One to three parts are accepted, with the first part unbounded (90 alone is 90000). A later
    // part must be below 60. A fraction of one to three digits is scaled to milliseconds (.5 gives
    // 500, .001 gives 1). Signs, blanks, empty parts and four-digit fractions give nullopt.
    const struct {
        const char* text;
        std::optional<qint64> ms;
    } rows[] = {
        {"0", 0},
        {"59", 59000},
        {"90", 90000},
        {"1:30", 90000},
        {"01:00:00", 3600000},
        {"100:00:00", 360000000},
        {"0:59", 59000},
        {"00:01:30.50", 90500},
        {"00:00:05.96", 5960},
        {"00:00:00.90", 900},
        {"1:30.25", 90250},
        {"90.5", 90500},
        {"10.250", 10250},
        {"0.001", 1},
        {"1:60", std::nullopt},
        {"1:00:60", std::nullopt},
        {"", std::nullopt},
        {":30", std::nullopt},
        {"1:2:3:4", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5s", std::nullopt},
        {"5.", std::nullopt},
        {".5", std::nullopt},
        {"5.1234", std::nullopt},
        {"5.-1", std::nullopt},
        {"5.1.2", std::nullopt},
        {"N/A", std::nullopt},
        {"N/A, bit", std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ClockMilliseconds(row.text), row.ms) << row.text;

    // Whole seconds are written without a fraction; otherwise three fraction digits are written.
    // Each pair is checked both ways.
    const std::pair<qint64, const char*> clocks[] = {
        {0, "00:00:00"},         {999, "00:00:00.999"}, {1000, "00:00:01"},         {10250, "00:00:10.250"},
        {3661001, "01:01:01.001"}, {5960, "00:00:05.960"}, {360000000, "100:00:00"},
    };
    for (const auto& [ms, text] : clocks) {
        EXPECT_EQ(MillisecondsToClock(ms), text) << ms;
        EXPECT_EQ(ClockMilliseconds(text), ms) << text;
    }
}

// What the window shows: the nearest second, a length of less than one as one.
TEST(TimeText, ShownTimesAndLengths)
{
    // Both functions round half up (499 gives 0 seconds, 500 gives 1), and 90490 rounds to 90
    // seconds, 00:01:30. ShownLength differs only in turning any nonzero length under half a
    // second, such as 1, into one second.
    const struct {
        qint64 ms;
        const char* time;
        const char* length;
    } rows[] = {
        {0, "00:00:00", "00:00:00"},       {1, "00:00:00", "00:00:01"},       {499, "00:00:00", "00:00:01"},
        {500, "00:00:01", "00:00:01"},     {900, "00:00:01", "00:00:01"},     {1499, "00:00:01", "00:00:01"},
        {1500, "00:00:02", "00:00:02"},    {5960, "00:00:06", "00:00:06"},    {90490, "00:01:30", "00:01:30"},
        {3725000, "01:02:05", "01:02:05"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ShownTime(row.ms), row.time) << row.ms;
        EXPECT_EQ(ShownLength(row.ms), row.length) << row.ms;
    }
}

} // namespace
