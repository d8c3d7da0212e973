/*
 * Drives the settings dialog through the scripted desktop: first its fixed form, texts and tab
 * order, then how it edits the encoding lists. The fixture loads a slot's block from the program's
 * profiles file into the lists, and each run queues one step that acts on the shown dialog before
 * exec returns. The lists change only when OK closes the dialog; Cancel, Esc and the close box
 * leave them as they were. The finish action and job count are set and read through the dialog's
 * own accessors.
 */
#include "profiles/EncodingLists.h"
#include "profiles/ProfileFile.h"
#include "profiles/SelectedProfile.h"
#include "profiles/SettingsDialog.h"
#include "support/ScriptedDesktop.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace ListText;
// The five quality items, highest first; a box index counts into this order, so 2 is Normal and 4
// is LowerQuality.
const QStringList Labels{HigherQuality, HighQuality, Normal, LowQuality, LowerQuality};

// Collects item texts in box order, so comparisons check order as well as content.
QStringList itemsOf(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items.append(box.itemText(i));
    return items;
}

// Members initialise in declaration order, so the scripted desktop and the lists exist before the
// dialog is built from the lists, and the desktop is torn down last.
struct Settings : ::testing::Test {
    ScriptedDesktopScope desktop;
    EncodingLists lists;
    SettingsDialog dialog{lists};

    // Reads the slot's block straight from the program's profiles file and assigns its lists, with
    // no per-profile store, so each test starts on the block's own choices.
    void select(int slot)
    {
        const ProfileChoices built =
            profileFromBlock(slot, readProfileBlock(QStringLiteral(VC_PROGRAM_DIR "profiles.pop"), slot));
        lists.assign(built.lists);
    }
    // Queues the step for the scripted desktop; the step acts on the shown dialog and hands back
    // its result code, and run returns what exec gives.
    int run(std::function<void(SettingsDialog&)> step)
    {
        desktop->dialogSteps.push_back([step](QDialog& shown) {
            step(static_cast<SettingsDialog&>(shown));
            return shown.result();
        });
        return ::desktop().exec(dialog);
    }
    QString labelText(const char* name) { return dialog.findChild<QLabel*>(QLatin1String(name))->text(); }
};

TEST_F(Settings, FormAndStartingState)
{
    EXPECT_EQ(dialog.windowTitle(), "Settings");
    EXPECT_EQ(dialog.size(), QSize(362, 368));
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog.formatGroup->title(), "Format Settings");
    EXPECT_EQ(dialog.formatGroup->geometry(), QRect(8, 9, 337, 121));
    EXPECT_EQ(labelText("Label1"), "Video Size:");
    EXPECT_EQ(labelText("Label2"), "Video Quality:");
    EXPECT_EQ(labelText("Label3"), "Audio Quality:");
    EXPECT_EQ(labelText("Label4"), "Channl:");
    EXPECT_EQ(dialog.sizeBox->geometry().topLeft(), QPoint(12, 32));
    EXPECT_EQ(dialog.videoQualityBox->geometry().topLeft(), QPoint(172, 33));
    EXPECT_EQ(dialog.channelsBox->geometry().topLeft(), QPoint(12, 83));
    EXPECT_EQ(dialog.audioQualityBox->geometry().topLeft(), QPoint(172, 82));
    EXPECT_EQ(dialog.sizeBox->width(), 149);
    EXPECT_EQ(dialog.sizeBox->toolTip(), "Video Quality");
    EXPECT_FALSE(dialog.sizeBox->isEditable());
    EXPECT_EQ(dialog.finishGroup->title(), "Output Settings");
    EXPECT_EQ(dialog.finishGroup->geometry(), QRect(8, 141, 338, 97));
    EXPECT_EQ(dialog.finishItems->button(1)->text(), "Open the target folder after converting finished");
    EXPECT_EQ(dialog.okButton->text(), "OK");
    EXPECT_EQ(labelText("lb_jobs"), "Files converted at once:");
    EXPECT_EQ(itemsOf(*dialog.jobsBox), QStringList({"Automatic", "1", "2", "4"}));
    EXPECT_EQ(dialog.jobsBox->geometry(), QRect(196, 247, 149, 21));
    EXPECT_LT(dialog.findChild<QLabel*>("lb_jobs")->geometry().right(), dialog.jobsBox->x()) << "the words fit";
    EXPECT_EQ(dialog.okButton->geometry(), QRect(48, 292, 81, 27));
    EXPECT_EQ(dialog.cancelButton->text(), "Cancel");
    EXPECT_EQ(dialog.cancelButton->geometry(), QRect(200, 292, 81, 27));

    // Before any slot is loaded the size box is empty, and both quality boxes list the five labels
    // with nothing current; the channel box already shows Stereo.
    EXPECT_EQ(dialog.sizeBox->count(), 0);
    EXPECT_EQ(itemsOf(*dialog.videoQualityBox), Labels);
    EXPECT_EQ(dialog.videoQualityBox->currentIndex(), -1);
    EXPECT_EQ(itemsOf(*dialog.audioQualityBox), Labels);
    EXPECT_EQ(dialog.audioQualityBox->currentIndex(), -1);
    EXPECT_EQ(dialog.channelsBox->currentText(), Stereo);

    const QList<QWidget*> tabOrder{dialog.sizeBox, dialog.videoQualityBox, dialog.audioQualityBox,
                                   dialog.channelsBox, dialog.finishItems->button(0), dialog.jobsBox,
                                   dialog.okButton, dialog.cancelButton};
    // Follows the focus chain from each listed widget, stepping over any that take no tab focus,
    // and expects to land on the next listed one; button(0) stands for the finish group.
    for (int i = 0; i + 1 < tabOrder.size(); ++i) {
        QWidget* next = tabOrder[i]->nextInFocusChain();
        while (next != tabOrder[i + 1] && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, tabOrder[i + 1]) << i;
    }
}

// The dialog edits a copy: while it is open the settings stay as they were,
// so a job that starts meanwhile converts with them; OK puts the picks in.
TEST_F(Settings, TheBoxesShowTheListsAsTheDialogOpensAndOnlyOkSetsThem)
{
    select(104);
    lists.cb_size.setIndex(1);
    lists.cb_videobitrate.setIndex(2);
    // Snapshot of the lists as the dialog opens: size index 1, video index 2.
    const EncodingState opened = lists.state();
    ASSERT_EQ(run([&](SettingsDialog& shown) {
                  EXPECT_EQ(itemsOf(*shown.sizeBox), lists.cb_size.texts());
                  EXPECT_EQ(shown.sizeBox->currentIndex(), 1);
                  EXPECT_EQ(itemsOf(*shown.videoQualityBox), Labels + QStringList{OriginalVideo});
                  shown.videoQualityBox->setFocus();
                  // Down from index 2, Normal, moves to index 3, LowQuality, in the box only.
                  QTest::keyClick(shown.videoQualityBox, Qt::Key_Down);
                  EXPECT_EQ(shown.videoQualityBox->currentText(), LowQuality);
                  EXPECT_EQ(lists.state(), opened) << "the settings are untouched while the dialog is open";
                  shown.okButton->click();
              }),
              QDialog::Accepted);
    EXPECT_EQ(lists.cb_videobitrate.selected()->text, LowQuality) << "OK puts the pick into the settings";

    struct Case {
        int slot;
        QStringList sizes;
        bool sizeEnabled, videoEnabled, audioEnabled;
    };
    // Slot 17 offers only NoVideo with size and video quality off; slot 114 offers Pal and Ntsc
    // with both quality boxes and the channel box off.
    const Case cases[] = {
        {17, {NoVideo}, false, false, true},
        {114, {Pal, Ntsc}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        select(c.slot);
        run([&c](SettingsDialog& shown) {
            EXPECT_EQ(itemsOf(*shown.sizeBox), c.sizes);
            EXPECT_EQ(shown.sizeBox->isEnabled(), c.sizeEnabled);
            EXPECT_EQ(shown.videoQualityBox->isEnabled(), c.videoEnabled);
            EXPECT_EQ(shown.audioQualityBox->isEnabled(), c.audioEnabled);
            EXPECT_EQ(shown.channelsBox->isEnabled(), c.audioEnabled);
            shown.cancelButton->click();
        });
    }
}

TEST_F(Settings, OkGivesTheChosenFinishActionAndTheListsAreTheSettings)
{
    select(104);
    lists.cb_videobitrate.setIndex(2);
    // Set before opening: the dialog must show finish item 1 and job count "2" once shown.
    dialog.setFinishAction(1);
    dialog.setJobChoice(2);
    int shownItem = -1;
    QString shownJobs;
    EXPECT_EQ(run([&](SettingsDialog& shown) {
                  shownItem = shown.finishItems->checkedId();
                  shownJobs = shown.jobsBox->currentText();
                  shown.videoQualityBox->setCurrentIndex(4);
                  shown.finishItems->button(2)->click();
                  shown.jobsBox->setCurrentIndex(0);
                  shown.okButton->click();
                  EXPECT_FALSE(shown.isVisible());
              }),
              QDialog::Accepted);
    EXPECT_EQ(shownItem, 1) << "the dialog opens on the action it is given";
    EXPECT_EQ(dialog.finishAction(), 2);
    EXPECT_EQ(shownJobs, "2");
    EXPECT_EQ(dialog.jobChoice(), 0) << "Automatic";
    // The job items are Automatic, 1, 2 and 4, and a job choice reads back as the count, with 0
    // for Automatic.
    dialog.setJobChoice(3);
    EXPECT_EQ(dialog.jobChoice(), 0) << "a count not offered shows as Automatic";
    dialog.setJobChoice(4);
    EXPECT_EQ(dialog.jobChoice(), 4);
    EXPECT_EQ(lists.cb_videobitrate.selected()->text, LowerQuality);
}

// Only OK keeps what the dialog shows: however the dialog is left otherwise,
// the next conversion uses the lists as they were when it opened.
TEST_F(Settings, CancelEscAndTheCloseBoxChangeNothing)
{
    struct Case {
        const char* how;
        std::function<void(SettingsDialog&)> close;
    };
    const Case cases[] = {
        {"Cancel", [](SettingsDialog& shown) { shown.cancelButton->click(); }},
        {"Esc", [](SettingsDialog& shown) { QTest::keyClick(&shown, Qt::Key_Escape); }},
        {"the close box", [](SettingsDialog& shown) { shown.close(); }},
    };
    select(104);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Reset before each opening so every case starts from the same lists, even if an earlier
        // case changed them; video index 2 is Normal and channel index 1 is Stereo.
        lists.cb_videobitrate.setIndex(2);
        lists.cb_channel.setIndex(1);
        const EncodingState opened = lists.state();
        EXPECT_EQ(run([&c](SettingsDialog& shown) {
                      EXPECT_EQ(shown.videoQualityBox->currentText(), Normal) << "each opening shows the settings";
                      EXPECT_EQ(shown.channelsBox->currentText(), Stereo);
                      shown.videoQualityBox->setCurrentIndex(4);
                      shown.sizeBox->setCurrentIndex(0);
                      shown.audioQualityBox->setCurrentIndex(0);
                      shown.channelsBox->setCurrentIndex(0);
                      shown.finishItems->button(2)->click();
                      c.close(shown);
                      EXPECT_FALSE(shown.isVisible());
                  }),
                  QDialog::Rejected);
        // Compares the whole state, so a pick that reached any of the lists fails here.
        EXPECT_EQ(lists.state(), opened);
    }
    // After three rejected runs, the same dialog still writes its picks back when OK closes it.
    ASSERT_EQ(run([](SettingsDialog& shown) {
                  shown.videoQualityBox->setCurrentIndex(4);
                  shown.okButton->click();
              }),
              QDialog::Accepted);
    EXPECT_EQ(lists.cb_videobitrate.selected()->text, LowerQuality) << "OK keeps the picks";
}

} // namespace
