#include "joblist/MediaFileTypes.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(MediaFileTypes, TheAddFilesDialogOffersTwelveTypesInOrder)
{
    const QStringList filters = addFilesDialogFilters();
    ASSERT_EQ(filters.size(), 12);
    EXPECT_EQ(filters[0], "All Support Format (*.avi *.mpg *.mpeg *.wmv *.asf *.asx *.mov *.dat *.qt *.vob *.3gp "
                          "*.3g2 *.mp4 *.m4v *.rm *.rmvb *.ram *.mkv *.flv *.mjpg *.mjpeg *.ts *.m2ts *.h264 *.xwmv "
                          "*.yuv)");
    EXPECT_EQ(filters.mid(1), QStringList({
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
                                  "All File(*.*) (*)",
                              }));
}

TEST(MediaFileTypes, TheFolderScanKnowsFourteenVideoTypesInAnyCase)
{
    for (const char* name : {"a.avi", "a.mpg", "a.vob", "a.mpeg", "a.3gp", "a.mp4", "a.flv", "a.rm", "a.m4v",
                             "a.rmvb", "a.wmv", "a.asf", "a.qt", "a.asx", "clip.AVI", "Clip.Mp4", "x.y.wmv", ".avi"})
        EXPECT_TRUE(folderScanAccepts(name)) << name;
    for (const char* name : {"a.mov", "a.mkv", "a.dat", "a.ts", "a.m4a", "a.txt", "avi", "a.avi.txt", "a.avi ",
                             "a.", "a.3g2"})
        EXPECT_FALSE(folderScanAccepts(name)) << name;
}

} // namespace
