/*
 * Pins the exact filter strings that the add-files dialog offers, and checks that scanning a
 * folder accepts exactly the extensions in the first, all-media entry. The scan matches the last
 * extension without regard to case and rejects names whose final part is anything else. The first
 * entry's patterns are taken from addFilesFilters(), split on ';', so the scan and the dialog are
 * checked against the same list.
 */
#include "joblist/MediaFileTypes.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The classic entries keep their words; the first takes every media type,
// songs included, and the audio types have an entry of their own.
TEST(MediaFileTypes, TheAddFilesDialogOffersEveryMediaTypeThenTheClassicEntries)
{
    // The audio patterns appear twice, at the end of the all-media entry and as the Audio entry,
    // so they are kept in one string.
    const QString audio = "*.mp3 *.m4a *.wav *.wma *.aac *.ac3 *.flac *.ogg *.oga *.opus *.amr *.aiff *.aif *.mp2 "
                          "*.mka";
    const QStringList filters = addFilesDialogFilters();
    EXPECT_EQ(filters, QStringList({
                           "All Support Format (*.avi *.mpg *.mpeg *.wmv *.asf *.asx *.mov *.dat *.qt *.vob *.3gp "
                           "*.3g2 *.mp4 *.m4v *.rm *.rmvb *.ram *.mkv *.flv *.mjpg *.mjpeg *.ts *.m2ts *.h264 "
                           "*.xwmv *.yuv " + audio + ")",
                           "WMV Format(*.wmv;*.asf;*.asx;) (*.wmv *.asf *.asx)",
                           "MPEG Format(*.mpg;*.mpeg;) (*.mpg *.mpeg)",
                           "AVI Format(*.avi;) (*.avi)",
                           "Quick Time Format(*.qt;*.mov;) (*.qt *.mov)",
                           "VCD Format(*.dat;) (*.dat)",
                           "MP4 Format(*.mp4;*.m4v;*.m4a) (*.mp4 *.m4v *m4a)",
                           "DVD Format(*.vob) (*.vob)",
                           "3GP Format(*.3gp) (*.3gp)",
                           "RM Format(*.rm;*.rmvb;*.ram;) (*.rm *.rmvb *.ram)",
                           "FLV Format(*.flv;) (*.flv)",
                           "Audio Format (" + audio + ")",
                           "All File(*.*) (*)",
                       }));
}

// A folder gives what the dialog's first entry offers, and nothing else.
TEST(MediaFileTypes, TheFolderScanTakesWhatAddFilesOffersInAnyCase)
{
    // Each pattern loses its leading '*' below, and the rest is tried after a lowercase base name
    // and, fully upper-cased, after an uppercase one.
    const QStringList offered = addFilesFilters().first().patterns.split(';', Qt::SkipEmptyParts);
    for (const QString& pattern : offered) {
        EXPECT_TRUE(folderScanAccepts("a" + pattern.mid(1))) << pattern.toStdString();
        EXPECT_TRUE(folderScanAccepts("A" + pattern.mid(1).toUpper())) << pattern.toStdString();
    }
    // Only the last extension counts: a dot elsewhere in the name, a name that is only an
    // extension, and mixed case are all accepted.
    for (const char* name : {"IMG_0001.MOV", "x.y.wmv", ".avi", "song.Mp3"})
        EXPECT_TRUE(folderScanAccepts(name)) << name;
    // A trailing blank, an extension after a media one, a bare dot, a name with no dot and a
    // partial extension such as .mp are all rejected.
    for (const char* name : {"a.txt", "a.jpg", "avi", "a.avi.txt", "a.avi ", "a.", "a.srt", "a.mp"})
        EXPECT_FALSE(folderScanAccepts(name)) << name;
}

} // namespace
