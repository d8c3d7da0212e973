/*
 * Checks the two functions behind the output check, with no process run. planOutput reads a
 * command split into words, together with optional SourceFacts, and decides which streams, what
 * length and what refusal to expect. outputFault compares such a plan with a WrittenOutput and
 * gives one message or none. The source facts are built by hand from one phone video and variants
 * of it that lack a stream.
 */
#include "encoder/OutputCheck.h"
#include "encoder/OutputPlan.h"

#include "CommandWordsOf.h"

#include <gtest/gtest.h>

namespace {

// A phone video of 5.967 s at 30 fps whose sound lasts 5.96 s.
SourceFacts phoneVideo()
{
    SourceFacts facts;
    // The demuxer's name for the MP4 family, as the written outputs below also use.
    facts.format = "mov,mp4,m4a,3gp,3g2,mj2";
    facts.picture = SourceFacts::Picture{640, 360, 1, 0, 30};
    // Each stream is recorded as present together with its length in seconds. The video runs
    // longer than the sound.
    facts.video = {true, 5.967};
    facts.audio = {true, 5.96};
    return facts;
}

SourceFacts withoutVideo()
{
    SourceFacts facts = phoneVideo();
    // Removing both the picture and the video facts leaves a source whose only stream is sound.
    facts.picture.reset();
    facts.video = {};
    return facts;
}

SourceFacts withoutAudio()
{
    SourceFacts facts = phoneVideo();
    facts.audio = {};
    return facts;
}

// The streams, the length and the refusal planned from the command and its
// input, as the program's command lines ask.
TEST(OutputPlan, FollowsTheCommandAndTheInput)
{
    // refusal defaults to null, so the cases that expect no refusal can leave it out.
    struct Case {
        std::string command;
        std::optional<SourceFacts> source;
        bool video;
        bool audio;
        std::optional<double> seconds;
        const char* refusal = nullptr;
    };
    // Leading and trailing spaces let the string join the words on either side of it.
    const std::string avi = " -r 25 -b 799000 -ab 128000 -ac 2 -s 320x240 -ar 44100 -f avi -vcodec mpeg4 -acodec libmp3lame -sn ";
    SourceFacts unknownSound = phoneVideo();
    // With the sound's length unknown, the cases expect no planned length even though the video's
    // length is known.
    unknownSound.audio.seconds.reset();
    // Worked lengths: "-ss 4.5 -t 5" gives min(5, 5.967 - 4.5) = 1.467. "-ss 1" after the input
    // gives 5.967 - 1 = 4.967. With both streams kept, the longer video length 5.967 wins, while
    // sound alone gives 5.96. "-to", a second input with "-shortest", and "-map" leave the length
    // unknown, and with no source facts nothing at all is planned.
    const Case cases[] = {
        {"-ss 00:00:00 -y -i in.mp4 -t 00:00:05" + avi + "out.avi", phoneVideo(), true, true, 5.0},
        {"-ss 00:00:00 -y -i in.mp4" + avi + "out.avi", phoneVideo(), true, true, 5.967},
        {"-ss 00:00:01.5 -y -i in.mp4 -t 2.3" + avi + "out.avi", phoneVideo(), true, true, 2.3},
        {"-ss 00:00:04.5 -y -i in.mp4 -t 00:00:05" + avi + "out.avi", phoneVideo(), true, true, 1.467},
        {"-y -i in.mp4 -ss 1 -t 00:00:05" + avi + "out.avi", phoneVideo(), true, true, 4.967},
        // Sound alone: the sound's length.
        {"-y -i in.mp4 -ab 128000 -vn -f mp3 -acodec libmp3lame out.mp3", phoneVideo(), false, true, 5.96},
        {"-y -i in.mp4 -acodec pcm_s16le out.wav", phoneVideo(), false, true, 5.96},
        {"-y -i in.mp4 -an" + avi + "out.avi", phoneVideo(), true, false, 5.967},
        {"-y -i in.mp4" + avi + "out.avi", withoutAudio(), true, false, 5.967},
        {"-y -i in.mp4" + avi + "out.avi", withoutVideo(), false, true, 5.96},
        // Nothing to make of the input.
        {"-y -i in.mp4 -ab 128000 -vn -f mp3 -acodec libmp3lame out.mp3", withoutAudio(), false, false, std::nullopt,
         "the file has no audio track"},
        {"-y -i in.mp4 -acodec pcm_s16le out.wav", withoutAudio(), false, false, std::nullopt,
         "the file has no audio track"},
        {"-y -i in.mp4 -ab 12200 -vn -f amr -acodec libopencore_amrnb out.amr", withoutAudio(), false, false,
         std::nullopt, "the file has no audio track"},
        {"-y -i in.mp4 -an" + avi + "out.avi", withoutVideo(), false, false, std::nullopt, "the file has no video track"},
        // A length that cannot be told beforehand.
        {"-y -i in.mp4" + avi + "out.avi", unknownSound, true, true, std::nullopt},
        {"-y -i in.mp4 -to 3" + avi + "out.avi", phoneVideo(), true, true, std::nullopt},
        {"-y -i in.mp4 -i music.mp3 -shortest" + avi + "out.avi", phoneVideo(), true, true, std::nullopt},
        {"-y -i in.mp4 -map 0:a" + avi + "out.avi", phoneVideo(), false, false, std::nullopt},
        {"-y -i in.mp4" + avi + "out.avi", std::nullopt, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // split turns the command string into the words planOutput reads.
        const OutputPlan plan = planOutput(split(c.command), c.source);
        EXPECT_EQ(plan.video, c.video);
        EXPECT_EQ(plan.audio, c.audio);
        // ASSERT, so *plan.seconds is never read when its presence differs from the expectation.
        ASSERT_EQ(plan.seconds.has_value(), c.seconds.has_value());
        if (c.seconds) {
            // A tolerance is used because a difference such as 5.967 - 4.5 is not exact in binary
            // floating point.
            EXPECT_NEAR(*plan.seconds, *c.seconds, 1e-9);
        }
        EXPECT_EQ(plan.refusal, c.refusal ? std::optional<std::string>(c.refusal) : std::nullopt);
    }
}

WrittenOutput written(const std::string& container, bool video, bool audio, double seconds)
{
    // The fault messages use the title, so "rm" appears as "RealMedia" and every other container
    // appears under its own name.
    const std::string title = container == "rm" ? "RealMedia" : container;
    return {container, title, video, audio, seconds};
}

// A whole output passes in every container of its name whatever its exact
// length; one cut short by more than a picture of its input and a fifth of a
// second (and 0.2 % of a long job) fails, and so does one of another
// container or without a stream it must hold.
TEST(OutputCheck, HoldsThePlannedStreamsContainerAndLength)
{
    const std::string Mp4Family = "mov,mp4,m4a,3gp,3g2,mj2";
    const auto plan = [](const std::string& name, bool video, bool audio, double seconds, double rate = 30) {
        // The plan starts from a bare command with no source facts, then has its streams and
        // length set directly. For a video plan, sourceFrameSeconds is set to one picture at the
        // given rate, and it is 0 for sound alone.
        OutputPlan p = planOutput({"-i", "in", name}, std::nullopt);
        p.video = video;
        p.audio = audio;
        p.seconds = seconds;
        p.sourceFrameSeconds = video ? 1 / rate : 0;
        return p;
    };
    struct Case {
        const char* name;
        OutputPlan plan;
        WrittenOutput output;
        const char* fault; // nullptr: none
    };
    // The cases fit an allowance of one picture plus 0.2 s plus 0.2 % of the planned length. For
    // 5.96 s at 30 fps that is 0.033 + 0.2 + 0.012 = 0.245, so 5.72 passes and 5.71 fails. Sound
    // alone gets 0.212, so 5.75 passes and 5.74 fails, and an hour gets 7.43. Messages round to
    // one decimal, turning 5.967 into 6.0.
    const Case cases[] = {
        {"whole", plan("a.mp4", true, true, 5.967), written(Mp4Family, true, true, 6.04), nullptr},
        {"longer", plan("a.mp4", true, true, 5.967), written(Mp4Family, true, true, 9.0), nullptr},
        {"whole seconds of a fractional source", plan("a.mp4", true, true, 5.967), written(Mp4Family, true, true, 5.0),
         "the output holds 5.0 s of the 6.0 s planned"},
        {"just within", plan("a.avi", true, true, 5.96), written("avi", true, true, 5.72), nullptr},
        {"just short", plan("a.avi", true, true, 5.96), written("avi", true, true, 5.71),
         "the output holds 5.7 s of the 6.0 s planned"},
        {"a slow picture's last frame", plan("a.flv", true, false, 7.0, 1), written("flv", true, false, 6.0), nullptr},
        {"a slow picture cut short", plan("a.flv", true, false, 7.0, 1), written("flv", true, false, 5.78),
         "the output holds 5.8 s of the 7.0 s planned"},
        {"sound just within", plan("a.mp3", false, true, 5.96), written("mp3", false, true, 5.75), nullptr},
        {"sound just short", plan("a.mp3", false, true, 5.96), written("mp3", false, true, 5.74),
         "the output holds 5.7 s of the 6.0 s planned"},
        {"an hour just within", plan("a.mkv", true, true, 3600), written("matroska,webm", true, true, 3592.6), nullptr},
        {"an hour just short", plan("a.mkv", true, true, 3600), written("matroska,webm", true, true, 3592.5),
         "the output holds 3592.5 s of the 3600.0 s planned"},
        {"a truncated source", plan("a.mp4", true, true, 60), written(Mp4Family, true, true, 8.5),
         "the output holds 8.5 s of the 60.0 s planned"},
        {"no streams", plan("a.mp4", true, true, 0.9), written(Mp4Family, false, false, 0),
         "the output has no streams"},
        {"no video", plan("a.avi", true, true, 3), written("avi", false, true, 3), "the output has no video stream"},
        {"no audio", plan("a.avi", true, true, 3), written("avi", true, false, 3), "the output has no audio stream"},
        {"another container", plan("a.mp4", true, true, 3), written("rm", true, true, 3),
         "the output is RealMedia, not what .mp4 names"},
        {"the name's letter case", plan("a.MP4", true, true, 3), written(Mp4Family, true, true, 3), nullptr},
        {"MPEG audio of layer 2", plan("a.mp2", false, true, 3), written("mp3", false, true, 3), nullptr},
        {"RealAudio", plan("a.ra", false, true, 3), written("rm", false, true, 3), nullptr},
        {"a picture", plan("a.bmp", true, false, 0), written("bmp_pipe", true, false, 0), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null fault in the table stands for std::nullopt, so a case passes only when
        // outputFault finds nothing.
        EXPECT_EQ(outputFault(c.plan, c.output), c.fault ? std::optional<std::string>(c.fault) : std::nullopt);
    }
}

} // namespace
