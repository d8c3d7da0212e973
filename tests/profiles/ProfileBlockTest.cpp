#include "ProfileFixture.h"

#include "platform/AppError.h"
#include "profiles/EncodingLists.h"
#include "profiles/ProfileCatalogue.h"
#include "profiles/SelectedProfile.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace ListText;
const QStringList Labels{HigherQuality, HighQuality, Normal, LowQuality, LowerQuality};

struct ProfileBlock : ::testing::Test {
    TestSession session;
    EncodingLists lists;
    SelectedProfile profile;

    void writeFile(const QByteArray& text) { session.writeFile("program/profiles.pop", text); }
    void select(int slot)
    {
        profile.SetProfileName(slot);
        profile.ApplyProfileBlock(slot, session.path("program/"), lists);
    }
    std::array<QString, 5> bitrates(const char* a, const char* b, const char* c, const char* d, const char* e)
    {
        return {a, b, c, d, e};
    }
};

TEST_F(ProfileBlock, BlockNOfTheFileBelongsToSlotN)
{
    writeFile(profileFileText({{1, {"176x144 352x288", "10 20 30 40 50", "-first"}},
                               {131, {"1280x720 1920x1080", "1 2 3 4 5", "-last block"}}}));
    select(1);
    EXPECT_EQ(profile.ProfileOptions, "-first");
    EXPECT_EQ(lists.cb_size.items(), (QStringList{"176x144", "352x288", OriginalSize}));
    EXPECT_EQ(profile.VideoBitrates, bitrates("50", "40", "30", "20", "10")) << "the first item is the lowest quality";
    select(131);
    EXPECT_EQ(profile.ProfileOptions, "-last block");
    EXPECT_EQ(lists.cb_size.items(), (QStringList{"1280x720", "1920x1080"})) << "no source size above 111";
}

TEST_F(ProfileBlock, SourceQualityItemsFollowTheFormat)
{
    writeFile(profileFileText());
    select(17); // an audio profile first
    select(104);
    EXPECT_EQ(lists.cb_videobitrate.items(), Labels + QStringList{OriginalVideo});
    EXPECT_EQ(lists.cb_audiobitrate.items(), Labels + QStringList{OriginalAudio});
    EXPECT_EQ(lists.cb_size.items(), (QStringList{"320x240", "640x480", OriginalSize}));
    EXPECT_TRUE(lists.cb_size.enabled() && lists.cb_videobitrate.enabled());

    select(27); // a device keeps what the general profile left
    EXPECT_EQ(lists.cb_videobitrate.items(), Labels + QStringList{OriginalVideo});
    EXPECT_EQ(lists.cb_audiobitrate.items(), Labels + QStringList{OriginalAudio});
    EXPECT_EQ(lists.cb_size.items(), (QStringList{"320x240", "640x480"}));

    select(118); // ".mp4" removes them
    EXPECT_EQ(lists.cb_videobitrate.items(), Labels);
    EXPECT_EQ(lists.cb_audiobitrate.items(), Labels);
    EXPECT_EQ(lists.cb_size.items(), (QStringList{"320x240", "640x480"}));

    select(123); // ".MP4" is not ".mp4"
    EXPECT_EQ(lists.cb_videobitrate.items(), Labels + QStringList{OriginalVideo});

    select(4); // ".mp4" below 15: no source size either
    EXPECT_EQ(lists.cb_size.items(), (QStringList{"320x240", "640x480"}));
}

TEST_F(ProfileBlock, RoundTripsThroughAudioProfilesAddNoSecondSourceItem)
{
    writeFile(profileFileText());
    for (int round = 0; round < 3; ++round) {
        select(104);
        select(17);
    }
    select(104);
    EXPECT_EQ(lists.cb_videobitrate.items(), Labels + QStringList{OriginalVideo});
}

TEST_F(ProfileBlock, ProfilesWithoutVideo)
{
    writeFile(profileFileText());
    select(104);
    lists.cb_videobitrate.setIndex(2);
    const auto before = profile.VideoBitrates;
    select(17);
    EXPECT_EQ(lists.cb_size.items(), QStringList{NoVideo});
    EXPECT_EQ(lists.cb_size.index(), 0);
    EXPECT_EQ(lists.cb_videobitrate.items(), (Labels + QStringList{OriginalVideo, NoVideo}));
    EXPECT_EQ(lists.cb_videobitrate.text(), NoVideo);
    EXPECT_FALSE(lists.cb_size.enabled());
    EXPECT_FALSE(lists.cb_videobitrate.enabled());
    EXPECT_TRUE(lists.cb_audiobitrate.enabled() && lists.cb_channel.enabled());
    EXPECT_EQ(profile.VideoBitrates[0], "*");
    EXPECT_EQ(profile.VideoBitrates[1], before[1]) << "only entry 0 marks the profile";
    EXPECT_TRUE(profile.makesNoVideo());

    select(104); // back to video: "No Video" goes, the lists come back
    EXPECT_EQ(lists.cb_videobitrate.items(), Labels + QStringList{OriginalVideo});
    EXPECT_EQ(lists.cb_videobitrate.index(), -1);
    EXPECT_TRUE(lists.cb_size.enabled() && lists.cb_videobitrate.enabled());
    EXPECT_FALSE(profile.makesNoVideo());
}

TEST_F(ProfileBlock, DiscTargets)
{
    writeFile(profileFileText({{112, {"352x288 352x240", "9 9 9 9 9", "-unused"}}}));
    select(27);
    select(17); // the audio profile disabled the size list
    const auto before = profile.VideoBitrates;
    select(112);
    EXPECT_EQ(lists.cb_size.items(), (QStringList{Pal, Ntsc}));
    EXPECT_TRUE(lists.cb_size.enabled()) << "PAL or NTSC must stay choosable";
    EXPECT_FALSE(lists.cb_videobitrate.enabled());
    EXPECT_FALSE(lists.cb_audiobitrate.enabled());
    EXPECT_FALSE(lists.cb_channel.enabled());
    EXPECT_EQ(profile.VideoBitrates, before);

    select(110);
    EXPECT_TRUE(lists.cb_videobitrate.enabled() && lists.cb_audiobitrate.enabled() && lists.cb_channel.enabled());
}

TEST_F(ProfileBlock, BitrateLinesOfOtherLengths)
{
    writeFile(profileFileText({{27, {"320x240 176x144", "1 2 3 4 5 6 7", "-a"}},
                               {28, {"320x240 176x144", "70 80 90", "-b"}}}));
    select(27);
    EXPECT_EQ(profile.VideoBitrates, bitrates("5", "4", "3", "2", "1")) << "items after the fifth are ignored";
    select(28);
    EXPECT_EQ(profile.VideoBitrates, bitrates("5", "4", "90", "80", "70"));
}

TEST_F(ProfileBlock, AShortFileAppliesTheLinesItHas)
{
    writeFile(profileFileText({}, 29) + "1x1 block 30\n176x144 352x288\n");
    select(28);
    select(30);
    EXPECT_EQ(lists.cb_size.items(), (QStringList{"176x144", "352x288"}));
    EXPECT_EQ(profile.ProfileOptions, "-opts 28") << "the missing lines change nothing";
    EXPECT_EQ(profile.VideoBitrates[0], "500");
}

TEST_F(ProfileBlock, AMissingFileIsAnErrorThatChangesNothing)
{
    writeFile(profileFileText());
    select(104);
    QFile::remove(session.path("program/profiles.pop"));
    profile.SetProfileName(27);
    try {
        profile.ApplyProfileBlock(27, session.path("program/"), lists);
        FAIL() << "no error";
    } catch (const AppError& error) {
        EXPECT_TRUE(error.text().contains(session.path("program/profiles.pop"))) << error.what();
    }
    EXPECT_EQ(profile.ProfileOptions, "-opts 104");
    EXPECT_EQ(lists.cb_size.count(), 3);
}

TEST_F(ProfileBlock, FillersLeaveTheNameAlone)
{
    profile.SetProfileName(27);
    profile.SetProfileName(26);
    EXPECT_EQ(profile.ProfileName, catalogueName(27));
    EXPECT_EQ(profile.OutputExtension(), ".mp4");
}

} // namespace
