#include "JobListFixture.h"

#include "conversion/JobSettings.h"
#include "conversion/PlannedBitrate.h"
#include "joblist/OutputSizeText.h"
#include "profiles/SettingsDialog.h"
#include "skin/ImageButton.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

QString languageLine(int number)
{
    QFile file(QString(VC_PROGRAM_DIR) + "language.info");
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll().split('\n').value(number - 1).trimmed());
}

struct ListCommands : JobListWindow {
    void SetUp() override
    {
        startWithStandInEncoder();
        addDescribed({{"a", "00:00:01"}, {"b", "00:00:02"}, {"c", "00:00:03"}, {"d", "00:00:04"}, {"e", "00:00:05"}});
        desktop->messages.clear();
    }
    QList<int> durations()
    {
        QList<int> seconds;
        for (int row = 0; row < lv().topLevelItemCount(); ++row)
            seconds.append(list().FileTimes[size_t(row)].Duration);
        return seconds;
    }
    void clickRow(int row)
    {
        QTest::mouseClick(lv().viewport(), Qt::LeftButton, {},
                          lv().visualItemRect(lv().topLevelItem(row)).center());
    }
};

TEST_F(ListCommands, RemovingShiftsTheFactsAndSelectsTheRowAfter)
{
    clickRow(4);
    ASSERT_EQ(list().PreviewItem, 4);
    select({1});
    main().removeSelected();
    EXPECT_EQ(captions(), QStringList({"a", "c", "d", "e"}));
    EXPECT_EQ(durations(), QList<int>({1, 3, 4, 5}));
    EXPECT_EQ(list().selectedRow(), 1) << "the row that took the removed one's place";
    EXPECT_EQ(list().PreviewItem, 3) << "the previewed file keeps its place";
    EXPECT_EQ(list().FileInfos.size(), 5u) << "the facts past the last row are only stale";

    select({0, 2});
    main().removeSelected();
    EXPECT_EQ(captions(), QStringList({"c", "e"}));
    EXPECT_EQ(durations(), QList<int>({3, 5}));
    EXPECT_TRUE(sourcePaths()[1].endsWith("/e.avi"));
    EXPECT_EQ(list().selectedRow(), 1) << "the place of the last removed row";
    EXPECT_EQ(list().PreviewItem, 1);

    select({1});
    main().removeSelected();
    EXPECT_EQ(captions(), QStringList({"c"}));
    EXPECT_EQ(list().selectedRow(), 0) << "the new last row";
    EXPECT_EQ(list().PreviewItem, -1) << "the previewed file is gone";

    select({0});
    main().removeSelected();
    EXPECT_EQ(lv().topLevelItemCount(), 0);
    EXPECT_EQ(list().selectedRow(), -1);
    EXPECT_FALSE(main().bt_remove->isEnabled());
    EXPECT_FALSE(main().bt_clear->isEnabled());
    EXPECT_FALSE(main().bt_start->isEnabled());
    EXPECT_TRUE(main().bt_dvdopen->isEnabled());
    EXPECT_TRUE(desktop->messages.isEmpty());

    main().removeSelected();
    EXPECT_TRUE(desktop->messages.isEmpty()) << "nothing selected, nothing to do";
}

TEST_F(ListCommands, EditingIsRefusedWhilePlayingOrConverting)
{
    const std::pair<bool AppState::*, int> busy[] = {{&AppState::Playing, 27}, {&AppState::Converting, 26}};
    for (const auto& [flag, message] : busy) {
        main().state().*flag = true;
        select({1});
        desktop->messages.clear();
        desktop->answers = {true};
        main().removeSelected();
        main().clearList();
        ASSERT_EQ(desktop->messages.size(), 2) << message;
        for (const ScriptedDesktop::Message& shown : desktop->messages) {
            EXPECT_EQ(shown.text, languageLine(message));
            EXPECT_EQ(shown.box, Desktop::Box::Warning);
            EXPECT_EQ(shown.buttons, Desktop::Buttons::Ok);
        }
        EXPECT_EQ(lv().topLevelItemCount(), 5) << message;
        main().state().*flag = false;
    }

    main().state().Converting = true;
    desktop->messages.clear();
    main().addFiles();
    main().addFolder();
    EXPECT_EQ(desktop->messages.size(), 2);
    EXPECT_EQ(desktop->messages.value(1).text, languageLine(26));
    EXPECT_TRUE(desktop->fileRequests.size() == 1 && desktop->execTitles.isEmpty()) << "no dialog opened";
    main().state().Converting = false;

    // Playing does not stop an add.
    main().state().Playing = true;
    addFiles({});
    EXPECT_EQ(desktop->fileRequests.size(), 2);
}

TEST_F(ListCommands, ClearingAsksFirstAndKeepsTheFacts)
{
    main().clearList();
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].text, languageLine(29));
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Confirmation);
    EXPECT_EQ(desktop->messages[0].buttons, Desktop::Buttons::YesNo);
    EXPECT_EQ(lv().topLevelItemCount(), 5) << "No keeps the list";

    desktop->answers = {true};
    main().clearList();
    EXPECT_EQ(lv().topLevelItemCount(), 0);
    EXPECT_EQ(list().FileInfos.size(), 5u);
    EXPECT_FALSE(main().bt_clear->isEnabled());

    main().clearList();
    EXPECT_EQ(desktop->messages.size(), 2) << "an empty list is not asked about";
}

TEST_F(ListCommands, CheckingAllRowsLeavesTheSelection)
{
    select({2});
    const auto checks = [this] {
        QList<bool> checked;
        for (int row = 0; row < lv().topLevelItemCount(); ++row)
            checked.append(lv().topLevelItem(row)->checkState(0) == Qt::Checked);
        return checked;
    };
    main().menus.UnselectAll1->trigger();
    EXPECT_EQ(checks(), QList<bool>(5, false));
    main().menus.SelectAll2->trigger();
    EXPECT_EQ(checks(), QList<bool>(5, true));
    main().menus.UnselectALL1->trigger();
    EXPECT_EQ(checks(), QList<bool>(5, false));
    main().menus.SelectAll1->trigger();
    EXPECT_EQ(checks(), QList<bool>(5, true));
    EXPECT_EQ(list().selectedRow(), 2);
    EXPECT_EQ(lv().selectedItems().size(), 1);
}

TEST_F(ListCommands, RenamingInPlace)
{
    QLineEdit& edit = *list().edt_tit;
    select({1});
    main().menus.Rename1->trigger();
    ASSERT_TRUE(edit.isVisible());
    EXPECT_EQ(edit.parentWidget(), lv().viewport());
    const QRect row = lv().visualItemRect(lv().topLevelItem(1));
    EXPECT_EQ(edit.geometry(), QRect(0, row.top() - 1, lv().columnWidth(0), 18));
    EXPECT_EQ(edit.text(), "b");
    EXPECT_EQ(list().RenameItem, 1);

    edit.clear();
    QTest::keyClicks(&edit, "second film");
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_FALSE(edit.isVisible());
    EXPECT_EQ(captions()[1], "second film");

    main().renameSelected();
    edit.clear();
    QTest::keyClick(&edit, Qt::Key_Enter);
    EXPECT_FALSE(edit.isVisible());
    EXPECT_EQ(captions()[1], "second film") << "an empty text keeps the caption";

    // Rows that move while a rename is open take the new caption with them.
    select({2});
    main().renameSelected();
    edit.setText("third");
    select({0});
    main().removeSelected();
    EXPECT_FALSE(edit.isVisible());
    EXPECT_EQ(captions(), QStringList({"second film", "third", "d", "e"}));

    lv().clearSelection();
    main().renameSelected();
    EXPECT_FALSE(edit.isVisible()) << "nothing selected, nothing to rename";
}

TEST_F(ListCommands, AClickShowsTheFilesLengthAndMakesItThePreviewed)
{
    clickRow(2);
    EXPECT_EQ(list().selectedRow(), 2);
    EXPECT_EQ(main().skinObjects().alltime->text(), "00:00:03");
    EXPECT_EQ(list().PreviewItem, 2);

    const std::pair<bool AppState::*, const char*> busy[] = {{&AppState::Playing, "while the preview plays"},
                                                             {&AppState::Converting, "during a batch"}};
    for (const auto& [flag, when] : busy) {
        main().state().*flag = true;
        clickRow(3);
        EXPECT_EQ(list().PreviewItem, 2) << "ignored " << when;
        EXPECT_EQ(main().skinObjects().alltime->text(), "00:00:03") << when;
        main().state().*flag = false;
    }

    // The commands follow the selection, however it changes.
    lv().clearSelection();
    EXPECT_FALSE(main().bt_remove->isEnabled());
    QTest::keyClick(&lv(), Qt::Key_Down);
    EXPECT_TRUE(main().bt_remove->isEnabled());
}

TEST_F(ListCommands, ProgressGoesToTheBarAndTheCurrentRow)
{
    const int barLeft = main().skinObjects().convertpos->rect().left();
    list().CurrentIndex = 1;
    list().SetProgressText(1234);
    EXPECT_EQ(column(4), QStringList({"Status", "12.34%", "Status", "Status", "Status"}));
    EXPECT_EQ(main().skinObjects().convertpos->rect().width(), 715 * 1234 / 10000);
    list().SetProgressText(10000);
    EXPECT_EQ(column(4)[1], "100.00%");

    list().CurrentIndex = 5;
    list().SetProgressText(5);
    EXPECT_EQ(column(4), QStringList({"Status", "100.00%", "Status", "Status", "Status"}));
    EXPECT_EQ(main().skinObjects().convertpos->rect().left(), barLeft);
    EXPECT_EQ(main().skinObjects().convertpos->rect().width(), 0);
}

TEST_F(ListCommands, OutputSizesFollowTheProfileAndTheSettings)
{
    main().SelectProfile(112); // a disc format of a fixed 1393 kbit/s
    EXPECT_EQ(column(3), QStringList({"0.17MB", "0.33MB", "0.50MB", "0.66MB", "0.83MB"}));

    main().SelectProfile(1);
    const auto expected = [this] {
        QStringList sizes;
        const JobSettings settings{main().profiles().profile(), main().profiles().lists().state()};
        for (int row = 0; row < 5; ++row)
            sizes.append(EstimateOutputSize(PlannedOutputBitrate(settings, list().FileInfos[size_t(row)]),
                                            list().FileTimes[size_t(row)].Duration));
        return sizes;
    };
    EXPECT_EQ(column(3), expected());
    const QStringList before = column(3);

    list().CurrentIndex = 3;
    Tfm_set& settingsDialog = *windows->settings;
    const int quality = settingsDialog.cb_videobitrate->currentIndex();
    desktop->dialogSteps.push_back([quality](QDialog& dialog) {
        auto& shown = static_cast<Tfm_set&>(dialog);
        shown.cb_videobitrate->setCurrentIndex(quality == 0 ? 1 : 0);
        shown.Button1->click();
        return shown.result();
    });
    main().showSettings();
    EXPECT_NE(column(3), before);
    EXPECT_EQ(column(3), expected());
    EXPECT_EQ(list().CurrentIndex, 3) << "a refresh does not move the current row";

    // A file whose planned rate cannot be reckoned shows no size.
    main().profiles().lists().cb_videobitrate.setIndex(-1);
    list().RefreshOutputSizes();
    EXPECT_EQ(column(3), QStringList(5, ""));
}

} // namespace
