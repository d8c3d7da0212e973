/*
 * Pins the catalogue of output profiles: which rows have names and how those names are spelled,
 * and the kind and group of each slot. It also covers the pages and categories rows sit on and
 * their pixel places, how rows answer pointer and click, the default slot picked from an
 * executable name, and the rule that splits a profile line into items. Each test compares the
 * catalogue functions with tables of expected values, row by row wherever the whole range is
 * checked.
 */
#include "profiles/DefaultProfile.h"
#include "profiles/ProfileCatalogue.h"
#include "profiles/ProfileFile.h"

#include <QSet>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(Catalogue, NamesKindsAndFillers)
{
    int named = 0;
    // Every named row ends in ")" and holds "(*.", the part the output extension is later taken
    // from. Unnamed rows give an empty string, and 120 rows are named.
    for (int row = 1; row <= LastRow; ++row) {
        if (hasName(row)) {
            ++named;
            EXPECT_TRUE(catalogueName(row).endsWith(')')) << row;
            EXPECT_TRUE(catalogueName(row).contains("(*.")) << row;
        } else {
            EXPECT_TRUE(catalogueName(row).isEmpty()) << row;
        }
    }
    EXPECT_EQ(named, 120);
    // Exactly these twelve rows are fillers. The loop checks both directions, so an extra filler
    // fails as well as a missing one.
    const QSet<int> fillers{26, 52, 67, 74, 82, 90, 98, 101, 109, 117, 124, 132};
    for (int row = 1; row <= LastRow; ++row)
        EXPECT_EQ(slotKind(row) == SlotKind::Filler, fillers.contains(row)) << row;
    // Row 0 and row 133 also report Filler.
    EXPECT_EQ(slotKind(0), SlotKind::Filler);
    EXPECT_EQ(slotKind(133), SlotKind::Filler);

    const QSet<int> audio{15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 33, 40, 45, 59, 71, 80};
    // Audio-only is checked over slots up to LastSlot, a bound separate from LastRow.
    for (int slot = 1; slot <= LastSlot; ++slot)
        EXPECT_EQ(isAudioOnly(slot), audio.contains(slot)) << slot;
    for (int slot : {2, 3, 4, 5})
        EXPECT_EQ(slotKind(slot), SlotKind::PageOpener);
    for (int slot : {13, 14})
        EXPECT_EQ(slotKind(slot), SlotKind::BlankRow);
    EXPECT_EQ(slotKind(17), SlotKind::AudioOnly);
    EXPECT_EQ(slotKind(27), SlotKind::Video);

    // Exact spellings, the system's own typos and the multiplication sign included.
    const std::pair<int, const char*> names[] = {
        {1, "ASF-Advanced Streaming Format(*.asf)"},
        {13, "RM-Real Video(*.rm)"},
        {16, "AC3-Dolby Dingtal AC-3(*.ac3)"},
        {17, "MP3-MPEG Layer-3Audio(*.mp3)"},
        {19, "RA-Real Auido(*.ra)"},
        {27, "iPod(320\u00d7240)MPEG-4 Codec(*.mp4)"},
        {48, "Apple TV MPEG-4 (320\u00d7240)(*.mp4)"},
        {51, "Apple TV h264(320\u00d7240)(*.mp4)"},
        {53, "PS3 Video(1080P)MPEG-4(*.MP4)"},
        {78, "HP iPAQ hx2000/rx3000/rx1900 series Video(*.wmv)"},
        {114, "DVD - MPEG2 PS Format(*.vob)"},
        {123, "MP4 - H.264 Video Excellent(*.MP4)"},
        {131, "MKV - WMV Movie(*.mkv)"},
    };
    for (const auto& [slot, name] : names)
        EXPECT_EQ(catalogueName(slot), QString::fromUtf8(name)) << slot;
    // "iPod(320" is eight characters, so index 8 is the sign itself, U+00D7, and not a letter x.
    EXPECT_EQ(catalogueName(27).at(8), QChar(0x00D7));
}

TEST(Catalogue, OutputExtensionKeepsTheLetterCase)
{
    const std::pair<int, const char*> cases[] = {
        {104, ".avi"}, {114, ".vob"}, {59, ".mp4"}, {53, ".MP4"}, {54, ".MP4"}, {55, ".MP4"}, {123, ".MP4"},
        {122, ".mp4"}, {22, ".aiff"}, {71, ".amr"}, {9, ".3g2"}, {116, ".ts"}, {66, ".mpeg"},
    };
    // The extension comes from the name's "(*...)" part with its case kept: slot 53, "PS3
    // Video(1080P)MPEG-4(*.MP4)", gives ".MP4", while slot 59 gives ".mp4". A name without one
    // gives an empty string.
    for (const auto& [slot, extension] : cases)
        EXPECT_EQ(OutputExtension(catalogueName(slot)), extension) << slot;
    EXPECT_EQ(OutputExtension("no star"), "");
}

TEST(Catalogue, SlotGroups)
{
    for (int slot = 1; slot <= LastSlot; ++slot) {
        // Slots 15 to 101 are device or audio and all others general video, so the two groups
        // split every slot. Disc targets are 112 to 114, and MP4 presets are 118 to 123.
        EXPECT_EQ(isGeneralVideo(slot), slot < 15 || slot > 101) << slot;
        EXPECT_EQ(isDeviceOrAudio(slot), slot >= 15 && slot <= 101) << slot;
        EXPECT_EQ(isDiscTarget(slot), slot >= 112 && slot <= 114) << slot;
        EXPECT_EQ(isMp4Preset(slot), slot >= 118 && slot <= 123) << slot;
    }
}

TEST(Catalogue, PagesCategoriesAndRows)
{
    ASSERT_EQ(profileCategories().size(), 13);
    QList<int> seen;
    for (const ProfileCategory& category : profileCategories()) {
        // Category 1 is 27 high; the other twelve are 25.
        EXPECT_EQ(category.height, category.number == 1 ? 27 : 25);
        for (const QString& panel : category.pages) {
            const auto page = std::find_if(profilePages().begin(), profilePages().end(),
                                           [&](const ProfilePage& p) { return p.panel == panel; });
            ASSERT_NE(page, profilePages().end()) << panel.toStdString();
            for (int row : page->rows) {
                seen.append(row);
                EXPECT_EQ(categoryOfRow(row), category.number) << row;
                EXPECT_EQ(pageOfRow(row)->panel, panel) << row;
            }
        }
    }
    std::sort(seen.begin(), seen.end());
    QList<int> all;
    for (int row = 1; row <= LastRow; ++row)
        all.append(row);
    // Sorting and comparing with 1 to LastRow catches a row listed twice as well as one left out.
    EXPECT_EQ(seen, all) << "every row sits on exactly one page";

    EXPECT_EQ(profileCategories()[0].pictureName, "img_video1.bmp");
    EXPECT_EQ(profileCategories()[0].image, "img_gvideo1");
    EXPECT_EQ(profileCategories()[2].pictureName, "img_ipod.bmp");
    // A page lists its rows in display order, which need not be numeric: 128 comes before 127.
    EXPECT_EQ(pageOfRow(131)->rows, (QList<int>{125, 126, 128, 127, 129, 130, 131, 132}));
    EXPECT_TRUE(pageOfRow(110)->subPage);
    EXPECT_EQ(pageOfRow(110)->width, 311);
    EXPECT_EQ(pageOfRow(27)->width, 310);
    EXPECT_EQ(openerOfSubPage("pl_mkv"), 5);
    EXPECT_EQ(openerOfSubPage("pl_ipod"), 0);

    struct Place {
        int row, top, height;
    };
    // Pixel top and height of each row on its page. On the page of 131, row 128 starts at 101 and
    // row 127 at 149, which is 101 plus 48, following the page's order.
    const Place places[] = {
        {1, 0, 53},    {2, 53, 48},   {7, 293, 48}, {128, 101, 48}, {127, 149, 48}, {132, 341, 17},
        {26, 197, 161}, {52, 293, 65}, {91, 1, 53},  {97, 294, 48},  {98, 342, 16},  {101, 101, 257},
    };
    for (const Place& p : places) {
        EXPECT_EQ(rowPlace(p.row).top, p.top) << p.row;
        EXPECT_EQ(rowPlace(p.row).height, p.height) << p.row;
    }
}

TEST(Catalogue, RowsAnswerPointerAndClick)
{
    for (int row = 1; row <= LastRow; ++row) {
        const SlotKind kind = slotKind(row);
        // Only Video and AudioOnly rows take a click; fillers, blank rows and page openers do not.
        EXPECT_EQ(answersClick(row), kind == SlotKind::Video || kind == SlotKind::AudioOnly) << row;
    }
    const std::pair<int, RowPointer> cases[] = {
        {1, RowPointer::FirstVideoPage}, {7, RowPointer::FirstVideoPage}, {3, RowPointer::PageOpener},
        {8, RowPointer::Plain},          {26, RowPointer::Plain},         {100, RowPointer::Plain},
        {109, RowPointer::SubPageRow},   {124, RowPointer::SubPageRow},   {131, RowPointer::SubPageRow},
        {13, RowPointer::None},          {98, RowPointer::None},          {117, RowPointer::None},
        {132, RowPointer::None},
    };
    for (const auto& [row, pointer] : cases)
        EXPECT_EQ(rowPointer(row), pointer) << row;
}

TEST(Catalogue, DefaultProfileFromTheExecutableName)
{
    // Where a name holds two known words, the table fixes which one wins: "AVI iPod" gives 102,
    // not the 27 of "ipod converter".
    const std::pair<const char*, int> cases[] = {
        {"VideoConverter", 1}, {"ipod converter", 27}, {"AVI iPod", 102}, {"Audio", 17}, {"my 3GP tool", 69},
        {"format", 6},         {"gphone", 41},        {"iphone", 36},    {"mkv", 125},  {"flv", 11},
    };
    for (const auto& [name, slot] : cases)
        EXPECT_EQ(DefaultProfileForName(name), slot) << name;
}

TEST(ProfileFile, SplittingRule)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"320x240 640x480", {"320x240", "640x480"}},
        {"*", {}},
        {"", {}},
        {"320x240 *", {"320x240"}},          // a last item of one character is dropped
        {"320x240 7", {"320x240"}},
        {"320x240 64", {"320x240", "64"}},
        {"a  b", {"a"}},                     // two blanks end the list
        {" 320x240", {}},                    // so does a leading blank
        {"320x240 ", {"320x240"}},
        {"1 2 3", {"1", "2"}},               // only a last item of one character is dropped
        {"12 3 45", {"12", "3", "45"}},
        {"64 96 128 192 256", {"64", "96", "128", "192", "256"}},
    };
    // A "*" alone is a last item of one character, so a block whose line is "*" yields no items.
    for (const auto& [line, items] : cases)
        EXPECT_EQ(splitProfileItems(line), items) << line;
}

} // namespace
