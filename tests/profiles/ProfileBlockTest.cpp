/*
 * Tests reading a slot's block from the profile file profiles.pop and building the choice lists a
 * profile offers. The fixture writes the file into the test session's program folder. select reads
 * the slot's block with readProfileBlock and turns it into ProfileChoices with profileFromBlock.
 * Each block is four lines: a header of number and name, the frame sizes, five video bitrates and
 * the encoder options. Later tests edit the shipped file line by line, so a slot's lines sit at
 * indexes 4×slot−4 to 4×slot−1.
 */
#include "ProfileFixture.h"

#include "platform/AppError.h"
#include "profiles/EncodingLists.h"
#include "profiles/ProfileCatalogue.h"
#include "profiles/ProfileFile.h"
#include "profiles/SelectedProfile.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace ListText;
// The five quality labels, highest first, shared by the video and audio lists.
const QStringList Labels{HigherQuality, HighQuality, Normal, LowQuality, LowerQuality};

// Collects only the shown text of each choice, in list order.
QStringList texts(const ChoiceState& list)
{
    QStringList result;
    for (const Choice& choice : list.choices)
        result.append(choice.text);
    return result;
}

struct ProfileBlock : ::testing::Test {
    TestSession session;

    void writeFile(const QByteArray& text) { session.writeFile("program/profiles.pop", text); }
    ProfileChoices select(int slot)
    {
        // Reads and builds afresh on each call, so only the file and the slot decide the result.
        return profileFromBlock(slot, readProfileBlock(session.path("program/profiles.pop"), slot));
    }
};

TEST_F(ProfileBlock, BlockNOfTheFileBelongsToSlotN)
{
    // profileFileText writes default blocks, with the given slots' three lines replaced.
    writeFile(profileFileText({{1, {"176x144 352x288", "10 20 30 40 50", "-first"}},
                               {131, {"1280x720 1920x1080", "11 22 33 44 55", "-last block"}}}));
    const ProfileChoices first = select(1);
    EXPECT_EQ(first.profile.ProfileOptions, "-first");
    EXPECT_EQ(first.profile.ProfileName, catalogueName(1));
    EXPECT_EQ(texts(first.lists.size), (QStringList{"176x144", "352x288", OriginalSize}));
    // "10 20 30 40 50" comes out reversed, as 50, 40, 30, 20, 10.
    EXPECT_EQ(first.profile.VideoBitrates, (std::array<int, 5>{50, 40, 30, 20, 10}))
        << "the first item is the lowest quality";
    const ProfileChoices last = select(131);
    EXPECT_EQ(last.profile.ProfileOptions, "-last block");
    // Slot 131 lists only its two sizes, without the source size.
    EXPECT_EQ(texts(last.lists.size), (QStringList{"1280x720", "1920x1080"})) << "no source size above 111";
}

// The lists follow from the slot alone: the profile chosen before leaves
// nothing behind, so no item piles up and none lingers where it does not
// belong.
TEST_F(ProfileBlock, ListsFollowFromTheSlotAlone)
{
    // The default blocks offer the sizes 320x240 and 640x480.
    writeFile(profileFileText());
    struct Case {
        int slot;
        QStringList video;
        QStringList audio;
        QStringList sizes;
    };
    const Case cases[] = {
        {104, Labels + QStringList{OriginalVideo}, Labels + QStringList{OriginalAudio},
         {"320x240", "640x480", OriginalSize}},
        {27, Labels + QStringList{OriginalVideo}, Labels + QStringList{OriginalAudio}, {"320x240", "640x480"}},
        {118, Labels, Labels, {"320x240", "640x480"}}, // a general ".mp4" offers no source items
        {123, Labels + QStringList{OriginalVideo}, Labels + QStringList{OriginalAudio},
         {"320x240", "640x480"}}, // ".MP4" is not ".mp4"
        // The first pages' last size is the source's own; a general ".mp4"
        // there gets it in place of its last size, not beside it.
        {4, Labels, Labels, {"320x240", OriginalSize}},
        {14, Labels + QStringList{OriginalVideo}, Labels + QStringList{OriginalAudio},
         {"320x240", "640x480", OriginalSize}},
        {15, {NoVideo}, Labels + QStringList{OriginalAudio}, {NoVideo}},
        {111, Labels + QStringList{OriginalVideo}, Labels + QStringList{OriginalAudio},
         {"320x240", "640x480", OriginalSize}},
        {115, Labels + QStringList{OriginalVideo}, Labels + QStringList{OriginalAudio}, {"320x240", "640x480"}},
        {17, {NoVideo}, Labels + QStringList{OriginalAudio}, {NoVideo}},
        {112, Labels + QStringList{OriginalVideo}, Labels + QStringList{OriginalAudio}, {Pal, Ntsc}},
    };
    // Each slot after every other one: the same lists whatever came before.
    for (const Case& before : cases) {
        // All 121 ordered pairs of the eleven slots, each one built right after the other.
        for (const Case& c : cases) {
            select(before.slot);
            const ProfileChoices built = select(c.slot);
            EXPECT_EQ(texts(built.lists.video), c.video) << c.slot << " after " << before.slot;
            EXPECT_EQ(texts(built.lists.audio), c.audio) << c.slot << " after " << before.slot;
            EXPECT_EQ(texts(built.lists.size), c.sizes) << c.slot << " after " << before.slot;
        }
    }
    const ProfileChoices avi = select(104);
    EXPECT_EQ(avi.lists.video.choices.last().role, ChoiceRole::SourceValue);
    // The fifth choice is the lowest quality, with Quality::Lower as its value.
    EXPECT_EQ(avi.lists.video.choices[4], (Choice{ChoiceRole::Quality, LowerQuality, Quality::Lower}));
    EXPECT_EQ(avi.lists.size.choices.last().role, ChoiceRole::SourceSize);
    // The channel list holds mono as 1 and stereo as 2.
    EXPECT_EQ(avi.lists.channel.choices, (QList<Choice>{{ChoiceRole::Channels, Mono, 1}, {ChoiceRole::Channels, Stereo, 2}}));
}

TEST_F(ProfileBlock, ProfilesWithoutVideo)
{
    writeFile(profileFileText());
    const ProfileChoices mp3 = select(17);
    EXPECT_FALSE(mp3.profile.makesVideo);
    // With no video, the size and video lists sit at index 0, the single NoVideo choice, and are
    // disabled, while audio and channels stay open.
    EXPECT_EQ(mp3.lists.size.index, 0);
    EXPECT_EQ(mp3.lists.video.index, 0);
    EXPECT_EQ(mp3.lists.video.choices[0].role, ChoiceRole::NoVideo);
    EXPECT_FALSE(mp3.lists.size.enabled);
    EXPECT_FALSE(mp3.lists.video.enabled);
    EXPECT_TRUE(mp3.lists.audio.enabled && mp3.lists.channel.enabled);
    EXPECT_TRUE(select(104).profile.makesVideo);
}

TEST_F(ProfileBlock, DiscTargets)
{
    // The block's sizes are ignored for disc slot 112: PAL and NTSC take their place, and the size
    // list is the only one left choosable.
    writeFile(profileFileText({{112, {"352x288 352x240", "9 9 9 9 9", "-unused"}}}));
    const ProfileChoices vcd = select(112);
    EXPECT_EQ(texts(vcd.lists.size), (QStringList{Pal, Ntsc}));
    EXPECT_EQ(vcd.lists.size.choices[0].role, ChoiceRole::TvStandard);
    EXPECT_TRUE(vcd.lists.size.enabled) << "PAL or NTSC must stay choosable";
    EXPECT_FALSE(vcd.lists.video.enabled);
    EXPECT_FALSE(vcd.lists.audio.enabled);
    EXPECT_FALSE(vcd.lists.channel.enabled);
    // Slot 110 is not a disc target, so all its lists stay enabled.
    const ProfileChoices mpeg = select(110);
    EXPECT_TRUE(mpeg.lists.video.enabled && mpeg.lists.audio.enabled && mpeg.lists.channel.enabled);
}

// A block that cannot be read whole is an error that names the file, the
// profile and what is missing: a profile must never convert with the options
// of another one.
TEST_F(ProfileBlock, ABlockThatCannotBeReadWholeIsAnError)
{
    struct Case {
        const char* name;
        QByteArray file;
        int slot;
        const char* says;
    };
    // The first three files stop at or inside slot 30's block, each one line further than the
    // last. The others spoil slot 27's bitrates or sizes.
    const Case cases[] = {
        {"file ends before the block", profileFileText({}, 29), 30, "frame sizes"},
        {"file ends after the sizes", profileFileText({}, 29) + "1x1 block 30\n176x144 352x288\n", 30,
         "video bitrates"},
        {"file ends before the options", profileFileText({}, 29) + "x\n176x144 352x288\n1 2 3 4 5\n", 30,
         "encoder options"},
        {"three bitrates", profileFileText({{27, {"320x240 176x144", "70 80 90", "-b"}}}), 27, "five video bitrates"},
        {"seven bitrates", profileFileText({{27, {"320x240 176x144", "1 2 3 4 5 6 7", "-b"}}}), 27,
         "five video bitrates"},
        {"a bitrate that is no number", profileFileText({{27, {"320x240 176x144", "1 2 x 4 5", "-b"}}}), 27,
         "five video bitrates"},
        {"a video profile without sizes", profileFileText({{27, {"*", "1 2 3 4 5", "-b"}}}), 27, "no frame sizes"},
    };
    for (const Case& c : cases) {
        writeFile(c.file);
        try {
            select(c.slot);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const AppError& error) {
            // The message must name the slot number, the missing part and the file.
            EXPECT_TRUE(error.text().contains(QString::number(c.slot))) << c.name << ": " << error.what();
            EXPECT_TRUE(error.text().contains(QLatin1String(c.says))) << c.name << ": " << error.what();
            EXPECT_TRUE(error.text().contains("profiles.pop")) << c.name << ": " << error.what();
        }
    }
}

QList<QByteArray> shippedLines()
{
    // VC_PROGRAM_DIR is the folder holding the shipped file. A final newline leaves an empty last
    // item, which is dropped so that indexes map onto blocks.
    QFile file(QStringLiteral(VC_PROGRAM_DIR) + ProfileFileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Adds a newline after the last line as well.
QByteArray joined(const QList<QByteArray>& lines) { return lines.join('\n') + '\n'; }

// Compares only the three data lines, so a block read under a retyped header still matches.
bool sameBlock(const ::ProfileBlock& a, const ::ProfileBlock& b)
{
    return a.sizes == b.sizes && a.bitrates == b.bitrates && a.options == b.options;
}

// Four lines lost before a block no longer hand it to the profile before it:
// each profile finds the block headed by its number and name, and the one
// whose block is gone is told so instead of converting with another's.
TEST_F(ProfileBlock, BlocksAreFoundBySlotAndCheckedByName)
{
    const QString shipped = QStringLiteral(VC_PROGRAM_DIR) + ProfileFileName;
    QList<QByteArray> lines = shippedLines();
    // Index 12 is block 4's header, 4×4−4.
    ASSERT_EQ(lines[12], "4 MP4-MPEG-4 Video(*.mp4)");
    // Drops block 4 whole, moving every later block four lines up.
    lines.remove(12, 4);
    writeFile(joined(lines));
    const QString path = session.path("program/profiles.pop");
    for (int slot = FirstSlot; slot <= LastSlot; ++slot) {
        if (hasName(slot) && slot != 4) {
            // Each remaining named slot still finds its own block despite the shift, so blocks are
            // found by their header, not by position.
            EXPECT_TRUE(sameBlock(readProfileBlock(path, slot), readProfileBlock(shipped, slot))) << slot;
        }
    }
    EXPECT_EQ(select(5).profile.ProfileOptions, readProfileBlock(shipped, 5).options);
    try {
        readProfileBlock(path, 4);
        ADD_FAILURE() << "no error";
    } catch (const AppError& error) {
        EXPECT_EQ(error.text(), "The profile file " + path + " has no block for profile 4 (MP4-MPEG-4 Video(*.mp4)): "
                                    "no line reads \"4 MP4-MPEG-4 Video(*.mp4)\".");
    }
}

// Damage that would give a profile another one's lines names the file, the
// profile and what is missing; a classic file, whose first lines are free
// text or names alone, is still read by the place of its blocks.
TEST_F(ProfileBlock, DamagedAndClassicFiles)
{
    const QList<QByteArray> shipped = shippedLines();
    // Both lambdas edit a copy of the shipped lines, leaving shipped intact for the next case.
    auto without = [&](qsizetype from, qsizetype count) {
        QList<QByteArray> lines = shipped;
        lines.remove(from, count);
        return joined(lines);
    };
    auto replaced = [&](qsizetype at, const QByteArray& line) {
        QList<QByteArray> lines = shipped;
        lines[at] = line;
        return joined(lines);
    };
    // Line 1 of every block the profile's name alone, as classic files have it.
    QByteArray named;
    for (int slot = 1; slot <= LastRow; ++slot) {
        named += (hasName(slot) ? catalogueName(slot).toUtf8() : QByteArray("filler")) + '\n';
        // Keeps the three data lines of each slot, 4×slot−3 to 4×slot−1, under a header that is
        // the name alone or "filler".
        named += shipped[4 * slot - 3] + '\n' + shipped[4 * slot - 2] + '\n' + shipped[4 * slot - 1] + '\n';
    }
    const qsizetype block4 = named.indexOf("MP4-MPEG-4 Video(*.mp4)");
    // Cuts from block 4's name to block 5's name, removing block 4 so that a later block sits in
    // slot 5's place.
    const QByteArray namedShifted = QByteArray(named).remove(block4, named.indexOf("MP4-MPEG-4 AVC") - block4);
    struct Case {
        const char* name;
        QByteArray file;
        int slot;
        QString says; // empty: the slot's own block is read
    };
    // without(15, 1) drops index 15, block 4's options line (4×4−1), so block 5's header lands
    // where those options belong. Index 13 is block 4's sizes line and 16 is block 5's header.
    // Index 104 is block 27's header, retyped in other case and with x for the multiplication
    // sign, yet block 27 is still found. Index 523 is block 131's options line, 4×131−1; it and
    // the four lines after it go. toLatin1 stores the multiplication sign as one byte, yet block
    // 27 still reads the same.
    const Case cases[] = {
        {"the options line of a block lost", without(15, 1), 4,
         "has a short block for profile 4 (MP4-MPEG-4 Video(*.mp4)): the next block, \"5 MP4-MPEG-4 AVC "
         "Video(*.mp4)\", begins where its encoder options line belongs."},
        {"the block after it still whole", without(15, 1), 5, ""},
        {"the sizes line lost", without(13, 1), 4, "has a short block for profile 4"},
        {"a block numbered for one profile and named for another", replaced(16, "5 RM-Real Video(*.rm)"), 5,
         "has no block for profile 5 (MP4-MPEG-4 AVC Video(*.mp4)): the block numbered 5 is headed \"5 RM-Real "
         "Video(*.rm)\", another profile."},
        {"the name retyped", replaced(104, "27 ipod(320x240)mpeg-4 codec(*.mp4)"), 27, ""},
        {"the file ends inside the last block", without(523, 5), 131,
         "ends before the encoder options line of profile 131 (MKV - WMV Movie(*.mkv))."},
        {"the name alone", named, 27, ""},
        {"the name alone, a block lost before", namedShifted, 5,
         "has no block for profile 5 (MP4-MPEG-4 AVC Video(*.mp4)): the block in its place is headed \"RM-Real "
         "Video(*.rm)\", another profile."},
        {"the classic Windows code page", QString::fromUtf8(joined(shipped)).toLatin1(), 27, ""},
    };
    const QString path = session.path("program/profiles.pop");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.file);
        if (c.says.isEmpty()) {
            // The expected block is the slot's three data lines from the unedited file.
            const ::ProfileBlock expected{QString::fromUtf8(shipped[4 * c.slot - 3]),
                                          QString::fromUtf8(shipped[4 * c.slot - 2]),
                                          QString::fromUtf8(shipped[4 * c.slot - 1])};
            EXPECT_TRUE(sameBlock(readProfileBlock(path, c.slot), expected));
            continue;
        }
        try {
            readProfileBlock(path, c.slot);
            ADD_FAILURE() << "no error";
        } catch (const AppError& error) {
            // Every message starts with the file path, followed by the part each case checks.
            EXPECT_TRUE(error.text().startsWith("The profile file " + path + ' ' + c.says)) << error.what();
        }
    }
}

} // namespace
