/*
 * Checks how the command line's setting options pick items in the selected profile's choice lists.
 * choiceNamed finds an item by the name it is shown under. applySettingOptions sets the list for
 * each option it is given, or throws a UsageError. The error either names the items the profile
 * offers or says the profile gives no choice for that setting. The fixture reads the real profile
 * set, so the slot numbers refer to profiles in it.
 */
#include "cli/CommandLineOptions.h"
#include "cli/SettingChoices.h"

#include "platform/IniFile.h"
#include "profiles/ProfileSelection.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// The selected profile's lists as the command line gets them: over the real
// "profiles.pop", with no saved settings.
struct SettingChoicesTest : ::testing::Test {
    TestSession session;
    IniFile store{session.path("config/pro VideoConverter.ini")};
    ProfileSelection selection{VC_PROGRAM_DIR, store, ProfileSelection::StoreUse::ReadOnly};
    // This is a reference into the selection, so after each select() it holds the newly chosen
    // profile's lists.
    EncodingLists& lists = selection.lists();

    // Selecting the slot first makes the options apply to that profile's lists. Returns the usage
    // error's text, or an empty string when every option was taken.
    QString apply(int slot, const ConvertOptions& options)
    {
        selection.select(slot);
        try {
            applySettingOptions(lists, options, selection.profile().ProfileName);
        } catch (const UsageError& error) {
            return error.text();
        }
        return {};
    }
    // Empty when nothing in the list is selected.
    static QString shown(const ChoiceList& list) { return list.selected() ? list.selected()->text : QString(); }
};

TEST_F(SettingChoicesTest, ItemsAreNamedAsTheDialogShowsThemInAnyCase)
{
    selection.select(36); // iPhone(480×320): "480x320 480x270(16:9)"
    const struct {
        const ChoiceList& list;
        const char* value;
        int index;
    } rows[] = {
        {lists.cb_size, "480x320", 0},
        {lists.cb_size, "480x270(16:9)", 1},
        {lists.cb_size, "480X270", 1},
        {lists.cb_size, "480x270(16:9", -1},
        {lists.cb_size, "480", -1},
        {lists.cb_videobitrate, "higher quality", 0},
        {lists.cb_videobitrate, "High Quality", 1},
        {lists.cb_videobitrate, " Normal ", 2},
        {lists.cb_videobitrate, "Lower Quality", 4},
        {lists.cb_videobitrate, "Low", -1},
        {lists.cb_channel, "MONO", 0},
        {lists.cb_channel, "stereo", 1},
        {lists.cb_channel, "2", -1},
    };
    // choiceNamed returns the item's index, or -1 when nothing matches. Case and surrounding
    // spaces don't matter, but the whole name must match, so "480" or a name missing its closing
    // parenthesis finds nothing. A channel count such as "2" is not taken either.
    for (const auto& row : rows)
        EXPECT_EQ(choiceNamed(row.list.state(), row.value), row.index) << row.value;

    selection.select(104); // AVI - XviD: the source's own items too
    EXPECT_EQ(choiceNamed(lists.cb_size.state(), "the original width and height"), 4);
    EXPECT_EQ(choiceNamed(lists.cb_videobitrate.state(), "The Original Video Quliay"), 5);
    EXPECT_EQ(choiceNamed(lists.cb_audiobitrate.state(), "the original audio quliay"), 5);
}

TEST_F(SettingChoicesTest, OptionsOverrideOnlyTheirOwnList)
{
    ConvertOptions options;
    options.size = "1280x720";
    options.audioQuality = "lower quality";
    // Only size and audio quality are given, so every other list keeps the selection the profile
    // brings with it.
    ASSERT_EQ(apply(104, options), "");
    EXPECT_EQ(shown(lists.cb_size), "1280x720");
    EXPECT_EQ(shown(lists.cb_videobitrate), "The Original Video Quliay") << "the profile's own setting";
    EXPECT_EQ(shown(lists.cb_audiobitrate), "Lower Quality");
    EXPECT_EQ(shown(lists.cb_channel), "Stereo");
}

TEST_F(SettingChoicesTest, AnItemNotOfferedOrASettingWithoutChoiceChangesNothing)
{
    ConvertOptions options;
    options.channels = "Mono";
    options.size = "999x999";
    // The message lists the items the profile offers, in the lists' own order.
    EXPECT_EQ(apply(104, options), "--size: the profile \"AVI - XviD Movie(*.avi)\" offers no frame size \"999x999\"; "
                                   "it offers: 320x240, 640x480, 720x480, 1280x720, The original width and height");
    EXPECT_EQ(shown(lists.cb_channel), "Stereo") << "nothing is chosen when one option fails";

    options = {};
    options.videoQuality = "Normal";
    // A profile that gives no choice for a setting refuses any value for it, even a name that is a
    // real item elsewhere.
    EXPECT_EQ(apply(17, options),
              "--video-quality: the profile \"MP3-MPEG Layer-3Audio(*.mp3)\" gives no choice of video quality");
    options = {};
    options.size = "320x240";
    EXPECT_EQ(apply(17, options),
              "--size: the profile \"MP3-MPEG Layer-3Audio(*.mp3)\" gives no choice of frame size");
    options = {};
    options.channels = "Mono";
    EXPECT_EQ(apply(114, options),
              "--channels: the profile \"DVD - MPEG2 PS Format(*.vob)\" gives no choice of channels");
    options = {};
    options.size = "ntsc";
    // "ntsc" is taken as the item "NTSC", since case is ignored.
    EXPECT_EQ(apply(114, options), "");
    EXPECT_EQ(shown(lists.cb_size), "NTSC");
}

} // namespace
