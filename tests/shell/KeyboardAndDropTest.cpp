#include "joblist/FileListView.h"
#include "profiles/ProfileChooser.h"
#include "shell/MainWindow.h"
#include "skin/ImageButton.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDesktop.h"
#include "support/StandInEncoder.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The main window driven by the keyboard and by files dropped on it, over a
// stand-in encoder that describes any file at once and converts slowly.
struct KeysAndDrops : ::testing::Test {
    TestSession session;
    ScriptedDesktopScope desktop;
    std::unique_ptr<MainWindow> window;

    MainWindow& main() { return *window; }
    const FileListModel& files() { return main().files(); }
    FileListView& lv() { return main().fileList(); }
    QString hint() { return main().skinObjects().hint->text(); }

    void SetUp() override
    {
        window = std::make_unique<MainWindow>(ProgramLocation{slowEncoderProgram(session), "VideoConverter"});
        main().show();
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    }

    // Files of the given names in the session's home; the stand-in encoder
    // describes them whatever they hold.
    QStringList makeFiles(const QStringList& names)
    {
        QStringList paths;
        for (const QString& name : names)
            paths.append(session.writeFile(name, "stand-in"));
        return paths;
    }
    void addFiles(const QStringList& names)
    {
        desktop->fileChoices.push_back(makeFiles(names));
        main().addFiles();
        ASSERT_TRUE(waitUntil([this] { return !main().adder().isAdding(); }));
    }
    QStringList captions()
    {
        QStringList list;
        for (int row = 0; row < files().count(); ++row)
            list.append(files().file(files().idAt(row))->caption);
        return list;
    }
    QList<bool> checks()
    {
        QList<bool> list;
        for (int row = 0; row < files().count(); ++row)
            list.append(files().file(files().idAt(row))->checked);
        return list;
    }
    // The window's own focus: on a display shared with other test programs
    // the window may lose its activation at any moment, and the
    // application's focus widget with it, while the keys still go where the
    // window's focus is.
    QWidget* focused() { return main().focusWidget(); }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused() ? focused() : &main(), Qt::Key(key), modifiers);
    }

    // A drop of these paths on the file list, as a file manager makes it.
    bool drop(const QStringList& paths, QWidget* on = nullptr)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(path.contains("://") ? QUrl(path) : QUrl::fromLocalFile(path));
        data.setUrls(urls);
        QWidget* target = on ? on : lv().viewport();
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        return dropped.isAccepted();
    }
};

TEST_F(KeysAndDrops, TabTakesEveryControlInItsPlace)
{
    addFiles({"a.avi", "b.avi"});
    main().findChild<ImageButton*>("bt_dvdopen")->setFocus(Qt::TabFocusReason);
    QStringList order;
    for (int step = 0; step < 40 && !order.contains(focused()->objectName()); ++step) {
        order.append(focused()->objectName());
        press(Qt::Key_Tab);
    }
    // The preview's buttons but Play and Cut are off while no file plays;
    // Stop is off while no batch runs. The list's card is gone with files in
    // the list, and the closed chooser is not in the way.
    EXPECT_EQ(order, QStringList({"bt_dvdopen", "bt_ifo", "bt_remove", "bt_clear", "bt_chapte", "bt_set", "lv",
                                  "bt_play", "bt_cut", "focus_profiles", "ed_output", "focus_browse", "focus_open",
                                  "bt_start", "bt_web"}));

    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    EXPECT_EQ(focused()->objectName(), "bt_start") << "Shift+Tab goes back";
    press(Qt::Key_Space);
    EXPECT_TRUE(main().batch().isRunning()) << "Space presses the focused button";
    main().stopBatch();
}

TEST_F(KeysAndDrops, TheEmptyWindowStartsOnTheInvitationToAddFiles)
{
    EXPECT_EQ(focused()->objectName(), "focus_openfiles");
    desktop->fileChoices.push_back(makeFiles({"first.avi"}));
    press(Qt::Key_Return);
    ASSERT_EQ(desktop->fileRequests.size(), 1) << "Enter on the card's button adds files";
    ASSERT_TRUE(waitUntil([this] { return !main().adder().isAdding(); }));
    EXPECT_EQ(captions(), QStringList({"first"}));
    EXPECT_FALSE(main().findChild<QWidget*>("focus_openfiles")->isVisible())
        << "with the list shown, its card's buttons leave the keyboard's way";
}

TEST_F(KeysAndDrops, TheListsKeys)
{
    addFiles({"a.avi", "b.avi", "c.avi", "d.avi"});
    lv().setFocus();
    ASSERT_EQ(focused(), &lv());

    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(lv().selectedFiles().size(), 4) << "Ctrl+A selects every file";

    lv().selectOnly(files().idAt(1));
    press(Qt::Key_Space);
    EXPECT_EQ(checks(), QList<bool>({true, false, true, true})) << "Space unchecks the selected file";
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_Space);
    EXPECT_EQ(checks(), QList<bool>({true, false, false, true}))
        << "the selected files all take the current file's new state";

    press(Qt::Key_F2);
    ASSERT_TRUE(lv().isRenaming()) << "F2 renames";
    QTest::keyClicks(focused(), "renamed");
    press(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(main().batch().isRunning()) << "Enter ends the renaming, nothing more";
    EXPECT_EQ(captions().value(1), "renamed");

    lv().selectOnly(files().idAt(3));
    lv().setFocus();
    press(Qt::Key_Delete);
    EXPECT_EQ(captions(), QStringList({"a", "renamed", "c"})) << "Delete removes the selected files";

    press(Qt::Key_Return);
    EXPECT_TRUE(main().batch().isRunning()) << "Enter converts";
    press(Qt::Key_Delete);
    EXPECT_EQ(files().count(), 3) << "no removing during a batch: the command is off";
    main().stopBatch();
}

TEST_F(KeysAndDrops, AddingKeysMenusAndEsc)
{
    press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(desktop->fileRequests.size(), 1) << "Ctrl+O adds files";
    press(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(desktop->execTitles, QStringList({"File Directory"})) << "Ctrl+Shift+O adds a folder";

    // The menu strip's mnemonics open its menus where a click would.
    const std::pair<int, const char*> mnemonics[] = {{Qt::Key_F, "zm_popup_file"},
                                                     {Qt::Key_E, "zm_pop_edit"},
                                                     {Qt::Key_C, "zm_pop_actions"},
                                                     {Qt::Key_T, "zm_pop_tools"},
                                                     {Qt::Key_H, "zm_pop_help"}};
    for (const auto& [key, menu] : mnemonics) {
        press(key, Qt::AltModifier);
        ASSERT_FALSE(desktop->popups.isEmpty());
        EXPECT_EQ(desktop->popups.last().menu->objectName(), menu);
    }
    EXPECT_EQ(desktop->popups.size(), 5);

    main().openProfileChooser();
    ASSERT_TRUE(main().chooser().isOpen());
    press(Qt::Key_Escape);
    EXPECT_FALSE(main().chooser().isOpen()) << "Esc closes the chooser";
}

// The chooser opens with the keyboard on the selected profile's row; the
// arrows walk rows, pages and categories, typing finds a name, Enter picks
// the row in focus and Esc closes. Each row names its profile whole in its
// tooltip, however its picture cuts it short.
TEST_F(KeysAndDrops, TheChooserByKeyboard)
{
    auto focusedName = [this] { return focused() ? focused()->objectName() : QString(); };
    auto shown = [this](const char* panel) { return main().chooser().page(panel)->isVisible(); };
    QWidget* profiles = main().findChild<QWidget*>("focus_profiles");
    main().selectProfile(8);
    profiles->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    ASSERT_TRUE(main().chooser().isOpen());
    EXPECT_EQ(focusedName(), "btim_8");
    press(Qt::Key_Down);
    EXPECT_EQ(focusedName(), "btim_9");
    EXPECT_EQ(main().chooser().highlightedRow(), 9);
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_EQ(focusedName(), "btim_7");

    // Left to the categories, down to the next one, right into its page.
    press(Qt::Key_Left);
    EXPECT_EQ(focusedName(), "img_gvideo1");
    press(Qt::Key_Down);
    EXPECT_EQ(focusedName(), "img_audio1");
    EXPECT_TRUE(shown("pl_audio1"));
    press(Qt::Key_Up);
    EXPECT_EQ(focusedName(), "img_gvideo1");
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    EXPECT_EQ(focusedName(), "btim_15");
    // Past a page's last row the next page follows, and back.
    for (int row = 16; row <= 22; ++row) {
        press(Qt::Key_Down);
        EXPECT_EQ(focusedName(), QStringLiteral("btim_%1").arg(row));
    }
    EXPECT_TRUE(shown("pl_audio2") && !shown("pl_audio1"));
    press(Qt::Key_Up);
    EXPECT_EQ(focusedName(), "btim_21");
    EXPECT_TRUE(shown("pl_audio1") && !shown("pl_audio2"));
    press(Qt::Key_PageDown);
    EXPECT_EQ(focusedName(), "btim_22");
    press(Qt::Key_PageUp);
    EXPECT_EQ(focusedName(), "btim_15");

    // Typing finds a name by its start, in any case, letter by letter; a
    // pause starts a new search, and a lone letter again goes to the next.
    QTest::keyClicks(focused(), "wm");
    EXPECT_TRUE(focused()->toolTip().startsWith("WMA-")) << focused()->toolTip().toStdString();
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(focused(), "ip");
    EXPECT_EQ(focused()->toolTip(), "iPod(320×240)MPEG-4 Codec(*.mp4)");
    EXPECT_TRUE(shown("pl_ipod"));
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(focused(), "I");
    EXPECT_EQ(focused()->toolTip(), "iPod(320×240)MPEG-4 AVC Codec(*.mp4)");
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(focused(), "avi - x");
    EXPECT_EQ(focused()->toolTip(), "AVI - XviD Movie(*.avi)") << "a row of a sub-page";
    EXPECT_TRUE(shown("pl_avi"));
    const int found = main().chooser().highlightedRow();
    press(Qt::Key_Left);
    EXPECT_EQ(focusedName(), "btim_2") << "back from the sub-page to its opener";
    press(Qt::Key_Right);
    EXPECT_EQ(main().chooser().highlightedRow(), 102) << "into the sub-page, on its first row";
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(main().chooser().highlightedRow(), found);
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(focused(), "qj");
    EXPECT_EQ(main().chooser().highlightedRow(), found) << "no name starts so: the focus stays";

    press(Qt::Key_Return);
    EXPECT_EQ(main().profiles().slot(), found);
    EXPECT_FALSE(main().chooser().isOpen());
    EXPECT_EQ(focused(), profiles) << "the focus comes back where the chooser was opened";

    press(Qt::Key_Return);
    EXPECT_EQ(focusedName(), QStringLiteral("btim_%1").arg(found));
    press(Qt::Key_Escape);
    EXPECT_FALSE(main().chooser().isOpen());
    EXPECT_EQ(main().profiles().slot(), found);
    EXPECT_EQ(focused(), profiles);
}

TEST_F(KeysAndDrops, DroppedFilesAndFoldersAreAddedAsTheAddCommandsAddThem)
{
    const QStringList loose = makeFiles({"loose 2.avi", "loose 10.avi"});
    makeFiles({"folder/clip 10.avi", "folder/Clip 9.MPG", "folder/clip 1.wmv", "folder/notes.txt",
               "folder/cover.jpg", "folder/film.mkv"});
    ASSERT_TRUE(drop({loose[1], session.path("folder"), loose[0]}));
    ASSERT_TRUE(waitUntil([this] { return !main().adder().isAdding(); }));
    EXPECT_TRUE(lv().isVisible());
    EXPECT_EQ(captions(), QStringList({"loose 10", "clip 1", "Clip 9", "clip 10", "film", "loose 2"}))
        << "in the order dropped, a folder's entries in name order";
    EXPECT_EQ(hint(), "Added 6 files. 2 files skipped because their type is not scanned (.jpg, .txt).");

    ASSERT_TRUE(drop({loose[0]}, &main().canvas()));
    ASSERT_TRUE(waitUntil([this] { return !main().adder().isAdding(); }));
    EXPECT_EQ(files().count(), 6) << "a file already listed is not added again, and nothing is asked";
    EXPECT_EQ(hint(), "No files added. 1 file skipped because it is already in the list.");
    EXPECT_TRUE(desktop->messages.isEmpty());

    EXPECT_FALSE(drop({"https://example.org/film.avi"})) << "only files of this computer are taken";

    main().startBatch();
    ASSERT_TRUE(main().batch().isRunning());
    EXPECT_TRUE(drop({loose[1]}));
    EXPECT_EQ(files().count(), 6) << "nothing is added during a batch";
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Warning);
    main().stopBatch();
}

} // namespace
