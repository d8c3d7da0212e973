/*
 * Checks, through GoogleTest, how a job's chosen profile slot, size, quality and channel items
 * become the encoder's command line and its planned output bitrate. Each case builds a JobSetup
 * and applies a chain of choices to it through a lambda. It then passes job.settings(), with
 * example source facts, to one of the single argument functions, to PlannedOutputBitrate or
 * planOutputBitrate, or to PrepareJob, whose record EncoderCommandLine turns into the whole line.
 * Pieces are compared as exact strings, leading and trailing blanks included. Slot ranges are
 * probed by renumbering one setup across each edge, and source facts that are no numbers must
 * raise AppError.
 */
#include "JobSetup.h"

#include "conversion/ArgumentPieces.h"
#include "conversion/EncoderCommandLine.h"
#include "conversion/JobPreparation.h"
#include "conversion/PlannedBitrate.h"
#include "platform/AppError.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

using namespace ListText;

// The encoder path handed to PrepareJob. Its folder name holds a blank, so the line must quote it.
const QString Encoder = QStringLiteral("/opt/Video Converter/register.dat");
// The quoted form of Encoder that opens every expected line.
const QString E = QStringLiteral("\"/opt/Video Converter/register.dat\"");

// One row of the command line examples: the choices to apply, the cut of the file, the source, and
// the line and duration the prepared job must carry.
struct Example {
    const char* name;
    std::function<void(JobSetup&)> setup;
    // Probed length, begin and end, in milliseconds, as StartAndLengthPieces reads them.
    FileTimes times;
    QString sourcePath;
    QString quotedSource;
    // The expected line, with OPTS and OUT standing for the profile's options
    // and the output path.
    QString expected;
    // Whole files expect the probed length, 90000. The cut {90000, 10250, 40500} expects its end
    // minus its begin: 40500 - 10250 = 30250.
    qint64 durationMs;
};

// A file of 90 seconds, whole.
constexpr FileTimes Uncut{90000, 0, 90000};

// The documented examples, each as the exact command line it produces. A
// file converted whole is given no length: the encoder takes all of it.
TEST(EncoderCommandLine, Examples)
{
    // A source path with no blank stays unquoted in the expected line.
    const QString in = "/media/clip.avi";
    const Example examples[] = {
        {"general video, slot 2",
         [](JobSetup& j) { j.select(2).size("320x240").video(Normal).audio(Normal).channel(Stereo); }, Uncut, in,
         in,
         E + " -ss 00:00:00 -y  -i " + in
             + " -b 799000 -ab 128000 -ac 2 -aspect 1.3333 -s 320x240  -ar 44100 OPTS -sn OUT",
         90000},
        {"device slot with video, an iPod",
         [](JobSetup& j) { j.select(27).size("320x240").video(HigherQuality).audio(Normal).channel(Stereo); },
         Uncut, in, in,
         E + " -ss 00:00:00 -y  -i " + in
             + " -b 768000 -ab 128000 -ac 2 -aspect 1.3333 -s 320x240  -ar 44100 OPTS -sn OUT",
         90000},
        {"audio only, slot 17", [](JobSetup& j) { j.select(17).audio(Normal).channel(Stereo); }, Uncut, in, in,
         E + " -ss 00:00:00 -y  -i " + in + " -ab 128000 -ac 2  -ar 44100 OPTS -sn OUT", 90000},
        {"Video CD, PAL", [](JobSetup& j) { j.select(112).size(Pal).channel(Stereo); }, Uncut, in, in,
         E + " -ss 00:00:00 -y  -i " + in + " -ac 2  -target pal-vcd  -sn OUT", 90000},
        {"3GPP, slot 8",
         [](JobSetup& j) { j.select(8).size("320x240").video(Normal).audio(HigherQuality).channel(Stereo); },
         Uncut, in, in,
         E + " -ss 00:00:00 -y  -i " + in
             + " -b 491000 -ab 12200 -ac 1  -aspect 1.3333 -s 320x240  -ar 8000 OPTS -sn OUT",
         90000},
        {"an item cut to the millisecond, from a path with a blank",
         [](JobSetup& j) { j.select(2).size("320x240").video(Normal).audio(Normal).channel(Mono); },
         {90000, 10250, 40500}, "/media/my clip.avi", "\"/media/my clip.avi\"",
         E + " -ss 00:00:10.250 -y  -i \"/media/my clip.avi\""
             + " -b 799000 -ab 128000 -ac 1 -aspect 1.3333 -t 00:00:30.250 -s 320x240  -ar 44100 OPTS -sn OUT",
         30250},
    };
    // Each example gets its own session and job, so no output folder or choice carries over from
    // one row to the next.
    for (const Example& example : examples) {
        SCOPED_TRACE(example.name);
        // The session supplies the paths, under which the "out" folder is named.
        TestSession session;
        JobSetup job;
        example.setup(job);
        // The facts are built for this row's path, so the record's input_file can be checked
        // against it.
        const SourceFacts info = exampleFacts(example.sourcePath);
        // Arguments: the settings; the source as facts, cut and base name "clip"; an output folder
        // given without a trailing slash; and the encoder with its working folder.
        const PreparedJob prepared = PrepareJob(job.settings(), {info, example.times, "clip"}, session.path("out"),
                                                {Encoder, "/opt/Video Converter/"});
        const JobRecord& r = prepared.record;
        // The output folder comes back with a trailing slash added to the given "out".
        EXPECT_EQ(prepared.outputFolder, session.path("out/"));
        // The output file is that folder plus the base name plus the extension of the selected
        // profile.
        EXPECT_EQ(r.output_file, session.path("out/clip") + job.profile.OutputExtension());
        EXPECT_EQ(r.input_file, example.sourcePath);
        EXPECT_EQ(r.work_dir, "/opt/Video Converter/");
        EXPECT_EQ(r.duration_ms, example.durationMs);
        QString expected = example.expected;
        // The Video CD example has no OPTS marker, because its "-target" line carries no profile
        // options; for every other slot the marker becomes the profile's own options.
        expected.replace("OPTS", job.profile.slot == 112 ? "" : job.profile.ProfileOptions);
        // OUT is only known after preparation, as it depends on the session's folder and the
        // profile's extension.
        expected.replace("OUT", r.output_file);
        // Comparing std::string values lets a failure print both lines in full.
        EXPECT_EQ(EncoderCommandLine(r).toStdString(), expected.toStdString());
    }
}

// The expected text of each single piece for one set of choices. An empty string means the piece
// is left out of the line.
struct PieceCase {
    const char* name;
    std::function<void(JobSetup&)> setup;
    QString size, aspect, video, audio, sampleRate, channels;
};

// The rules of the single pieces, over the cases where they part ways.
TEST(EncoderCommandLine, ArgumentPieces)
{
    // The aspect follows the size piece's width over height, to four places: 1280x720 gives
    // 1.7778, 176x144 gives 1.2222 and 96x74 gives 1.2973.
    const PieceCase cases[] = {
        {"source items of a general format",
         [](JobSetup& j) { j.select(104).size(OriginalSize).video(OriginalVideo).audio(OriginalAudio); },
         " -s 640x480", " -aspect 1.3333", " -b 1072000", " -ab 96000", " -ar 44100 ", " -ac 2"},
        // An item means what it says: the last size of the first pages is the
        // source's own and says so, also in an .mp4 list; "Lower Quality" is
        // the lowest quality, not the source's.
        {"the last size of an .mp4 list below 15 is the source's own",
         [](JobSetup& j) { j.select(5).size(OriginalSize).video(Normal).audio(Normal); }, " -s 640x480",
         " -aspect 1.3333", " -b 1598000", " -ab 128000", " -ar 44100 ", " -ac 2"},
        {"the .mp4 list's other sizes stay sizes",
         [](JobSetup& j) { j.select(5).size("640x480").video(Normal).audio(Normal); }, " -s 640x480",
         " -aspect 1.3333", " -b 1598000", " -ab 128000", " -ar 44100 ", " -ac 2"},
        {"Lower Quality of an .mp4 general profile is its lowest quality",
         [](JobSetup& j) { j.select(118).size("1280x720").video(LowerQuality).audio(HigherQuality); },
         " -s 1280x720", " -aspect 1.7778", " -b 576000", " -ab 320000", " -ar 48000 ", " -ac 2"},
        // The source's quality at a sixth of its pixels: 1072 x 57600 / 307200.
        {"a device profile offers the source video item",
         [](JobSetup& j) { j.select(27).size("320x180(16:9)").video(OriginalVideo).audio(HighQuality); },
         " -s 320x180", " -aspect 1.7778", " -b 201000", " -ab 192000", " -ar 44100 ", " -ac 2"},
        {"Lower Quality of an audio profile below 27 is its lowest quality",
         [](JobSetup& j) { j.select(17).audio(LowerQuality).channel(Mono); }, "", "", "", " -ab 32000",
         " -ar 22050 ", " -ac 1"},
        {"the source audio item of an audio profile above 27",
         [](JobSetup& j) { j.select(33).audio(OriginalAudio); }, "", "", "", " -ab 96000", " -ar 44100 ", " -ac 2"},
        {".3gp ignores the channel choice and takes AMR rates",
         [](JobSetup& j) { j.select(68).size("176x144").video(Normal).audio(LowerQuality).channel(Stereo); },
         " -s 176x144", " -aspect 1.2222", " -b 192000", " -ab 4750", " -ar 8000 ", " -ac 1 "},
        {".3gp with the source audio item takes the best AMR rate",
         [](JobSetup& j) { j.select(8).size("176x144").video(HigherQuality).audio(OriginalAudio); }, " -s 176x144",
         " -aspect 1.2222", " -b 816000", " -ab 12200", " -ar 8000 ", " -ac 1 "},
        {"a small .3gp frame keeps its planned video part",
         [](JobSetup& j) { j.select(8).size("128x96").video(LowerQuality).audio(HigherQuality); }, " -s 128x96",
         " -aspect 1.3333", " -b 145000", " -ab 12200", " -ar 8000 ", " -ac 1 "},
        // ".3gp" subtracts the full audio quality rate from a plan that holds
        // only the AMR rate: here 308 + 12 - 320 leaves nothing, and the
        // planned video part stands in; one kbit/s more is a rate of its own.
        {"a .3gp plan that leaves a video rate of exactly 0",
         [](JobSetup& j) { j.select(8).sizes({"96x74", "x"}, "96x74").video(HighQuality).audio(HigherQuality); },
         " -s 96x74", " -aspect 1.2973", " -b 308000", " -ab 12200", " -ar 8000 ", " -ac 1 "},
        {"a .3gp plan that leaves a video rate of 1",
         [](JobSetup& j) { j.select(8).sizes({"96x145", "x"}, "96x145").video(LowQuality).audio(HigherQuality); },
         " -s 96x145", " -aspect 0.6621", " -b 1000", " -ab 12200", " -ar 8000 ", " -ac 1 "},
        {".3g2 is no AMR format", [](JobSetup& j) { j.select(69).size("176x144").video(Normal).audio(Normal); },
         " -s 176x144", " -aspect 1.2222", " -b 128000", " -ab 128000", " -ar 44100 ", " -ac 2"},
        {"DVD, NTSC", [](JobSetup& j) { j.select(114).size(Ntsc).channel(Mono); }, "", "", "", "", "", " -ac 1"},
    };
    // Every case starts from a fresh JobSetup, while the source facts are the same example for all
    // of them.
    for (const PieceCase& c : cases) {
        SCOPED_TRACE(c.name);
        JobSetup job;
        c.setup(job);
        const JobSettings s = job.settings();
        const SourceFacts info = exampleFacts();
        // The size and audio pieces are computed first and kept, because the aspect piece is
        // derived from the size text and the sample rate from the audio text.
        const QString size = sizeArgument(s, info);
        const QString audio = audioBitrateArgument(s, info);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(aspectArgument(s, size), c.aspect);
        EXPECT_EQ(videoBitrateArgument(s, info), c.video);
        EXPECT_EQ(audio, c.audio);
        EXPECT_EQ(sampleRateArgument(s, audio), c.sampleRate);
        // The .3gp rows expect " -ac 1 " with a trailing blank, while the other rows expect none,
        // so the channel piece's exact text differs by format.
        EXPECT_EQ(channelsArgument(s), c.channels);
    }
    // The disc target pairs the slot with the chosen standard: slot 114 with Ntsc gives ntsc-dvd,
    // and slot 113 with Pal gives pal-svcd.
    JobSetup dvd;
    dvd.select(114).size(Ntsc);
    EXPECT_EQ(profileArguments(dvd.settings()), " -target ntsc-dvd ");
    JobSetup svcd;
    svcd.select(113).size(Pal);
    EXPECT_EQ(profileArguments(svcd.settings()), " -target pal-svcd ");
}

// The part of a file to convert, to the millisecond. A part that reaches the
// file's end is given no length, so nothing of the end is lost however the
// probed length was rounded; a file of unknown length (0) likewise.
TEST(EncoderCommandLine, StartAndLengthPieces)
{
    // Each row holds a probed length, a begin and an end in milliseconds, and the start and length
    // pieces they must give.
    const struct {
        const char* what;
        FileTimes times;
        const char* start;
        const char* length;
    } rows[] = {
        {"whole", Uncut, " -ss 00:00:00", ""},
        {"whole seconds", {90000, 10000, 40000}, " -ss 00:00:10", " -t 00:00:30"},
        {"milliseconds", {90000, 10250, 40500}, " -ss 00:00:10.250", " -t 00:00:30.250"},
        {"a begin alone runs to the end", {5000000, 3661001, 5000000}, " -ss 01:01:01.001", ""},
        {"an end past the probed length", {5960, 0, 5961}, " -ss 00:00:00", ""},
        {"an end a millisecond before it", {5960, 0, 5959}, " -ss 00:00:00", " -t 00:00:05.959"},
        {"a clip under a second", {900, 0, 900}, " -ss 00:00:00", ""},
        {"a cut of a clip under a second", {900, 100, 800}, " -ss 00:00:00.100", " -t 00:00:00.700"},
        {"unknown length", {0, 0, 0}, " -ss 00:00:00", ""},
        {"unknown length with an end", {0, 2000, 5000}, " -ss 00:00:02", " -t 00:00:03"},
        {"unknown length with a begin alone", {0, 10000, 0}, " -ss 00:00:10", ""},
    };
    // The row's label is streamed into each failure message, so a failing row can be told apart
    // without a scoped trace.
    for (const auto& row : rows) {
        EXPECT_EQ(startArgument(row.times), row.start) << row.what;
        EXPECT_EQ(lengthArgument(row.times), row.length) << row.what;
    }
}

// Each slot range of the rules, tried at its edges: one profile's data and
// selections under the slot numbers on both sides of every edge. Some of these
// numbers belong to no profile (26, 101, 117, 124); the ranges are over
// numbers all the same.
TEST(EncoderCommandLine, SlotRangeEdges)
{
    // One slot number and the text the rule must yield under it.
    struct Edge {
        int slot;
        QString result;
    };
    // A rule sets up a job once through data, and then reads one value per slot through result.
    struct Rule {
        const char* name;
        std::function<void(JobSetup&)> data;
        std::function<QString(const JobSettings&)> result;
        std::vector<Edge> edges;
    };
    // Every rule reads the same facts, captured by reference in the lambdas below.
    const SourceFacts info = exampleFacts();
    // The planned bitrate is turned into text, so all rules compare plain strings.
    const auto planned = [&info](const JobSettings& s) { return QString::number(PlannedOutputBitrate(s, info)); };
    const auto avi320 = [](JobSetup& j) { j.select(2).size("320x240").video(Normal).audio(Normal); };
    const auto mp3Source = [](JobSetup& j) { j.select(17).audio(OriginalAudio); };
    // 240 lines at 3.33 give 799.2, that is 799, and 799 + 128 = 927. Slot 118 and slot 121 plan
    // 490 with the same choices, and slots 120 and 123 plan 1628.
    const Rule rules[] = {
        // 240 lines x 3.33 + 128 in general slots, the profile's 1024 + 128 in
        // device slots, the pairs' own height factors, the disc targets' own
        // rates.
        {"planned output bitrate", avi320, planned,
         {{1, "927"},    {15, "927"},   {16, "1152"},  {100, "1152"}, {101, "927"},  {111, "927"},
          {112, "1393"}, {113, "2264"}, {114, "6448"}, {115, "927"},  {117, "927"},  {118, "490"},
          {119, "927"},  {120, "1628"}, {121, "490"},  {122, "927"},  {123, "1628"}, {124, "927"},
          {131, "927"}}},
        // The source audio item is the source's 96 in every slot.
        {"audio part of the planned output bitrate", mp3Source, planned,
         {{1, "96"}, {26, "96"}, {27, "96"}, {101, "96"}, {102, "96"}, {131, "96"}}},
        {"audio piece", mp3Source,
         [&info](const JobSettings& s) { return audioBitrateArgument(s, info); },
         {{1, " -ab 96000"}, {26, " -ab 96000"}, {27, " -ab 96000"}, {101, " -ab 96000"}, {102, " -ab 96000"}}},
        {"video piece", avi320,
         [&info](const JobSettings& s) { return videoBitrateArgument(s, info); },
         {{1, " -b 799000"},
          {14, " -b 799000"},
          {15, " -b 1024000"},
          {101, " -b 1024000"},
          {102, " -b 799000"},
          {131, " -b 799000"}}},
        // A frame size item is that size in every slot.
        {"size piece", [](JobSetup& j) { j.select(4).size("720x480"); },
         [&info](const JobSettings& s) { return sizeArgument(s, info); },
         {{1, " -s 720x480"}, {14, " -s 720x480"}, {15, " -s 720x480"}, {131, " -s 720x480"}}},
        {"the disc targets' missing pieces", avi320,
         [&info](const JobSettings& s) {
             // The size text feeds the aspect and the audio text feeds the sample rate, as in the
             // ArgumentPieces loop.
             const QString size = sizeArgument(s, info);
             const QString audio = audioBitrateArgument(s, info);
             // The pieces are joined with '|', so a piece left out shows as an empty field: "|||||
             // -ac 2" means a disc target keeps only the channel piece.
             return QStringList({size, aspectArgument(s, size), videoBitrateArgument(s, info), audio,
                                 sampleRateArgument(s, audio), channelsArgument(s)})
                 .join('|');
         },
         {{111, " -s 320x240| -aspect 1.3333| -b 799000| -ab 128000| -ar 44100 | -ac 2"},
          {112, "||||| -ac 2"},
          {114, "||||| -ac 2"},
          {115, " -s 320x240| -aspect 1.3333| -b 799000| -ab 128000| -ar 44100 | -ac 2"}}},
    };
    // The job is set up once per rule, so every edge shares the same selections and only the slot
    // number changes.
    for (const Rule& rule : rules) {
        JobSetup job;
        rule.data(job);
        for (const Edge& edge : rule.edges) {
            // Each renumber replaces the previous edge's slot on the same job, so the edges are
            // tried one after another on one setup.
            job.renumber(edge.slot);
            // Rule name and slot go into the message, as one rule covers many slots.
            EXPECT_EQ(rule.result(job.settings()), edge.result) << rule.name << ", slot " << edge.slot;
        }
    }
}

// The audio text is passed in directly, without computing it from a selection. Above 192000 bit/s
// the rate is 48000, above 64000 it is 44100, at or below 64000 it is 22050, and no audio piece
// gives no rate.
TEST(EncoderCommandLine, SampleRateFollowsTheAudioRate)
{
    // Slot 17 is the audio-only slot used in the other tests.
    JobSetup job;
    job.select(17);
    const std::pair<const char*, const char*> cases[] = {
        {" -ab 320000", " -ar 48000 "}, {" -ab 192001", " -ar 48000 "}, {" -ab 192000", " -ar 44100 "},
        {" -ab 64001", " -ar 44100 "},  {" -ab 64000", " -ar 22050 "},  {"", ""},
    };
    for (const auto& [audio, rate] : cases)
        EXPECT_EQ(sampleRateArgument(job.settings(), audio), rate) << audio;
}

// Planned output bitrates in kbit/s, video and audio added together.
TEST(PlannedOutputBitrate, Table)
{
    struct Case {
        const char* name;
        std::function<void(JobSetup&)> setup;
        int expected;
    };
    // Slot 8's 811 is the same 799 of video plus the AMR rate 12, not the 320 of the chosen audio
    // quality.
    const Case cases[] = {
        {"slot 2: 240 x 3.33 + 128", [](JobSetup& j) { j.select(2).size("320x240").video(Normal).audio(Normal); },
         927},
        {"slot 8: the AMR rate counts", [](JobSetup& j) { j.select(8).size("320x240").video(Normal).audio(HigherQuality); },
         811},
        // The sector rate of a Video CD; the rates "-target" sets for the others.
        {"Video CD", [](JobSetup& j) { j.select(112); }, 1393},
        {"Super Video CD", [](JobSetup& j) { j.select(113); }, 2040 + 224},
        {"DVD", [](JobSetup& j) { j.select(114); }, 6000 + 448},
        {"device: the profile's bitrate", [](JobSetup& j) { j.select(27).video(HigherQuality).audio(Normal); },
         768 + 128},
        {"device: the source video", [](JobSetup& j) { j.select(27).video(OriginalVideo).audio(Normal); },
         1072 + 128},
        {"general: source video and audio", [](JobSetup& j) { j.select(104).video(OriginalVideo).audio(OriginalAudio); },
         1072 + 96},
        {"general: the source height", [](JobSetup& j) { j.select(104).size(OriginalSize).video(Normal).audio(Normal); },
         1598 + 128},
        {"the source audio item above 101",
         [](JobSetup& j) { j.select(104).size("320x240").video(Normal).audio(OriginalAudio); }, 799 + 96},
        {"MP4 Mini", [](JobSetup& j) { j.select(118).size("640x480").video(HigherQuality).audio(Normal); },
         1598 + 128},
        {"MP4 Excellent", [](JobSetup& j) { j.select(120).size("640x480").video(HigherQuality).audio(Normal); },
         4997 + 128},
        {"H.264 Normal", [](JobSetup& j) { j.select(122).size("640x480").video(LowQuality).audio(LowQuality); },
         1022 + 64},
        {".mp4 last audio item is a quality", [](JobSetup& j) { j.select(119).size("640x480").video(Normal).audio(LowerQuality); },
         1598 + 32},
        {"audio only", [](JobSetup& j) { j.select(17).audio(HigherQuality); }, 320},
        {"AAC counts no video", [](JobSetup& j) { j.select(15).audio(HighQuality); }, 192},
        {".wav audio counts 1500", [](JobSetup& j) { j.select(20).audio(LowerQuality); }, 1500},
    };
    // Each case uses a fresh job and the default example facts, and names itself in the failure
    // message.
    for (const Case& c : cases) {
        JobSetup job;
        c.setup(job);
        EXPECT_EQ(PlannedOutputBitrate(job.settings(), exampleFacts()), c.expected) << c.name;
    }
}

// "The Original Video Quliay" keeps the source's quality: its rate scaled to
// the pixels a second the job writes, within what the container takes. The
// command and the estimate agree.
TEST(PlannedOutputBitrate, TheSourcesQualityIsScaledToTheOutput)
{
    // A case overrides three source facts, the frame size, the frame rate text and the video rate,
    // and gives the video part it must plan.
    struct Case {
        const char* what;
        std::function<void(JobSetup&)> setup;
        QString frameSize, frameRate, videoRate;
        int expected;
    };
    // Builds a setup for slot 1 with the given frame size and the source's video quality.
    const auto asf = [](const QString& size) {
        return [size](JobSetup& j) { j.select(1).size(size).video(OriginalVideo).audio(Normal); };
    };
    // Slot 6 with the source's video quality at 640x480, used for the container ceiling rows.
    const auto rm = [](JobSetup& j) { j.select(6).size("640x480").video(OriginalVideo).audio(Normal); };
    const QString hd = "1280x720";
    // A frame rate text as the facts carry it.
    const QString pal = " 25.00 tb(r)";
    // 47700 x (320 x 240) / (1280 x 720) = 47700 / 12 = 3975. The device row at 60 frames halves
    // that to 1987.5, which plans 1988. 640x480 from a 320x240 source at 1000 gives four times the
    // pixels, 4000.
    const Case cases[] = {
        {"a twelfth of the pixels", asf("320x240"), hd, pal, "47700", 3975},
        {"the source's own frame", asf(OriginalSize), hd, pal, "47700", 47700},
        {"the source's frame rate is kept", asf("320x240"), hd, " 50 tb(r)", "47700", 3975},
        {"a device's cap halves 60 frames a second",
         [](JobSetup& j) { j.select(27).size("320x240").video(OriginalVideo).audio(Normal); }, hd, " 60 tb(r)",
         "47700", 1988},
        {"a source below the cap keeps its rate",
         [](JobSetup& j) { j.select(27).size("320x240").video(OriginalVideo).audio(Normal); }, hd, " 29.97 tb(r)",
         "47700", 3975},
        {"a frame rate not known", asf("320x240"), hd, "", "47700", 3975},
        {"a larger frame", asf("640x480"), "320x240", pal, "1000", 4000},
        {"RealVideo within its container", rm, hd, pal, "47700", 6000},
        {"RealVideo at its ceiling", rm, hd, pal, "18000", 6000},
        {"RealVideo just above it", rm, hd, pal, "18003", 6000},
        {"RealVideo just below it", rm, hd, pal, "17997", 5999},
        {"a device profile", [](JobSetup& j) { j.select(27).size("320x240").video(OriginalVideo).audio(Normal); },
         hd, pal, "47700", 3975},
    };
    // Each case starts from the default facts and changes only the three fields it names.
    for (const Case& c : cases) {
        JobSetup job;
        c.setup(job);
        SourceFacts info = exampleFacts();
        info.FrameSize = c.frameSize;
        info.FrameRate = c.frameRate;
        info.VideoBitrate = c.videoRate;
        // The estimate's video part and the "-b" piece must agree: the piece is the planned kbit/s
        // followed by "000".
        EXPECT_EQ(planOutputBitrate(job.settings(), info).video, c.expected) << c.what;
        EXPECT_EQ(videoBitrateArgument(job.settings(), info), " -b " + QString::number(c.expected) + "000")
            << c.what;
    }
}

// One job on slot 104 is reused across these checks, and each check changes its selections before
// reading.
TEST(PlannedOutputBitrate, SizeTextsAndFacts)
{
    JobSetup job;
    job.select(104).video(Normal).audio(Normal);
    struct SizeCase {
        QStringList items;
        int index;
        int expected;
    };
    // 576 lines at 3.33 give 1918.08, so 1918. A height that cannot be read plans no video and
    // leaves only the 128 of audio.
    const SizeCase sizes[] = {
        {{"720x576(PAL)", "x"}, 0, 1918 + 128}, // the remark is no part of the height
        {{"1x2x3", "x"}, 0, 128},               // a height that is no plain number plans no video
        {{"320x240 ", "x"}, 0, 128},            // a trailing blank counts
        {{"PAL", "x"}, 0, 128},                 // no "x" at all
    };
    for (const SizeCase& c : sizes) {
        // The item list and the selected item are set together. Each list ends in an "x" item, and
        // the first entry is the one chosen.
        job.sizes(c.items, c.items[c.index]);
        EXPECT_EQ(PlannedOutputBitrate(job.settings(), exampleFacts()), c.expected) << c.items[0].toStdString();
    }

    // Halves round up, whether the height comes from the size entry or from
    // the source: 10 lines at 6.25 kbit/s plan 62.5, that is 63.
    job.select(104).sizes({"16x10", "x"}, "16x10").video(HigherQuality).audio(Normal);
    // The setup is reselected here, so the size list from the loop above is replaced.
    EXPECT_EQ(PlannedOutputBitrate(job.settings(), exampleFacts()), 63 + 128);
    SourceFacts tiny = exampleFacts();
    // The same 10 lines, now read from the source frame through the OriginalSize item, must round
    // the same way.
    tiny.FrameSize = "16x10";
    job.select(104).size(OriginalSize).video(HigherQuality).audio(Normal);
    EXPECT_EQ(PlannedOutputBitrate(job.settings(), tiny), 63 + 128);

    // Facts read as numbers that are none are errors, before anything runs.
    SourceFacts info = exampleFacts();
    // A frame size whose height carries a trailing letter is read only when the size item is the
    // source's own.
    info.FrameSize = "640x480i";
    job.select(104).size(OriginalSize);
    EXPECT_THROW(PlannedOutputBitrate(job.settings(), info), AppError);
    info = exampleFacts();
    // A video rate that is no number is read only under the source's video item, so the video
    // choice is switched before the check.
    info.VideoBitrate = "N/A";
    job.video(OriginalVideo);
    EXPECT_THROW(PlannedOutputBitrate(job.settings(), info), AppError);
    TestSession session;
    // PrepareJob throws on the same facts, with an empty cut and empty encoder paths, before any
    // command is built.
    EXPECT_THROW(PrepareJob(job.settings(), {info, FileTimes{}, "clip"}, session.path("out"), {}), AppError);
}

} // namespace
