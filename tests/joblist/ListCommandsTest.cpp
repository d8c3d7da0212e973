/*
 * Tests the job list's commands through the main window, driving it with clicks, keys, menu
 * actions and buttons, with a scripted desktop standing in for message boxes and dialogs.
 * ListCommands works on five described files, a to e, lasting one to five seconds, and checks how
 * removing, clearing, checking, renaming, clicking and changing profiles or settings affect the
 * rows, the selection, the previewed file and the buttons. BusyList works on two real clips, so
 * that a preview can play and a batch can run. It checks that editing commands are refused with a
 * warning during either one, and that adding files is refused only during a batch.
 */
#include "JobListFixture.h"

#include "conversion/JobSettings.h"
#include "conversion/PlannedBitrate.h"
#include "joblist/OutputSizeText.h"
#include "profiles/SettingsDialog.h"
#include "skin/ImageButton.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

struct ListCommands : JobListWindow {
    void SetUp() override
    {
        startWithStandInEncoder();
        // Each file's length in seconds equals its row number plus one, so durations() can show
        // which files are left after a removal.
        addDescribed({{"a", "00:00:01"}, {"b", "00:00:02"}, {"c", "00:00:03"}, {"d", "00:00:04"}, {"e", "00:00:05"}});
        // Clearing the messages makes each test count only the boxes its own commands show.
        desktop->messages.clear();
    }
    QList<int> durations()
    {
        QList<int> seconds;
        for (int row = 0; row < files().count(); ++row)
            seconds.append(int(files().file(id(row))->times.DurationMs / 1000));
        return seconds;
    }
    QList<bool> checks()
    {
        QList<bool> checked;
        for (int row = 0; row < files().count(); ++row)
            checked.append(lv().model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked);
        return checked;
    }
    void clickRow(int row)
    {
        // Clicks the centre of the row's time cell, which selects the row and makes its file the
        // previewed one, as the tests below assert.
        QTest::mouseClick(lv().viewport(), Qt::LeftButton, {},
                          lv().visualRect(lv().model()->index(row, FileListModel::TimeColumn)).center());
    }
    // The editor of a rename in place, while one is open.
    QLineEdit* editor()
    {
        // Only a visible line edit counts, so an editor that is hidden but not yet deleted does
        // not keep a rename looking open.
        for (QLineEdit* edit : lv().viewport()->findChildren<QLineEdit*>()) {
            if (edit->isVisible())
                return edit;
        }
        return nullptr;
    }
    // The editor hands its text to the list from the event loop.
    bool renameEnded()
    {
        // Polls for up to two seconds until no visible editor is left, so the commit has reached
        // the list before the captions are read.
        return waitUntil([this] { return editor() == nullptr; }, 2000);
    }
};

TEST_F(ListCommands, RemovingSelectsTheFileThatTookThePlaceOfTheLastRemoved)
{
    // Row 4 is e; it is previewed before the removals so the test can show that removing other
    // rows leaves the preview alone.
    clickRow(4);
    const RowId previewed = id(4);
    ASSERT_EQ(main().player().previewFile(), previewed);
    select({1});
    main().removeSelected();
    EXPECT_EQ(captions(), QStringList({"a", "c", "d", "e"}));
    EXPECT_EQ(durations(), QList<int>({1, 3, 4, 5}));
    // After b at row 1 is removed, c moves up into row 1 and is selected.
    EXPECT_EQ(selectedRow(), 1) << "the file that took the removed one's place";
    EXPECT_EQ(main().player().previewFile(), previewed) << "the previewed file stays the previewed one";

    select({0, 2});
    // With a, c, d, e, this removes a and d; d was at row 2 and is at row 1 once a has gone, so
    // row 1, now e, is selected.
    main().menus().remove->trigger();
    EXPECT_EQ(captions(), QStringList({"c", "e"}));
    EXPECT_EQ(durations(), QList<int>({3, 5}));
    EXPECT_TRUE(sourcePaths()[1].endsWith("/e.avi"));
    EXPECT_EQ(selectedRow(), 1) << "the place of the last removed file";

    select({1});
    button("bt_remove").click();
    EXPECT_EQ(captions(), QStringList({"c"}));
    EXPECT_EQ(selectedRow(), 0) << "the new last file";
    // e was the previewed file; looking up its id now finds nothing.
    EXPECT_EQ(files().file(main().player().previewFile()), nullptr) << "the previewed file is gone";

    select({0});
    main().removeSelected();
    EXPECT_EQ(files().count(), 0);
    EXPECT_EQ(lv().selectedFile(), NoRow);
    EXPECT_FALSE(button("bt_remove").isEnabled());
    EXPECT_FALSE(button("bt_clear").isEnabled());
    EXPECT_FALSE(button("bt_start").isEnabled());
    // Only the commands that need files are disabled once the list is empty.
    EXPECT_TRUE(button("bt_dvdopen").isEnabled());
    EXPECT_TRUE(desktop->messages.isEmpty());

    main().removeSelected();
    EXPECT_TRUE(desktop->messages.isEmpty()) << "nothing selected, nothing to do";
}

TEST_F(ListCommands, ClearingAsksFirst)
{
    // No answer is scripted yet, so the confirmation is answered No.
    main().clearList();
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].text, languageLine(29));
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Confirmation);
    EXPECT_EQ(desktop->messages[0].buttons, Desktop::Buttons::YesNo);
    EXPECT_EQ(files().count(), 5) << "No keeps the list";

    // The scripted Yes answers the next confirmation, so the click on bt_clear empties the list.
    desktop->answers = {true};
    button("bt_clear").click();
    EXPECT_EQ(files().count(), 0);
    EXPECT_FALSE(button("bt_clear").isEnabled());

    main().clearList();
    // The count stays at two: the first confirmation plus the one answered Yes.
    EXPECT_EQ(desktop->messages.size(), 2) << "an empty list is not asked about";
}

TEST_F(ListCommands, CheckingAllRowsLeavesTheSelection)
{
    // Row 2 is selected first so the last check can show the check commands never change the
    // selection.
    select({2});
    main().menus().uncheckAll->trigger();
    EXPECT_EQ(checks(), QList<bool>(5, false));
    main().menus().discCheckAll->trigger();
    EXPECT_EQ(checks(), QList<bool>(5, true));
    main().menus().discUncheckAll->trigger();
    EXPECT_EQ(checks(), QList<bool>(5, false));
    main().menus().checkAll->trigger();
    EXPECT_EQ(checks(), QList<bool>(5, true));
    EXPECT_EQ(lv().selectedFiles(), QList<RowId>({id(2)}));
}

TEST_F(ListCommands, RenamingInPlace)
{
    select({1});
    // Opens an in-place editor on the selected row, preset to its current caption.
    main().menus().rename->trigger();
    QLineEdit* edit = editor();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "b");
    const QRect title = lv().visualRect(lv().model()->index(1, FileListModel::TitleColumn));
    // The editor's centre must lie inside the title cell of row 1.
    EXPECT_TRUE(title.contains(edit->geometry().center())) << "over the title of the file";

    edit->clear();
    QTest::keyClicks(edit, "second film");
    // Return commits the typed text once the event loop has run, which renameEnded() waits for.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(renameEnded());
    EXPECT_EQ(captions()[1], "second film");

    main().renameSelected();
    ASSERT_NE(editor(), nullptr);
    editor()->clear();
    // Committing an empty text with Enter leaves the earlier caption in place.
    QTest::keyClick(editor(), Qt::Key_Enter);
    EXPECT_TRUE(renameEnded());
    EXPECT_EQ(captions()[1], "second film") << "an empty text keeps the title";

    // A rename still open when files go keeps what was typed, with its file.
    select({2});
    main().renameSelected();
    ASSERT_NE(editor(), nullptr);
    editor()->setText("third");
    // Moves the selection to row 0 while the rename of c is still open, so the removal takes a and
    // not the file being renamed.
    lv().selectionModel()->select(lv().model()->index(0, 0),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    main().removeSelected();
    EXPECT_EQ(editor(), nullptr);
    // The editor closes and "third" lands on c, whose row moved up when a was removed.
    EXPECT_EQ(captions(), QStringList({"second film", "third", "d", "e"}));

    lv().clearSelection();
    main().renameSelected();
    EXPECT_EQ(editor(), nullptr) << "nothing selected, nothing to rename";
}

TEST_F(ListCommands, AClickShowsTheFilesLengthAndMakesItThePreviewed)
{
    clickRow(2);
    EXPECT_EQ(selectedRow(), 2);
    // Row 2 is c, three seconds long, so the skin's length label shows its length.
    EXPECT_EQ(main().skinObjects().fileLength->text(), "00:00:03");
    EXPECT_EQ(main().player().previewFile(), id(2));

    // The commands follow the selection, however it changes.
    lv().clearSelection();
    EXPECT_FALSE(button("bt_remove").isEnabled());
    // The Down key selects a row again without a click, and the remove button follows that
    // selection.
    QTest::keyClick(&lv(), Qt::Key_Down);
    EXPECT_TRUE(button("bt_remove").isEnabled());
}

TEST_F(ListCommands, OutputSizesFollowTheProfileAndTheSettings)
{
    // Profile 112's fixed rate gives 1393 kbit/s × 1 s = 1393000 bits = 174125 bytes, which is
    // 0.17 MB at 1048576 bytes per MB, and each further second adds about 0.166 MB.
    main().selectProfile(112); // a disc format of a fixed 1393 kbit/s
    EXPECT_EQ(column(FileListModel::OutputSizeColumn),
              QStringList({"0.17MB", "0.33MB", "0.50MB", "0.66MB", "0.83MB"}));

    main().selectProfile(1);
    // Recomputes the expected sizes from the profile and settings as they are at each call, so the
    // same lambda also checks the sizes after the settings change; row r lasts (r + 1) × 1000 ms.
    const auto expected = [this] {
        QStringList sizes;
        const JobSettings settings{main().profiles().profile(), main().profiles().lists().state()};
        for (int row = 0; row < 5; ++row)
            sizes.append(
                EstimateOutputSize(PlannedOutputBitrate(settings, files().file(id(row))->facts), (row + 1) * 1000));
        return sizes;
    };
    EXPECT_EQ(column(FileListModel::OutputSizeColumn), expected());
    const QStringList before = column(FileListModel::OutputSizeColumn);

    const int quality = main().settingsDialog().videoQualityBox->currentIndex();
    // Runs when the settings dialog is shown: switches the video quality between index 0 and 1,
    // whichever is not current, so the planned rate has to change, then presses OK.
    desktop->dialogSteps.push_back([quality](QDialog& dialog) {
        auto& shown = static_cast<SettingsDialog&>(dialog);
        shown.videoQualityBox->setCurrentIndex(quality == 0 ? 1 : 0);
        shown.okButton->click();
        return shown.result();
    });
    button("bt_set").click();
    EXPECT_NE(column(FileListModel::OutputSizeColumn), before);
    EXPECT_EQ(column(FileListModel::OutputSizeColumn), expected());

    // A file whose planned rate cannot be reckoned shows no size.
    main().profiles().lists().cb_videobitrate.setIndex(-1);
    desktop->dialogSteps.push_back([](QDialog& dialog) {
        static_cast<SettingsDialog&>(dialog).okButton->click();
        return dialog.result();
    });
    main().showSettings();
    EXPECT_EQ(column(FileListModel::OutputSizeColumn), QStringList(5, ""));
}

// A list of real clips, so that the preview can play and a batch can run.
struct BusyList : JobListWindow {
    void SetUp() override
    {
        start();
        // Both rows hold the same clip, the second as a copy in the input folder so it has its own
        // path.
        const QString clip = testClip(Clip::SmallH264AacMp4, 300);
        const QString second = folder("in") + "second.mp4";
        ASSERT_TRUE(QFile::copy(clip, second));
        addFiles({clip, second});
        ASSERT_EQ(files().count(), 2);
        // SetUp's own adding made one file request, which the tests below count with the rest.
        desktop->messages.clear();
    }
    void expectRefusals(int message, qsizetype count)
    {
        // The message number is printed when the count differs, to tell which check failed.
        ASSERT_EQ(desktop->messages.size(), count) << message;
        for (const ScriptedDesktop::Message& shown : desktop->messages) {
            EXPECT_EQ(shown.text, languageLine(message));
            EXPECT_EQ(shown.box, Desktop::Box::Warning);
            EXPECT_EQ(shown.buttons, Desktop::Buttons::Ok);
        }
    }
    void clickRow(int row)
    {
        QTest::mouseClick(lv().viewport(), Qt::LeftButton, {},
                          lv().visualRect(lv().model()->index(row, FileListModel::TimeColumn)).center());
    }
};

TEST_F(BusyList, WhilePlayingTheListIsNotEditedButFilesMayBeAdded)
{
    select({0});
    main().playPreview();
    ASSERT_TRUE(main().player().isPlaying());
    select({1});
    // Yes is scripted so that an accepted clear would empty the list; the unchanged count of two
    // shows that it was refused.
    desktop->answers = {true};
    main().removeSelected();
    main().clearList();
    expectRefusals(27, 2);
    EXPECT_EQ(files().count(), 2);

    clickRow(1);
    EXPECT_EQ(main().player().previewFile(), id(0)) << "a click does not change the previewed file";

    main().addFiles();
    // Two requests: the one from SetUp and this one, so the file dialog was still opened.
    EXPECT_EQ(desktop->fileRequests.size(), 2) << "adding goes on while the preview plays";
    main().stopPreview();
}

TEST_F(BusyList, DuringABatchTheListIsNotEditedAndNothingIsAdded)
{
    main().startBatch();
    ASSERT_TRUE(main().batch().isRunning());
    select({1});
    desktop->answers = {true};
    main().removeSelected();
    main().clearList();
    main().addFiles();
    main().addFolder();
    expectRefusals(26, 4);
    EXPECT_EQ(files().count(), 2);
    // Only SetUp's request is counted, so no file dialog was opened during the batch.
    EXPECT_EQ(desktop->fileRequests.size(), 1) << "no dialog opened";
    EXPECT_TRUE(desktop->execTitles.isEmpty());

    const QString length = main().skinObjects().fileLength->text();
    clickRow(1);
    EXPECT_EQ(main().player().previewFile(), id(0)) << "a click does not change the previewed file";
    // A refused click leaves the length label as it was before.
    EXPECT_EQ(main().skinObjects().fileLength->text(), length);
    main().stopBatch();
}

} // namespace
