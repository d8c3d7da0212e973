/*
 * Drives the profile chooser of a real MainWindow, started as a given executable from a given
 * program folder, on a scripted desktop that records message boxes and supplies file choices. Each
 * test opens the chooser and moves the pointer through the chooser's entry calls for categories
 * and rows. It then checks which pages are visible, which pictures are painted and which profile
 * slot the window ends on. Settings in the session's config folder carry over from one start to
 * the next.
 */
#include "platform/IniFile.h"
#include "profiles/ProfileCatalogue.h"
#include "profiles/ProfileChooser.h"
#include "joblist/FileListView.h"
#include "shell/MainWindow.h"
#include "skin/PictureBox.h"
#include "skin/Pictures.h"
#include "support/ScriptedDesktop.h"
#include "support/StandInEncoder.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFrame>
#include <QImage>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

struct Chooser : ::testing::Test {
    TestSession session;
    ScriptedDesktopScope desktop;
    // Empty until start is called, and each start replaces and destroys the previous window.
    // main() and chooser() therefore always reach the latest one.
    std::unique_ptr<MainWindow> window;

    MainWindow& main() { return *window; }
    ProfileChooser& chooser() { return main().chooser(); }

    void start(const QString& exe = "VideoConverter", const QString& programDir = VC_PROGRAM_DIR)
    {
        window = std::make_unique<MainWindow>(ProgramLocation{programDir, exe});
        main().show();
        // The message is streamed only when the assertion fails, so first() runs only when a
        // message exists. A start that raised any message box fails the test.
        ASSERT_TRUE(desktop->messages.isEmpty()) << desktop->messages.first().text.toStdString();
    }

    bool shown(const char* panel) { return chooser().page(panel)->isVisible(); }

    // Whether the picture box shows the program folder's picture of that name,
    // under "images/".
    static bool showsPicture(PictureBox* box, const QString& name)
    {
        // The picture always comes from VC_PROGRAM_DIR, whatever folder start was given. Only the
        // top-left area of the box, the picture's size, is grabbed. Both images go to RGB32, so a
        // difference of format alone does not count as a mismatch.
        const QImage picture = loadPicture(QString(VC_PROGRAM_DIR) + "images/" + name, 1).toImage();
        const QImage shown = box->grab(QRect(QPoint(0, 0), picture.size())).toImage();
        return shown.convertToFormat(QImage::Format_RGB32) == picture.convertToFormat(QImage::Format_RGB32);
    }

    static QString categoryPictureName(int category)
    {
        for (const ProfileCategory& layout : profileCategories()) {
            if (layout.number == category)
                return layout.pictureName;
        }
        // Returns an empty name when no category carries that number.
        return {};
    }

    // Pages come back in the order of this list, not their order on screen, so an expected list
    // such as {"pl_video1", "pl_mkv"} must follow it.
    QStringList shownPages()
    {
        QStringList pages;
        for (const char* panel : {"pl_video1", "pl_video2", "pl_avi", "pl_mpeg", "pl_mp4", "pl_mkv", "pl_audio1",
                                  "pl_audio2", "pl_ipod", "pl_iphone", "pl_gphone", "pl_appletv", "pl_psp", "pl_xbox",
                                  "pl_phone", "pl_win", "pl_pmp", "pl_hd", "pl_animation"}) {
            if (shown(panel))
                pages << panel;
        }
        return pages;
    }
};

TEST_F(Chooser, OpensOnThePageOfTheSelectedProfile)
{
    struct Case {
        int slot;
        QStringList pages;
        int category;
    };
    // Each case gives a slot, the pages expected visible and the category expected. Slots 27 and
    // 33 share the iPod page, and slot 127 opens two pages at once.
    const Case cases[] = {
        {8, {"pl_video2"}, 1},  {22, {"pl_audio2"}, 2}, {27, {"pl_ipod"}, 3},
        {33, {"pl_ipod"}, 3},   {127, {"pl_video1", "pl_mkv"}, 1}, {97, {"pl_hd"}, 12},
    };
    start();
    for (const Case& c : cases) {
        main().selectProfile(c.slot);
        main().openProfileChooser();
        EXPECT_TRUE(chooser().categoryColumn->isVisible());
        EXPECT_EQ(shownPages(), c.pages) << c.slot;
        EXPECT_EQ(chooser().category(), c.category) << c.slot;
        // The two pages of slot 127 stand side by side at the same height, with pl_mkv 170 pixels
        // right of pl_video1.
        if (c.slot == 127) {
            EXPECT_EQ(chooser().page("pl_mkv")->pos(), chooser().page("pl_video1")->pos() + QPoint(170, 0));
        }
        chooser().close();
        EXPECT_FALSE(chooser().isOpen());
    }
}

TEST_F(Chooser, BrowsingChangesNothingUntilARowIsClicked)
{
    start();
    // Slot, name, size list and bitrate choice are recorded before browsing. The checks after the
    // dismissal can then show that hovering left every one of them unchanged.
    const int profile = main().profiles().slot();
    const QString name = main().profiles().profile().ProfileName;
    const QStringList sizes = main().profiles().lists().cb_size.texts();
    const int quality = main().profiles().lists().cb_videobitrate.index();

    main().openProfileChooser();
    chooser().categoryEntered(3);
    // Entering 30 after 28 must put row 28 back on its general picture and show row 30's move
    // picture.
    chooser().rowEntered(28);
    chooser().rowEntered(30);
    EXPECT_TRUE(showsPicture(chooser().row(28), "sub/general/28.bmp")) << "the row the pointer left";
    EXPECT_FALSE(showsPicture(chooser().row(28), "sub/move/28.bmp"));
    EXPECT_TRUE(showsPicture(chooser().row(30), "sub/move/30.bmp"));
    chooser().categoryEntered(2);
    EXPECT_TRUE(showsPicture(chooser().categoryPicture(3), "main/general/" + categoryPictureName(3)))
        << "the category the pointer left";
    EXPECT_FALSE(showsPicture(chooser().categoryPicture(3), "main/move/" + categoryPictureName(3)));
    EXPECT_TRUE(showsPicture(chooser().categoryPicture(2), "main/move/" + categoryPictureName(2)));
    chooser().rowEntered(17);
    EXPECT_EQ(shownPages(), QStringList({"pl_audio1"}));
    // The press lands on the file list, outside the chooser.
    QTest::mousePress(main().fileList().viewport(), Qt::LeftButton);
    EXPECT_FALSE(chooser().isOpen()) << "a press elsewhere dismisses the chooser";

    EXPECT_EQ(main().profiles().slot(), profile);
    EXPECT_EQ(main().profiles().profile().ProfileName, name);
    EXPECT_EQ(main().skinObjects().profileName->text(), name);
    EXPECT_EQ(main().profiles().lists().cb_size.texts(), sizes);
    EXPECT_EQ(main().profiles().lists().cb_videobitrate.index(), quality);

    // Only a click selects: row 30 sets slot 30, closes the chooser and puts that profile's
    // catalogue name on the skin.
    main().openProfileChooser();
    chooser().categoryEntered(3);
    chooser().row(30)->clicked();
    EXPECT_FALSE(chooser().isOpen());
    EXPECT_EQ(main().profiles().slot(), 30);
    EXPECT_EQ(main().skinObjects().profileName->text(), QString::fromUtf8("iPod(480×320)MPEG-4 AVC Codec(*.mp4)"));
}

TEST_F(Chooser, RowsThatAreNoProfileDoNotSelect)
{
    start();
    main().openProfileChooser();
    // None of these rows is a profile. 1 is the slot this window starts on, so any selection would
    // show.
    for (const int row : {2, 13, 26, 52, 109, 132}) {
        chooser().rowClicked(row);
        EXPECT_EQ(main().profiles().slot(), 1) << row;
    }
}

TEST_F(Chooser, SubPagesFollowThePointerThroughTheirOpeners)
{
    start();
    main().openProfileChooser();
    chooser().rowEntered(1);
    chooser().rowEntered(3);
    EXPECT_TRUE(shown("pl_mpeg"));
    // Row 112 lies on the sub-page opened by row 3, so the pointer can reach it without folding
    // that page. Row 1, outside both, folds it.
    chooser().rowEntered(112);
    EXPECT_TRUE(shown("pl_mpeg")) << "the MPEG opener keeps its sub-page open";
    EXPECT_EQ(chooser().highlightedRow(), 112);
    chooser().rowEntered(1);
    EXPECT_FALSE(shown("pl_mpeg"));

    chooser().rowEntered(2);
    EXPECT_TRUE(shown("pl_avi"));
    chooser().rowEntered(104);
    chooser().rowEntered(2);
    EXPECT_FALSE(shown("pl_avi")) << "coming straight back from the sub-page folds it";
}

TEST_F(Chooser, TheChooserIsRefusedDuringAConversion)
{
    start("VideoConverter", slowEncoderProgram(session));
    desktop->fileChoices.push_back({session.writeFile("clip.avi", "stand-in")});
    main().addFiles();
    ASSERT_TRUE(waitUntil([this] { return main().files().count() == 1; }));
    main().startBatch();
    ASSERT_TRUE(main().batch().isRunning());
    // Goes through the skin's "profiles" control, as a user's click does. The refusal is expected
    // as exactly one warning box.
    main().skinClicked(SkinControl::findObject(main().skin().skinForm(&main().canvas()), "profiles"));
    EXPECT_FALSE(chooser().isOpen());
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Warning);
    main().stopBatch();
}

// A per-profile file that cannot be written does not keep the user on one
// profile: every click selects, and the user is told once, not at every
// click, that the choices cannot be saved and why.
TEST_F(Chooser, AProfileFileThatCannotBeWrittenStillLetsTheUserSwitch)
{
    // The per-profile file is "pro " plus the executable's name, in the session's config folder.
    const QString file = session.configFolder() + "pro VideoConverter.ini";
    QDir().mkpath(file); // a folder where the file should be
    start();
    // Row 17 comes twice, so a return to a profile chosen before is checked too. Each row is
    // reached through its own category.
    for (int row : {17, 27, 104, 17}) {
        main().openProfileChooser();
        chooser().categoryEntered(categoryOfRow(row));
        chooser().row(row)->clicked();
        EXPECT_EQ(main().profiles().slot(), row);
        EXPECT_EQ(main().skinObjects().profileName->text(), catalogueName(row));
    }
    // The warning may come after the clicks, so it is awaited for up to 2000 ms. The events
    // processed afterwards give any second warning the chance to arrive before the count is taken.
    ASSERT_TRUE(waitUntil([&] { return !desktop->messages.isEmpty(); }, 2000));
    QCoreApplication::processEvents();
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Warning);
    EXPECT_EQ(desktop->messages[0].text, "The settings of each profile cannot be saved in " + file
                                             + ": Filename refers to a directory. Each profile keeps the settings you "
                                               "choose until the program ends.");
}

TEST_F(Chooser, SinglePageEditions)
{
    // This edition opens straight on the iPod page with no category column.
    start("ipod video converter");
    EXPECT_EQ(main().profiles().slot(), 27);
    main().openProfileChooser();
    EXPECT_FALSE(chooser().categoryColumn->isVisible());
    EXPECT_EQ(shownPages(), QStringList({"pl_ipod"}));
    EXPECT_EQ(chooser().page("pl_ipod")->x(), 94);
    EXPECT_EQ(chooser().row(27)->y(), -1);
    EXPECT_EQ(chooser().row(28)->y(), 52);

    // For "wmv maker" the chooser does not open at all.
    start("wmv maker");
    main().openProfileChooser();
    EXPECT_FALSE(chooser().isOpen());

    start("qolva mkv");
    main().openProfileChooser();
    EXPECT_EQ(shownPages(), QStringList({"pl_mkv"}));
    EXPECT_EQ(chooser().page("pl_mkv")->x(), 88);
}

TEST_F(Chooser, ThePageLinkIsRememberedAcrossRuns)
{
    start();
    main().openProfileChooser();
    // Leaving category 1 and coming back shows its page anew, starting on pl_video1.
    chooser().categoryEntered(2);
    chooser().categoryEntered(1);
    EXPECT_TRUE(shown("pl_video1"));
    chooser().nextVideoPageClicked();
    EXPECT_TRUE(shown("pl_video2"));
    // Closing writes the main settings file. With true as readBool's default, a missing key fails
    // the check just as a stored true does.
    main().close();
    EXPECT_FALSE(IniFile(session.configFolder() + "VideoConverter.ini").readBool("plane", "video", true));

    start();
    main().openProfileChooser();
    chooser().categoryEntered(2);
    chooser().categoryEntered(1);
    EXPECT_EQ(shownPages(), QStringList({"pl_video2"}));
}

TEST_F(Chooser, SavedProfileNumbersThatNameNoProfileFallBack)
{
    // 26 is one of the rows that are no profile, so the start falls back to slot 17 for this
    // edition.
    session.writeFile("config/mp3 studio.ini", "[profiles]\nselcetsubindex=26\n");
    start("mp3 studio");
    EXPECT_EQ(main().profiles().slot(), 17);
}

} // namespace
