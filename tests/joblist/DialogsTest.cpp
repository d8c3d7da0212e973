#include "JobListFixture.h"

#include "joblist/DirDialog.h"
#include "joblist/InfoDialog.h"
#include "skin/ImageButton.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

struct Properties : JobListWindow {
    Tfm_info& dialog() { return *windows->info; }
    // Shows the properties and returns the texts of the nine boxes in order.
    QStringList shownTexts()
    {
        QStringList texts;
        desktop->dialogSteps.push_back([&texts](QDialog& shown) {
            auto& info = static_cast<Tfm_info&>(shown);
            for (QLineEdit* box : {info.ed_duration, info.ed_videobit, info.ed_videoformat, info.ed_resolution,
                                   info.ed_frame, info.ed_audioformat, info.ed_audiobit, info.ed_sample,
                                   info.ed_channels}) {
                EXPECT_TRUE(box->isReadOnly());
                texts.append(box->text());
            }
            info.Button1->click();
            return info.result();
        });
        main().bt_chapte->click();
        return texts;
    }
};

TEST_F(Properties, WithoutASelectionMessage30IsShown)
{
    startWithStandInEncoder();
    addDescribed({{"a", "00:01:30"}});
    lv().clearSelection();
    desktop->messages.clear();
    main().showProperties();
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Information);
    EXPECT_EQ(desktop->messages[0].text, "Please select a file in the list first.");
    EXPECT_TRUE(desktop->execTitles.isEmpty());
}

TEST_F(Properties, TheBoxesShowTheFactsExactlyAsKept)
{
    startWithStandInEncoder();
    const QString in = folder("in");
    addFiles({writeFile(in + "a.avi", description("00:01:30")),
              writeFile(in + "b.avi", description("00:00:40", "900", "", "", ""))});

    select({0});
    EXPECT_EQ(shownTexts(), QStringList({"00:01:30", "1072 Kb/s", "mpeg4", "640x480", " 25.00 tb(r)", "mp3",
                                         "128 Kb/s", " 44100 Hz", " stereo"}));
    EXPECT_EQ(desktop->execTitles, QStringList({"Properties-test"}));
    EXPECT_FALSE(dialog().isVisible()) << "OK closes it";

    // A cut shortens the length the dialog shows.
    list().FileInfos[0].Duration = "00:00:20";
    main().menus.Properties1->trigger();
    EXPECT_EQ(dialog().ed_duration->text(), "00:00:20");

    // The second file told the probe neither its frame size nor stream rates.
    select({1});
    EXPECT_EQ(shownTexts(), QStringList({"00:00:40", "900 Kb/s", "mpeg4", "320x240", " 25.00 tb(r)", "mp3",
                                         "128 Kb/s", " 44100 Hz", " stereo"}));
}

TEST_F(Properties, TheForm)
{
    start();
    const Tfm_info& info = dialog();
    EXPECT_EQ(info.windowTitle(), "Properties-test");
    EXPECT_FALSE(info.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    for (const QGroupBox* group : {info.GroupBox1, info.GroupBox2, info.GroupBox3})
        EXPECT_EQ(group->title(), "Basic Info");
    const auto labels = [](const QGroupBox* group) {
        QStringList texts;
        for (const QLabel* label : group->findChildren<QLabel*>())
            texts.append(label->text());
        return texts;
    };
    EXPECT_EQ(labels(info.GroupBox1), QStringList({"Duration:", "Bit Rate:"}));
    EXPECT_EQ(labels(info.GroupBox2), QStringList({"Format:", "Resolution:", "Frame Rate:"}));
    EXPECT_EQ(labels(info.GroupBox3), QStringList({"Format:", "Bit Rate:", "Sample Rate:", "Channels:"}));
    EXPECT_EQ(info.Button1->text(), "OK");
}

struct FolderChooser : ::testing::Test {
    TestSession session;
    Tfm_dir dialog;

    QTreeWidgetItem* top() { return dialog.ShellTreeView1->topLevelItem(0); }
    void choose(QTreeWidgetItem* entry)
    {
        dialog.show();
        dialog.ShellTreeView1->setCurrentItem(entry);
        dialog.btn_ok->click();
    }
};

TEST_F(FolderChooser, ThePlacesAndTheFoldersBelowThem)
{
    EXPECT_EQ(dialog.btn_ok->text(), "Ok");
    EXPECT_EQ(dialog.btn_cancel->text(), "Cancel");
    EXPECT_EQ(dialog.ShellTreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(top()->text(0), "Desktop");
    EXPECT_EQ(top()->child(0)->text(0), "Home");
    EXPECT_EQ(Tfm_dir::folderOf(top()->child(0)), QDir::homePath());
    EXPECT_EQ(top()->child(1)->text(0), "Computer");
    EXPECT_EQ(Tfm_dir::folderOf(top()->child(1)->child(0)), "/");

    QDir().mkpath(session.path("films/old"));
    QDir().mkpath(session.path("films/new"));
    QFile(session.path("films/clip.avi")).open(QIODevice::WriteOnly);
    QTreeWidgetItem* films = dialog.reveal(session.path("films"));
    ASSERT_NE(films, nullptr);
    films->setExpanded(true);
    QStringList children;
    for (int i = 0; i < films->childCount(); ++i)
        children.append(films->child(i)->text(0));
    EXPECT_EQ(children, QStringList({"new", "old"})) << "folders only";
    EXPECT_EQ(Tfm_dir::folderOf(films->child(1)), session.path("films/old"));
    EXPECT_EQ(dialog.reveal(session.path("films/none")), nullptr);
}

TEST_F(FolderChooser, OkTakesARealFolderOnly)
{
    choose(top());
    EXPECT_TRUE(dialog.isVisible()) << "the desktop is no folder";
    EXPECT_EQ(dialog.ChosenFolder, "");
    choose(top()->child(1));
    EXPECT_TRUE(dialog.isVisible()) << "nor is the computer";

    choose(top()->child(0));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenFolder, QDir::homePath());
}

TEST_F(FolderChooser, CancelForgetsTheFolderTheCloseBoxDoesNot)
{
    dialog.ChosenFolder = "/earlier";
    dialog.show();
    dialog.close();
    EXPECT_EQ(dialog.ChosenFolder, "/earlier");

    dialog.show();
    dialog.btn_cancel->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.ChosenFolder, "");
}

TEST_F(JobListWindow, TheOutputFolderIsChosenInTheTree)
{
    start();
    const QString out = folder("out");
    desktop->dialogSteps.push_back([out](QDialog& dialog) {
        auto& chooser = static_cast<Tfm_dir&>(dialog);
        chooser.ShellTreeView1->setCurrentItem(chooser.reveal(out));
        chooser.btn_ok->click();
        return chooser.result();
    });
    main().chooseOutputFolder();
    EXPECT_EQ(desktop->execTitles, QStringList({"Choose the output folder"}));
    EXPECT_EQ(main().state().OutputFolder, session.path("out"));
    EXPECT_EQ(main().ed_output->text(), session.path("out"));
}

} // namespace
