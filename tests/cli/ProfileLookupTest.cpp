/*
 * Checks how the command line resolves profiles. profileNamed turns a slot number or an exact
 * profile name into a slot, or throws a UsageError whose text points the user onward.
 * nearestProfiles ranks the names closest to a mistyped value. profileListing prints every profile
 * as one line in aligned columns.
 */
#include "cli/CommandLineOptions.h"
#include "cli/ProfileLookup.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Returns the text of the UsageError that profileNamed throws for value, or an empty string when a
// slot comes back, so an accepted value fails the comparison instead of aborting the test.
QString usageErrorOf(const QString& value)
{
    try {
        profileNamed(value);
    } catch (const UsageError& error) {
        return error.text();
    }
    return {};
}

TEST(ProfileLookup, ASlotNumberOrAnExactNameNamesAProfile)
{
    const struct {
        const char* value;
        int slot;
    } rows[] = {
        {"1", 1},
        {"37", 37},
        {"131", 131},
        {"2", 2},
        {"iPhone(480×320)MPEG-4 AVC Codec(*.mp4)", 37},
        {"MP4 - H.264 Video Excellent(*.MP4)", 123},
        {"AAC-Advanced Audio Coding(*.aac)", 15},
    };
    for (const auto& row : rows)
        EXPECT_EQ(profileNamed(QString::fromUtf8(row.value)), row.slot) << row.value;
}

TEST(ProfileLookup, OtherValuesAreUsageErrorsThatHelpOn)
{
    // Zero, a gap such as 26 that holds no profile, one past the last slot and a negative number
    // all get the same error, which repeats the value.
    for (const char* filler : {"0", "26", "132", "-3"})
        EXPECT_EQ(usageErrorOf(filler),
                  QStringLiteral("no profile has slot %1; --list-profiles shows them all").arg(filler));

    // A name shared by several slots is refused, and each of its slots is listed with its
    // category.
    EXPECT_EQ(usageErrorOf("WMV-Windows Media Video(*.wmv)"),
              "the profile name \"WMV-Windows Media Video(*.wmv)\" belongs to slots 7 (General Video), "
              "14 (General Video), 81 (Pocket PC); give the slot number");

    // Names are exact; the error names the nearest ones, the one meant first.
    const QString wrongCase = usageErrorOf("mp4 - h.264 video mini(*.mp4)");
    EXPECT_TRUE(wrongCase.startsWith("unknown profile \"mp4 - h.264 video mini(*.mp4)\"; the nearest are:\n"
                                     "  121  MP4 - H.264 Video Mini(*.mp4)\n"))
        << wrongCase.toStdString();
    // Five line breaks in all, so the list of nearest names has a fixed length and is not just the
    // expected first one.
    EXPECT_EQ(wrongCase.count('\n'), 5);
}

TEST(ProfileLookup, NearestNamesContainTheValueFirstThenTakeFewestEdits)
{
    // "x" stands for the "×" of the device names.
    EXPECT_EQ(nearestProfiles("iPhone(480x320)MPEG-4 AVC Codec(*.mp4)", 1),
              QStringList({QString::fromUtf8(" 37  iPhone(480×320)MPEG-4 AVC Codec(*.mp4)")}));
    // A value found inside several names gives them in slot order, up to the count asked for.
    EXPECT_EQ(nearestProfiles("blackberry", 4),
              QStringList({" 70  BlackBerry 3GP Video(*.3gp)", " 71  BlackBerry AMR Audio(*.amr)",
                           " 72  BlackBerry AVI Audio(*.avi)", " 73  BlackBerry MPEG-4 Video(*.mp4)"}));
    EXPECT_EQ(nearestProfiles("RM-Real Vide(*.rm)", 1), QStringList({"  6  RM-Real Video(*.rm)"}));
}

TEST(ProfileLookup, TheListingHasEveryProfileInAlignedColumns)
{
    const QStringList lines = profileListing().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 120);
    EXPECT_TRUE(lines[0].startsWith("  1  General Video  ASF-Advanced Streaming Format(*.asf)  ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(" .asf"));
    const QString iphone = QString::fromUtf8("iPhone(480×320)MPEG-4 AVC Codec(*.mp4)");
    const QString* line37 = nullptr;
    for (const QString& line : lines) {
        if (line.startsWith(" 37  "))
            line37 = &line;
    }
    ASSERT_TRUE(line37);
    EXPECT_EQ(line37->simplified(), "37 iPhone " + iphone + " .mp4");
    EXPECT_TRUE(lines.last().startsWith("131  General Video  MKV - WMV Movie(*.mkv)"));
    // Every column starts where it starts on the first line.
    const qsizetype nameColumn = lines[0].indexOf("ASF");
    // The first line ends in " .asf", so one past its last space is where the extension column
    // starts.
    const qsizetype extensionColumn = lines[0].lastIndexOf(' ') + 1;
    for (const QString& line : lines) {
        // Two spaces stand before each column and each cell starts with a character, so no cell
        // runs into the next.
        EXPECT_EQ(line.mid(nameColumn - 2, 3).left(2), "  ") << line.toStdString();
        EXPECT_NE(line[nameColumn], ' ') << line.toStdString();
        EXPECT_EQ(line.mid(extensionColumn - 2, 3), "  .") << line.toStdString();
    }
}

} // namespace
