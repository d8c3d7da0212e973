/*
 * Tests the properties dialog and the folder chooser, both on their own and as the job list window
 * uses them. No dialog blocks the test. Before the action that opens a dialog, the test pushes a
 * step onto desktop->dialogSteps. That step drives the shown dialog and returns its result as the
 * exec result. The desktop records the title of each dialog it ran in execTitles and each message
 * box in messages. The FolderTree fixture owns its own chooser, while the JobListWindow tests
 * reach the chooser and the file requests through the main window.
 */
#include "JobListFixture.h"

#include "joblist/FolderChooser.h"
#include "joblist/PropertiesDialog.h"
#include "skin/ImageButton.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Adds one helper to the window fixture, which reads the dialog back while it is shown.
struct Properties : JobListWindow {
    // Shows the properties with the button or the menu item and returns the
    // texts of the nine boxes in order.
    QStringList shownTexts(bool fromTheMenu = false)
    {
        QStringList texts;
        // The step must be queued before the click, because the dialog runs inside the click.
        // texts is captured by reference and filled while the dialog is up, so it is complete once
        // the click returns.
        desktop->dialogSteps.push_back([&texts](QDialog& shown) {
            auto& info = static_cast<PropertiesDialog&>(shown);
            // The boxes are read in the order the expected lists use: duration, video bit rate,
            // format, resolution, frame rate, then audio format, bit rate, sample rate and
            // channels.
            for (QLineEdit* box : {info.durationBox, info.videoBitrateBox, info.videoFormatBox, info.resolutionBox,
                                   info.frameRateBox, info.audioFormatBox, info.audioBitrateBox, info.sampleRateBox,
                                   info.channelsBox}) {
                EXPECT_TRUE(box->isReadOnly());
                texts.append(box->text());
            }
            // OK accepts the dialog, so result() hands the desktop an accepted exec result.
            info.okButton->click();
            return info.result();
        });
        // Both routes must end in the same dialog, so callers check the same nine texts either
        // way.
        if (fromTheMenu)
            main().menus().properties->trigger();
        else
            button("bt_chapte").click();
        return texts;
    }
};

TEST_F(Properties, WithoutASelectionMessage30IsShown)
{
    // One file is added and then unselected, so the list is not empty; only the lack of a
    // selection triggers the message.
    startWithStandInEncoder();
    addDescribed({{"a", "00:01:30"}});
    lv().clearSelection();
    // Earlier messages are dropped so that exactly the one this click produces is counted.
    desktop->messages.clear();
    button("bt_chapte").click();
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Information);
    EXPECT_EQ(desktop->messages[0].buttons, Desktop::Buttons::Ok);
    EXPECT_EQ(desktop->messages[0].text, languageLine(30));
    // Only a message is shown: no dialog was executed.
    EXPECT_TRUE(desktop->execTitles.isEmpty());
}

TEST_F(Properties, TheBoxesShowTheSelectedFilesFactsExactlyAsKept)
{
    startWithStandInEncoder();
    const QString in = folder("in");
    addFiles({writeFile(in + "a.avi", description("00:01:30")),
              writeFile(in + "b.avi", description("00:00:40", "900", "", "", ""))});

    select({0});
    // Texts appear exactly as kept, leading spaces included (" 25.00 tb(r)", " 44100 Hz"). The bit
    // rates gain a " Kb/s" suffix, which the second file shows: its "900" is displayed as "900
    // Kb/s".
    EXPECT_EQ(shownTexts(), QStringList({"00:01:30", "1072 Kb/s", "mpeg4", "640x480", " 25.00 tb(r)", "mp3",
                                         "128 Kb/s", " 44100 Hz", " stereo"}));
    EXPECT_EQ(desktop->execTitles, QStringList({"Properties-test"}));
    // The window keeps one dialog and reuses it; after OK it is hidden again, not destroyed.
    EXPECT_FALSE(main().propertiesDialog().isVisible()) << "OK closes it";

    // The second file told the probe neither its frame size nor stream rates.
    select({1});
    // true goes through the menu item. The blanks in the second file's description still yield
    // 320x240 and the usual stream rates.
    EXPECT_EQ(shownTexts(true), QStringList({"00:00:40", "900 Kb/s", "mpeg4", "320x240", " 25.00 tb(r)", "mp3",
                                         "128 Kb/s", " 44100 Hz", " stereo"}));

    // Of several selected files, the first in the list.
    select({1, 0});
    // The selection order is 1 then 0, yet row 0's duration is shown: the list's order decides,
    // not the order of selecting.
    EXPECT_EQ(shownTexts().value(0), "00:01:30");
}

TEST(PropertiesForm, CaptionGroupsAndLabels)
{
    // Built without any window, so the caption, groups and names are checked as the form itself
    // sets them.
    const PropertiesDialog info;
    EXPECT_EQ(info.objectName(), "fm_info");
    EXPECT_EQ(info.windowTitle(), "Properties-test");
    // Neither the minimize hint nor the maximize hint may be set.
    EXPECT_FALSE(info.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    for (const QGroupBox* group : {info.lengthGroup, info.videoGroup, info.audioGroup})
        EXPECT_EQ(group->title(), "Basic Info");
    const auto labels = [](const QGroupBox* group) {
        QStringList texts;
        // The comparison is ordered, so the order of the labels within each group is checked as
        // well.
        for (const QLabel* label : group->findChildren<QLabel*>())
            texts.append(label->text());
        return texts;
    };
    EXPECT_EQ(labels(info.lengthGroup), QStringList({"Duration:", "Bit Rate:"}));
    EXPECT_EQ(labels(info.videoGroup), QStringList({"Format:", "Resolution:", "Frame Rate:"}));
    EXPECT_EQ(labels(info.audioGroup), QStringList({"Format:", "Bit Rate:", "Sample Rate:", "Channels:"}));
    EXPECT_EQ(info.okButton->text(), "OK");
    EXPECT_EQ(info.durationBox->objectName(), "ed_duration");
    EXPECT_EQ(info.channelsBox->objectName(), "ed_channels");
}

// Members are built in declaration order, so the session and the desktop scope exist before the
// chooser is constructed, and the chooser is destroyed first.
struct FolderTree : ::testing::Test {
    TestSession session;
    ScriptedDesktopScope desktop;
    FolderChooser dialog;

    // The tree has a single top-level Desktop item, with Home as child 0 and Computer as child 1;
    // the first child of Computer is "/".
    QTreeWidgetItem* top() { return dialog.tree->topLevelItem(0); }
    QTreeWidgetItem* home() { return top()->child(0); }
    QTreeWidgetItem* computer() { return top()->child(1); }
    // Shows the chooser with the steps run on it and returns what it gave.
    std::optional<QString> choose(std::function<void(FolderChooser&)> steps, const QString& start = {})
    {
        // steps is captured by value, so the queued step owns its own copy for as long as the
        // desktop keeps it.
        desktop->dialogSteps.push_back([steps](QDialog& shown) {
            steps(static_cast<FolderChooser&>(shown));
            return shown.result();
        });
        // Runs the chooser with the caption "Pick one". The result is nullopt when the chooser
        // closes without Ok, as the last FolderTree test shows.
        return dialog.choose(QStringLiteral("Pick one"), start);
    }
    // Maps the selected item to its path. Desktop has no path: its field stays empty and Ok is
    // disabled.
    QString current() { return FolderChooser::folderOf(dialog.tree->currentItem()); }
    // Selects the item and then presses Ok. If the item is not a folder, the chooser stays open.
    void okOn(QTreeWidgetItem* entry)
    {
        dialog.tree->setCurrentItem(entry);
        dialog.okButton->click();
    }
};

TEST_F(FolderTree, ThePlacesAndTheFoldersBelowThem)
{
    EXPECT_EQ(dialog.okButton->text(), "Ok");
    EXPECT_EQ(dialog.cancelButton->text(), "Cancel");
    EXPECT_EQ(dialog.newFolderButton->text(), "New Folder");
    EXPECT_EQ(dialog.tree->topLevelItemCount(), 1);
    EXPECT_EQ(top()->text(0), "Desktop");
    EXPECT_EQ(home()->text(0), "Home");
    EXPECT_EQ(FolderChooser::folderOf(home()), QDir::homePath());
    EXPECT_EQ(computer()->text(0), "Computer");
    EXPECT_EQ(FolderChooser::folderOf(computer()->child(0)), "/");

    // The folders are made after the chooser was built, and reveal still finds them, so the tree
    // reads the disk on demand.
    QDir().mkpath(session.path("films/old"));
    QDir().mkpath(session.path("films/new"));
    QFile(session.path("films/clip.avi")).open(QIODevice::WriteOnly);
    // reveal returns the item for an existing folder and nullptr for a missing one, as checked at
    // the end.
    QTreeWidgetItem* films = dialog.reveal(session.path("films"));
    ASSERT_NE(films, nullptr);
    // Expanding lists only the subfolders, sorted: clip.avi is left out, and "new" comes before
    // "old".
    films->setExpanded(true);
    QStringList children;
    for (int i = 0; i < films->childCount(); ++i)
        children.append(films->child(i)->text(0));
    EXPECT_EQ(children, QStringList({"new", "old"})) << "folders only";
    EXPECT_EQ(FolderChooser::folderOf(films->child(1)), session.path("films/old"));
    EXPECT_EQ(dialog.reveal(session.path("films/none")), nullptr);
}

TEST_F(FolderTree, OkTakesARealFolderOnly)
{
    // All three Ok clicks happen within one showing. Only the last one, on Home, closes the
    // chooser.
    const std::optional<QString> chosen = choose([this](FolderChooser& shown) {
        okOn(top());
        EXPECT_TRUE(shown.isVisible()) << "the desktop is no folder";
        okOn(computer());
        EXPECT_TRUE(shown.isVisible()) << "nor is the computer";
        okOn(home());
        EXPECT_FALSE(shown.isVisible());
    });
    EXPECT_EQ(chosen, QDir::homePath());
    EXPECT_EQ(desktop->execTitles, QStringList({"Pick one"})) << "the caller's caption";
}

// The chooser opens at the folder it is given, or the nearest one above it
// that is there; the path field follows the tree and takes a typed path,
// and Ok is offered only while the field names a folder.
TEST_F(FolderTree, ItOpensAtTheStartFolderAndTakesATypedPath)
{
    QDir().mkpath(session.path("films/old"));
    QDir().mkpath(session.path("films/new"));
    struct Case {
        QString start;
        QString opened;
    };
    // A trailing slash is dropped, so "films/old/" opens at films/old. For a missing path, the
    // chooser climbs to the nearest existing folder: films/gone/deeper becomes films. An empty
    // start opens at the home folder.
    const Case cases[] = {
        {session.path("films/old"), session.path("films/old")},
        {session.path("films/old/"), session.path("films/old")},
        {session.path("films/gone/deeper"), session.path("films")},
        {{}, QDir::homePath()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.toStdString());
        // Each case runs a fresh showing of the same chooser object; Ok returns the folder it
        // opened at.
        const std::optional<QString> chosen = choose(
            [&](FolderChooser& shown) {
                EXPECT_EQ(current(), c.opened);
                EXPECT_EQ(shown.pathField->text(), c.opened);
                EXPECT_TRUE(shown.okButton->isEnabled());
                shown.okButton->click();
            },
            c.start);
        EXPECT_EQ(chosen, c.opened);
    }

    const std::optional<QString> typed = choose([this](FolderChooser& shown) {
        // Selecting Desktop empties the field and disables Ok, because it names no folder.
        shown.tree->setCurrentItem(top());
        EXPECT_EQ(shown.pathField->text(), "") << "the desktop is no folder";
        EXPECT_FALSE(shown.okButton->isEnabled());
        shown.tree->setCurrentItem(dialog.reveal(session.path("films/old")));
        EXPECT_EQ(shown.pathField->text(), session.path("films/old"));
        // Typing a path that names no folder disables both Ok and New Folder.
        shown.pathField->setText(session.path("films/none"));
        EXPECT_FALSE(shown.okButton->isEnabled());
        EXPECT_FALSE(shown.newFolderButton->isEnabled());
        // Return on that path does nothing. Below, Return on an existing folder closes the chooser
        // like Ok, and the trailing slash is dropped from the result.
        QTest::keyClick(shown.pathField, Qt::Key_Return);
        EXPECT_TRUE(shown.isVisible()) << "Enter on a path that names no folder";
        shown.pathField->setText(session.path("films/new/"));
        QTest::keyClick(shown.pathField, Qt::Key_Return);
        EXPECT_FALSE(shown.isVisible());
    });
    EXPECT_EQ(typed, session.path("films/new"));
}

// New Folder makes a folder in the field's folder under a name not taken,
// and the user names it in the tree; a name that cannot be leaves it as it
// was and says so.
TEST_F(FolderTree, NewFolderMakesAFolderThatIsNamedInTheTree)
{
    QDir().mkpath(session.path("films/old"));
    // The chooser opens at films, so the first New Folder is made there, and the new folder
    // becomes the current item.
    const std::optional<QString> chosen = choose(
        [this](FolderChooser& shown) {
            shown.newFolderButton->click();
            EXPECT_TRUE(QFileInfo(session.path("films/New Folder")).isDir());
            EXPECT_EQ(current(), session.path("films/New Folder"));
            // films is made current again. Because "New Folder" is taken, the next one becomes
            // "New Folder (2)", and the field follows.
            shown.tree->setCurrentItem(dialog.reveal(session.path("films")));
            shown.newFolderButton->click();
            EXPECT_EQ(current(), session.path("films/New Folder (2)"));
            EXPECT_EQ(shown.pathField->text(), session.path("films/New Folder (2)"));

            QTreeWidgetItem* made = shown.tree->currentItem();
            EXPECT_TRUE(made->flags() & Qt::ItemIsEditable);
            // "old" is already taken, so the rename fails and the text reverts. The revert arrives
            // through the event loop, so pending events are processed before the text is read
            // back.
            made->setText(0, "old");
            QCoreApplication::processEvents();
            EXPECT_EQ(made->text(0), "New Folder (2)") << "a name taken";
            EXPECT_TRUE(QFileInfo(session.path("films/New Folder (2)")).isDir());
            // A free name renames the folder on disk at once. The old path is gone, and the field
            // shows the new one.
            made->setText(0, "Holiday 2026");
            EXPECT_FALSE(QFileInfo::exists(session.path("films/New Folder (2)")));
            EXPECT_TRUE(QFileInfo(session.path("films/Holiday 2026")).isDir());
            EXPECT_EQ(shown.pathField->text(), session.path("films/Holiday 2026"));
            shown.okButton->click();
        },
        session.path("films"));
    EXPECT_EQ(chosen, session.path("films/Holiday 2026"));
    // Only the failed rename produced a message; the two folders that were made produced none.
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].text,
              "The folder " + session.path("films/New Folder (2)") + " cannot be renamed to old.");

    // Where no folder can be made, not even by root, the user is told so.
    choose(
        [](FolderChooser& shown) {
            // /proc refuses new entries even for root. The field keeps /proc, and the failure is
            // appended as the second message.
            shown.newFolderButton->click();
            EXPECT_EQ(shown.pathField->text(), "/proc");
            shown.cancelButton->click();
        },
        "/proc");
    ASSERT_EQ(desktop->messages.size(), 2);
    EXPECT_EQ(desktop->messages[1].text, "The folder /proc/New Folder cannot be made.");
}

// Only Ok chooses a folder: the other ways to close the chooser give none,
// whatever was chosen the time before.
TEST_F(FolderTree, EveryOtherWayToCloseItChoosesNothing)
{
    struct Case {
        const char* how;
        std::function<void(FolderChooser&)> close;
    };
    // Each way of closing differs from Ok: the button, the Escape key, and close() as the window's
    // close box does it.
    const Case cases[] = {
        {"Cancel", [](FolderChooser& shown) { shown.cancelButton->click(); }},
        {"Esc", [](FolderChooser& shown) { QTest::keyClick(&shown, Qt::Key_Escape); }},
        {"the close box", [](FolderChooser& shown) { shown.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A successful choice of Home comes first. A nullopt afterwards then shows that nothing
        // carries over from the previous showing.
        ASSERT_EQ(choose([this](FolderChooser&) { okOn(home()); }), QDir::homePath());
        const std::optional<QString> chosen = choose([this, &c](FolderChooser& shown) {
            // Home is selected before closing, so a folder is current yet not chosen.
            shown.tree->setCurrentItem(home());
            c.close(shown);
            EXPECT_FALSE(shown.isVisible());
        });
        EXPECT_EQ(chosen, std::nullopt);
    }
}

// The chooser opens at the folder the output box names.
TEST_F(JobListWindow, TheOutputFolderIsChosenInTheTree)
{
    start();
    const QString out = folder("out");
    // folder() made films, but films/new is not there, so the chooser is expected to open at
    // films.
    main().findChild<QLineEdit*>("ed_output")->setText(folder("films") + "new/");
    desktop->dialogSteps.push_back([this, out](QDialog& dialog) {
        auto& chooser = static_cast<FolderChooser&>(dialog);
        EXPECT_EQ(chooser.pathField->text(), session.path("films")) << "the nearest folder there";
        chooser.tree->setCurrentItem(chooser.reveal(out));
        chooser.okButton->click();
        return chooser.result();
    });
    main().chooseOutputFolder();
    EXPECT_EQ(desktop->execTitles, QStringList({languageLine(37)}));
    // The chosen folder is stored without a trailing slash and written back into the output box.
    EXPECT_EQ(main().outputFolder(), session.path("out"));
    auto* shown = main().findChild<QLineEdit*>("ed_output");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), session.path("out"));

    // A chooser closed without Ok leaves the folder as it was.
    desktop->dialogSteps.push_back([this](QDialog& dialog) {
        // The chooser now opens at the folder just chosen. Closing it without Ok changes neither
        // the stored folder nor the box.
        EXPECT_EQ(static_cast<FolderChooser&>(dialog).pathField->text(), session.path("out"));
        dialog.close();
        return dialog.result();
    });
    main().chooseOutputFolder();
    EXPECT_EQ(main().outputFolder(), session.path("out"));
    EXPECT_EQ(shown->text(), session.path("out"));
}

// Both add dialogs open in the folder files were last added from, also
// after a new start.
TEST_F(JobListWindow, TheAddDialogsOpenWhereTheLastAddWas)
{
    startWithStandInEncoder();
    const QString in = folder("in");
    const QString scan = folder("scan");
    writeFile(scan + "b.avi", description("00:00:20"));
    addFiles({writeFile(in + "a.avi", description("00:00:10"))});
    ASSERT_EQ(desktop->fileRequests.size(), 1);
    // No folder is remembered yet, so the first file request passes an empty folder.
    EXPECT_EQ(desktop->fileRequests[0].folder, "") << "the dialog's own choice at first";

    desktop->dialogSteps.push_back([in](QDialog& dialog) {
        // folder() ends its paths with '/', and chopped(1) removes it; the chooser shows paths
        // without the slash.
        EXPECT_EQ(static_cast<FolderChooser&>(dialog).pathField->text(), in.chopped(1));
        dialog.close();
        return dialog.result();
    });
    // This Add Folder showing is closed without Ok, so nothing is added. The add from scan that
    // follows is what sets the remembered folder.
    main().addFolder();
    addFolder(scan);
    // An empty list still opens the file request; this checks where it opened.
    addFiles({});
    ASSERT_EQ(desktop->fileRequests.size(), 2);
    EXPECT_EQ(desktop->fileRequests[1].folder, scan.chopped(1));
    // One file came from in and one from scan.
    EXPECT_EQ(files().count(), 2);

    // After a close and a fresh start the file request still opens at scan, so the folder is kept
    // beyond the window's life.
    window->close();
    start();
    addFiles({});
    ASSERT_EQ(desktop->fileRequests.size(), 3);
    EXPECT_EQ(desktop->fileRequests[2].folder, scan.chopped(1));
}

} // namespace
