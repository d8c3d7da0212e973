#include "conversion/ConversionRunner.h"
#include "conversion/JobPreparation.h"
#include "joblist/JobList.h"
#include "preview/CutterDialog.h"
#include "preview/PreviewPlayer.h"
#include "shell/AppWindows.h"
#include "shell/MainWindow.h"
#include "skin/ImageButton.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDesktop.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

struct Preview : ::testing::Test {
    TestSession session;
    ScriptedDesktopScope desktop;
    std::unique_ptr<AppWindows> windows;

    Tfm_main& main() { return *windows->main; }
    QTreeWidget& lv() { return *main().lv; }
    QString status(int row) { return lv().topLevelItem(row)->text(4); }
    QString shownTime() { return main().skinObjects().play_time->text(); }

    void SetUp() override
    {
        windows = std::make_unique<AppWindows>(testProgram());
        main().show();
        main().ed_output->setText(session.path("out/"));
    }

    void add(const QStringList& names, int seconds)
    {
        for (const QString& name : names) {
            QFile::copy(testClip(Clip::H264AacMp4, seconds), session.path(name));
            main().jobList().addFile(session.path(name));
        }
        main().updateCommandStates();
    }

    void select(int row)
    {
        lv().clearSelection();
        lv().topLevelItem(row)->setSelected(true);
        main().jobList().lvClick();
    }
};

TEST_F(Preview, PlaysTheSelectedFileAndEndsByItself)
{
    add({"clip.mp4"}, 4);
    select(0);
    main().bt_play->click();
    EXPECT_TRUE(main().state().Playing);
    EXPECT_EQ(status(0), "Play");
    EXPECT_TRUE(main().pl_play->isVisible());
    EXPECT_TRUE(main().bt_playstop->isEnabled());
    EXPECT_FALSE(main().bt_dvdopen->isEnabled()) << "list commands rest while the preview plays";

    ASSERT_TRUE(waitUntil([this] { return shownTime() != "00:00:00"; }, 15000)) << "the running time moves";
    ASSERT_TRUE(waitUntil([this] { return !main().state().Playing; }, 20000)) << "the end of the file stops it";
    EXPECT_EQ(status(0), "Stop");
    EXPECT_FALSE(main().pl_play->isVisible());
    EXPECT_EQ(shownTime(), "00:00:00");
    EXPECT_TRUE(main().bt_dvdopen->isEnabled());
}

TEST_F(Preview, PausePlayAndStop)
{
    add({"clip.mp4"}, 30);
    select(0);
    main().playPreview();
    ASSERT_TRUE(waitUntil([this] { return shownTime() != "00:00:00"; }, 15000));
    main().pausePreview();
    EXPECT_TRUE(main().state().Paused);
    EXPECT_EQ(status(0), "Pause");
    EXPECT_FALSE(main().player().play_time.isActive());

    main().playPreview();
    EXPECT_FALSE(main().state().Paused) << "Play on a paused file resumes it";
    EXPECT_TRUE(main().state().Playing);
    EXPECT_EQ(status(0), "Play");

    main().bt_playstop->click();
    EXPECT_FALSE(main().state().Playing);
    EXPECT_EQ(status(0), "Stop");
}

TEST_F(Preview, PreviousAndNextStopAtTheEnds)
{
    add({"a.mp4", "b.mp4"}, 30);
    select(0);
    main().playPreview();
    main().previousFile();
    EXPECT_TRUE(lv().selectedItems().isEmpty()) << "at the first row Previous only clears the selection";
    EXPECT_TRUE(main().state().Playing);

    main().nextFile();
    EXPECT_EQ(main().jobList().PreviewItem, 1);
    EXPECT_TRUE(main().state().Playing);
    EXPECT_EQ(status(0), "Stop");
    EXPECT_EQ(status(1), "Play");
    main().nextFile();
    EXPECT_TRUE(lv().selectedItems().isEmpty());
    main().stopPreview();
}

TEST_F(Preview, SnapshotsAreFramesInTheOutputFolder)
{
    add({"clip.mp4"}, 30);
    select(0);
    main().playPreview();
    main().bt_images->click();
    const QString first = session.path("out/clip.bmp");
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(first) && QImage(first).width() > 0; }, 20000));
    ASSERT_TRUE(waitUntil([&] { return !main().runner().isRunning(); }, 20000));
    main().bt_images->click();
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(session.path("out/clip_1.bmp")); }, 20000));
    EXPECT_EQ(QImage(first).size(), QSize(320, 240)) << "scaled like the profile's frame size";
    EXPECT_EQ(status(0), "Play") << "a snapshot is no batch";
    EXPECT_FALSE(main().state().Converting);
    main().stopPreview();
}

TEST_F(Preview, TheCutterSetsEachFilesPart)
{
    add({"a.mp4", "b.mp4"}, 30);
    desktop->dialogSteps.push_back([this](QDialog& dialog) {
        auto& cutter = static_cast<Tfm_dvdcutter&>(dialog);
        EXPECT_TRUE(main().state().CutterOpen);
        EXPECT_EQ(cutter.lv->topLevelItemCount(), 2);
        EXPECT_EQ(cutter.lv->topLevelItem(0)->text(2), "00:00:30");
        SkinObject* now = main().skinObjects().cut_play_time;
        now->setText("00:00:10");
        cutter.setBegin();
        now->setText("00:00:25");
        cutter.setEnd();
        EXPECT_EQ(cutter.lv->topLevelItem(0)->text(1), "00:00:10");
        cutter.accept();
        return int(QDialog::Accepted);
    });
    main().bt_cut->setEnabled(true);
    select(0);
    main().openCutter();
    EXPECT_FALSE(main().state().CutterOpen);
    EXPECT_EQ(lv().topLevelItem(0)->text(2), "00:00:15");
    EXPECT_EQ(lv().topLevelItem(1)->text(2), "00:00:30") << "an uncut file keeps its whole length";

    const JobList& jobs = main().jobList();
    const PreparedJob job = PrepareJob(JobSettings{main().state().CurrentProfile, main().selectedProfile, main().lists},
                                       JobSource{jobs.FileInfos[0], jobs.FileTimes[0], "a"}, session.path("out/"),
                                       EncoderPlace{main().state().EncoderPath, main().state().ProgramDir});
    EXPECT_EQ(job.record.start_arg, " -ss 00:00:10");
    EXPECT_EQ(job.record.length_arg, " -t 00:00:15");
    EXPECT_EQ(job.record.duration_secs, 15);
}

TEST_F(Preview, RefusalsWhileBusy)
{
    add({"clip.mp4"}, 30);
    select(0);
    main().state().Converting = true;
    main().playPreview();
    EXPECT_FALSE(main().state().Playing);
    main().openCutter();
    main().state().Converting = false;
    main().playPreview();
    main().openCutter();
    main().stopPreview();
    ASSERT_EQ(desktop->messages.size(), 3);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Warning);
    EXPECT_EQ(desktop->execTitles.size(), 0) << "the cutter never opened";
}

} // namespace

namespace {

TEST_F(Preview, QuittingWhilePlayingAsksNothingAndLetsGoOfTheVideoFirst)
{
    add({"clip.mp4"}, 30);
    select(0);
    main().playPreview();
    ASSERT_TRUE(main().state().Playing);
    EXPECT_TRUE(main().close());
    EXPECT_TRUE(desktop->messages.isEmpty());
    EXPECT_FALSE(main().state().Playing) << "the preview ends before the window's native windows go";
    EXPECT_EQ(status(0), "Stop");
}

} // namespace
