#include "profiles/EncodingLists.h"
#include "profiles/ProfileFile.h"
#include "profiles/SelectedProfile.h"
#include "profiles/SettingsDialog.h"
#include "shell/AppState.h"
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
const QStringList Labels{HigherQuality, HighQuality, Normal, LowQuality, LowerQuality};

QStringList itemsOf(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items.append(box.itemText(i));
    return items;
}

struct SettingsDialog : ::testing::Test {
    ScriptedDesktopScope desktop;
    EncodingLists lists;
    AppState state;
    int refreshes = 0;
    Tfm_set dialog{lists, state, [this] { ++refreshes; }};

    void select(int slot)
    {
        const ProfileChoices built =
            profileFromBlock(slot, readProfileBlock(QStringLiteral(VC_PROGRAM_DIR "profiles.pop"), slot));
        lists.assign(built.lists);
    }
    int run(std::function<void(Tfm_set&)> step)
    {
        desktop->dialogSteps.push_back([step](QDialog& shown) {
            step(static_cast<Tfm_set&>(shown));
            return shown.result();
        });
        return ::desktop().exec(dialog);
    }
};

TEST_F(SettingsDialog, FormAndStartingState)
{
    EXPECT_EQ(dialog.windowTitle(), "Settings");
    EXPECT_EQ(dialog.size(), QSize(362, 338));
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog.GroupBox1->title(), "Format Settings");
    EXPECT_EQ(dialog.GroupBox1->geometry(), QRect(8, 9, 337, 121));
    EXPECT_EQ(dialog.Label1->text(), "Video Size:");
    EXPECT_EQ(dialog.Label2->text(), "Video Quality:");
    EXPECT_EQ(dialog.Label3->text(), "Audio Quality:");
    EXPECT_EQ(dialog.Label4->text(), "Channl:");
    EXPECT_EQ(dialog.cb_size->geometry().topLeft(), QPoint(12, 32));
    EXPECT_EQ(dialog.cb_videobitrate->geometry().topLeft(), QPoint(172, 33));
    EXPECT_EQ(dialog.cb_channel->geometry().topLeft(), QPoint(12, 83));
    EXPECT_EQ(dialog.cb_audiobitrate->geometry().topLeft(), QPoint(172, 82));
    EXPECT_EQ(dialog.cb_size->width(), 149);
    EXPECT_EQ(dialog.cb_size->toolTip(), "Video Quality");
    EXPECT_FALSE(dialog.cb_size->isEditable());
    EXPECT_EQ(dialog.rg_finish->title(), "Output Settings");
    EXPECT_EQ(dialog.rg_finish->geometry(), QRect(8, 141, 338, 97));
    EXPECT_EQ(dialog.rg_finishItems->button(1)->text(), "Open the target folder after converting finished");
    EXPECT_EQ(dialog.Button1->text(), "OK");
    EXPECT_EQ(dialog.Button1->geometry(), QRect(48, 262, 81, 27));
    EXPECT_EQ(dialog.Button2->text(), "Cancel");
    EXPECT_EQ(dialog.Button2->geometry(), QRect(200, 262, 81, 27));

    EXPECT_EQ(dialog.cb_size->count(), 0);
    EXPECT_EQ(itemsOf(*dialog.cb_videobitrate), Labels);
    EXPECT_EQ(dialog.cb_videobitrate->currentIndex(), -1);
    EXPECT_EQ(itemsOf(*dialog.cb_audiobitrate), Labels);
    EXPECT_EQ(dialog.cb_audiobitrate->currentIndex(), -1);
    EXPECT_EQ(dialog.cb_channel->currentText(), Stereo);

    const QList<QWidget*> tabOrder{dialog.cb_size, dialog.cb_videobitrate, dialog.cb_audiobitrate,
                                   dialog.cb_channel, dialog.rg_finishItems->button(0), dialog.Button1,
                                   dialog.Button2};
    for (int i = 0; i + 1 < tabOrder.size(); ++i) {
        QWidget* next = tabOrder[i]->nextInFocusChain();
        while (next != tabOrder[i + 1] && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, tabOrder[i + 1]) << i;
    }
}

TEST_F(SettingsDialog, TheBoxesShowTheListsAndSetThem)
{
    select(104);
    lists.cb_size.setIndex(1);
    EXPECT_EQ(itemsOf(*dialog.cb_size), lists.cb_size.texts());
    EXPECT_EQ(dialog.cb_size->currentIndex(), 1);
    EXPECT_EQ(itemsOf(*dialog.cb_videobitrate), Labels + QStringList{OriginalVideo});

    dialog.show();
    lists.cb_videobitrate.setIndex(2);
    dialog.cb_videobitrate->setFocus();
    QTest::keyClick(dialog.cb_videobitrate, Qt::Key_Down);
    EXPECT_EQ(lists.cb_videobitrate.index(), 3) << "a pick in the box is the setting";
    EXPECT_EQ(lists.cb_videobitrate.selected()->text, LowQuality);

    select(17);
    EXPECT_FALSE(dialog.cb_size->isEnabled());
    EXPECT_FALSE(dialog.cb_videobitrate->isEnabled());
    EXPECT_EQ(dialog.cb_size->currentText(), NoVideo);
    EXPECT_EQ(dialog.cb_videobitrate->currentText(), NoVideo);
    EXPECT_TRUE(dialog.cb_audiobitrate->isEnabled() && dialog.cb_channel->isEnabled());

    select(114);
    EXPECT_EQ(itemsOf(*dialog.cb_size), (QStringList{Pal, Ntsc}));
    EXPECT_TRUE(dialog.cb_size->isEnabled());
    EXPECT_FALSE(dialog.cb_videobitrate->isEnabled() || dialog.cb_audiobitrate->isEnabled()
                 || dialog.cb_channel->isEnabled());
}

TEST_F(SettingsDialog, CancelKeepsTheListsButNotTheFinishAction)
{
    select(104);
    lists.cb_videobitrate.setIndex(2);
    const int result = run([](Tfm_set& shown) {
        shown.cb_videobitrate->setCurrentIndex(4);
        shown.rg_finishItems->button(2)->click();
        shown.Button2->click();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(lists.cb_videobitrate.selected()->text, LowerQuality) << "the lists are the settings";
    EXPECT_EQ(state.FinishAction, 0);
    EXPECT_EQ(refreshes, 0);

    run([](Tfm_set& shown) {
        shown.rg_finishItems->button(1)->click();
        shown.close(); // the close box is Cancel
    });
    EXPECT_EQ(state.FinishAction, 0);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(SettingsDialog, OkTakesTheFinishActionAndRefreshesTheSizes)
{
    int shownItem = -1;
    EXPECT_EQ(run([&](Tfm_set& shown) {
                  shownItem = shown.rg_finishItems->checkedId();
                  shown.rg_finishItems->button(2)->click();
                  shown.Button1->click();
              }),
              QDialog::Accepted);
    EXPECT_EQ(shownItem, 0);
    EXPECT_EQ(state.FinishAction, 2);
    EXPECT_EQ(refreshes, 1);

    run([&](Tfm_set& shown) {
        shownItem = shown.rg_finishItems->checkedId();
        shown.Button2->click();
    });
    EXPECT_EQ(shownItem, 2) << "the dialog reopens on the chosen action";
}

} // namespace
