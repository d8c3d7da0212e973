#include "platform/IniFile.h"
#include "profiles/EncodingLists.h"
#include "profiles/ProfileCatalogue.h"
#include "profiles/ProfileStore.h"
#include "profiles/ProfileSelection.h"
#include "profiles/SelectedProfile.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace ListText;

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString text(const ChoiceList& list) { return list.selected() ? list.selected()->text : QString(); }

// The selection as the main window runs it, over the real "profiles.pop" of
// the program folder and a private per-profile file.
struct Selection {
    explicit Selection(const QString& iniPath) : file(iniPath), selection(QStringLiteral(VC_PROGRAM_DIR), file) {}
    void select(int slot) { selection.select(slot); }
    IniFile file;
    ProfileSelection selection;
    EncodingLists& lists = selection.lists();
};

struct ProfileStoreTest : ::testing::Test {
    TestSession session;
    QString ini = session.path("config/pro VideoConverter.ini");
    Selection selection{ini};
    EncodingLists& lists = selection.lists;
};

TEST(ProfileDefaults, EverySlotWithANameHasDefaults)
{
    struct Row {
        int slot;
        ProfileDefaults expected;
    };
    const Row rows[] = {
        {1, {0, 5, 5, 1}},   {114, {0, 5, 5, 1}}, {2, {4, 5, 5, 1}},   {130, {4, 5, 5, 1}}, {4, {5, 5, 5, 1}},
        {110, {5, 5, 5, 1}}, {14, {1, 5, 5, 1}},  {111, {2, 5, 5, 1}}, {80, {-1, -1, 2, 1}}, {88, {0, 2, 2, 1}},
        {116, {0, 2, 2, 1}}, {68, {2, 2, 2, 1}},  {97, {2, 2, 2, 1}},  {89, {1, 2, 2, 1}},  {131, {4, 2, 2, 1}},
        {99, {4, 2, 2, 1}},  {123, {5, 2, 2, 1}},
    };
    for (const Row& row : rows) {
        const auto d = profileDefaults(row.slot);
        ASSERT_TRUE(d) << row.slot;
        EXPECT_EQ(d->size, row.expected.size) << row.slot;
        EXPECT_EQ(d->videoBitrate, row.expected.videoBitrate) << row.slot;
        EXPECT_EQ(d->audioBitrate, row.expected.audioBitrate) << row.slot;
        EXPECT_EQ(d->channel, row.expected.channel) << row.slot;
    }
    for (int slot = 0; slot <= LastRow; ++slot) {
        EXPECT_EQ(profileDefaults(slot).has_value(), hasName(slot)) << slot;
        if (const auto d = profileDefaults(slot)) {
            EXPECT_EQ(d->size < 0, isAudioOnly(slot)) << slot;
            EXPECT_EQ(d->channel, 1) << "every profile starts in stereo";
        }
    }
}

TEST_F(ProfileStoreTest, FirstRunStartsOnTheSourceItems)
{
    selection.select(104);
    EXPECT_EQ(text(lists.cb_size), OriginalSize);
    EXPECT_EQ(lists.cb_size.index(), 4);
    EXPECT_EQ(text(lists.cb_videobitrate), OriginalVideo);
    EXPECT_EQ(text(lists.cb_audiobitrate), OriginalAudio);
    EXPECT_EQ(text(lists.cb_channel), Stereo);
    EXPECT_FALSE(QFile::exists(ini)) << "nothing is saved before a slot is loaded";
}

TEST_F(ProfileStoreTest, TheListsAreSavedForTheirSlotBeforeTheNextBlockIsBuilt)
{
    selection.select(104);
    lists.cb_videobitrate.setIndex(3);
    selection.select(27);
    // Index 4 of the size list exists only in the AVI list: the save saw it
    // before the iPod block rebuilt the lists.
    EXPECT_EQ(contents(ini), "[104]\nsize=4\nvideo bitrate=3\naudio bitrate=5\nChannel=1\n");
    EXPECT_EQ(lists.cb_size.index(), 0);
    EXPECT_EQ(lists.cb_videobitrate.index(), 2);
    EXPECT_EQ(selection.selection.slot(), 27);

    selection.select(104);
    EXPECT_EQ(text(lists.cb_videobitrate), LowQuality);
    EXPECT_TRUE(contents(ini).contains("[27]\nsize=0\nvideo bitrate=2\naudio bitrate=2\nChannel=1\n"));
}

TEST_F(ProfileStoreTest, AReadOnlySelectionLoadsTheStoredSettingsAndWritesNothing)
{
    const QByteArray stored = "[104]\nsize=1\nvideo bitrate=3\naudio bitrate=0\nChannel=0\n";
    session.writeFile("config/pro VideoConverter.ini", stored);
    IniFile file(ini);
    ProfileSelection readOnly(QStringLiteral(VC_PROGRAM_DIR), file, ProfileSelection::StoreUse::ReadOnly);
    readOnly.select(104);
    EXPECT_EQ(readOnly.lists().cb_size.index(), 1);
    EXPECT_EQ(text(readOnly.lists().cb_videobitrate), LowQuality);
    EXPECT_EQ(text(readOnly.lists().cb_channel), Mono);

    readOnly.lists().cb_videobitrate.setIndex(0);
    readOnly.select(27);
    readOnly.select(104);
    EXPECT_EQ(contents(ini), stored);
    EXPECT_EQ(text(readOnly.lists().cb_videobitrate), LowQuality) << "the change was never stored";
}

TEST_F(ProfileStoreTest, NeighbouringSlotsAreIndependent)
{
    selection.select(107);
    lists.cb_size.setIndex(1);
    lists.cb_channel.setIndex(0);
    selection.select(108);
    EXPECT_EQ(lists.cb_size.index(), 4);
    EXPECT_EQ(text(lists.cb_channel), Stereo);
}

TEST_F(ProfileStoreTest, AudioProfilesKeepOnlyAudioSettings)
{
    session.writeFile("config/pro VideoConverter.ini",
                      "[17]\nsize=1\nvideo bitrate=0\naudio bitrate=3\nChannel=0\n");
    selection.select(104);
    selection.select(17);
    EXPECT_EQ(lists.cb_size.texts(), QStringList{NoVideo});
    EXPECT_EQ(lists.cb_size.index(), 0);
    EXPECT_EQ(text(lists.cb_videobitrate), NoVideo);
    EXPECT_EQ(lists.cb_audiobitrate.index(), 3);
    EXPECT_EQ(lists.cb_channel.index(), 0);

    lists.cb_audiobitrate.setIndex(1);
    selection.select(27);
    IniFile file(ini);
    EXPECT_EQ(file.readString("17", "audio bitrate", ""), "1");
    EXPECT_EQ(file.readString("17", "size", ""), "1") << "the video keys of an audio slot are never written";
}

TEST_F(ProfileStoreTest, StoredValues)
{
    struct Case {
        const char* stored;
        int expected;
    };
    const Case cases[] = {
        {"0", 0},  {"0x0", 0},  {"0x1", 1}, {" 0", 0}, {"", 1}, {"abc", 1}, {"1.0", 1}, {"$0", 1},
        {"7", 1},  {"-1", 1}, // outside the list: the slot's default
    };
    for (const Case& c : cases) {
        IniFile(ini).writeString("27", "Channel", c.stored);
        Selection fresh(ini);
        fresh.select(27);
        EXPECT_EQ(fresh.lists.cb_channel.index(), c.expected) << c.stored;
    }
}

TEST_F(ProfileStoreTest, ADefaultBeyondTheListSelectsNormalOrTheLastSize)
{
    // MP4 general profiles offer no source items, so their defaults point past
    // the quality lists: those start on "Normal". The size list's default
    // beyond its end takes its last size.
    selection.select(4);
    EXPECT_EQ(text(lists.cb_videobitrate), Normal);
    EXPECT_EQ(text(lists.cb_audiobitrate), Normal);
    EXPECT_EQ(lists.cb_size.index(), lists.cb_size.count() - 1);

    IniFile(ini).writeString("118", "video bitrate", "5");
    selection.select(118);
    EXPECT_EQ(lists.cb_videobitrate.index(), 2) << "a stored index outside the list takes the default";
}

TEST_F(ProfileStoreTest, TheAudioRowsOfTheDevicePagesAndMkvWmvAreSavedToo)
{
    selection.select(131);
    lists.cb_size.setIndex(1);
    selection.select(33);
    lists.cb_audiobitrate.setIndex(0);
    selection.select(1);
    IniFile file(ini);
    EXPECT_EQ(file.readString("131", "size", ""), "1");
    EXPECT_EQ(file.readString("33", "audio bitrate", ""), "0");
    EXPECT_EQ(file.readString("33", "size", "none"), "none");
}

// A per-profile file that cannot be written does not keep the user on one
// profile: the selections go on, each profile keeps its choices until the
// program ends, and the failure is reported once, with its reason.
TEST_F(ProfileStoreTest, AnUnwritableFileStillLetsTheUserSwitch)
{
    QDir().mkpath(ini); // a folder where the file should be: no write succeeds, not even for root
    QSignalSpy unsaved(&selection.selection, &ProfileSelection::settingsUnsaved);
    selection.select(104);
    lists.cb_videobitrate.setIndex(3);
    selection.select(27);
    EXPECT_EQ(selection.selection.slot(), 27);
    EXPECT_EQ(selection.selection.profile().ProfileName, catalogueName(27));
    EXPECT_EQ(lists.cb_size.texts(), (QStringList{"320x240", "320x180(16:9)"}));
    lists.cb_size.setIndex(1);
    selection.select(17);
    selection.select(104);
    EXPECT_EQ(text(lists.cb_videobitrate), LowQuality);
    selection.select(27);
    EXPECT_EQ(lists.cb_size.index(), 1);

    ASSERT_EQ(unsaved.count(), 1);
    EXPECT_EQ(unsaved[0][0].toString(), ini);
    EXPECT_EQ(unsaved[0][1].toString(), "Filename refers to a directory");
}

// Selecting the profile that is selected stores and keeps what was changed.
TEST_F(ProfileStoreTest, SelectingTheSameProfileAgainKeepsItsChanges)
{
    selection.select(104);
    lists.cb_videobitrate.setIndex(3);
    selection.select(104);
    EXPECT_EQ(text(lists.cb_videobitrate), LowQuality);
}

// The real "profiles.pop" and the defaults table fit: whatever profile came
// before, every named slot starts with a selection in each of its lists, and
// the general formats other than ".mp4" start on their source items.
TEST_F(ProfileStoreTest, EverySlotStartsWithUsableSelections)
{
    for (int slot = 1; slot <= LastSlot; ++slot) {
        if (!hasName(slot))
            continue;
        Selection s(ini);
        s.select(slot);
        const auto trace = QString("slot %1").arg(slot).toStdString();
        for (const ChoiceList* list : {&s.lists.cb_size, &s.lists.cb_videobitrate, &s.lists.cb_audiobitrate,
                                       &s.lists.cb_channel})
            EXPECT_GE(list->index(), 0) << trace;
        const auto d = *profileDefaults(slot);
        if (offersSourceQuality(slot, s.selection.profile().OutputExtension()) && d.videoBitrate == 5
            && s.selection.profile().makesVideo) {
            EXPECT_EQ(text(s.lists.cb_videobitrate), OriginalVideo) << trace;
            EXPECT_EQ(text(s.lists.cb_audiobitrate), OriginalAudio) << trace;
        }
    }
}

} // namespace
