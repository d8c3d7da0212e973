#include "joblist/JobList.h"
#include "shell/AppWindows.h"
#include "shell/MainWindow.h"
#include "skin/ImageButton.h"
#include "support/Processes.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDesktop.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QRegularExpression>
#include <QThread>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The container ffprobe finds in a file; empty when it reads none.
QString containerOf(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-show_entries", "format=format_name", "-of", "csv=p=0", path});
    ffprobe.waitForFinished(30000);
    return ffprobe.exitCode() == 0 ? QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed() : QString();
}

// A clip long enough for a job to take some seconds, small so that making it
// is quick.
QString longClip() { return testClip(Clip::SmallH264AacMp4, 300); }

struct BatchWindow : ::testing::Test {
    TestSession session;
    ScriptedDesktopScope desktop;
    std::unique_ptr<AppWindows> windows;
    QStringList statusChanges;

    Tfm_main& main() { return *windows->main; }
    QTreeWidget& lv() { return *main().lv; }
    QString status(int row) { return lv().topLevelItem(row)->text(4); }
    QString output() { return session.path("out/"); }

    void SetUp() override
    {
        windows = std::make_unique<AppWindows>(testProgram());
        main().show();
        main().ed_output->setText(output());
        QObject::connect(lv().model(), &QAbstractItemModel::dataChanged, [this](const QModelIndex& index) {
            if (index.column() == 4)
                statusChanges.append(QString::number(index.row()) + ":" + index.data().toString());
        });
    }

    // Adds copies of a clip under the given names.
    void add(const QStringList& names, const QString& clip)
    {
        QStringList paths;
        for (const QString& name : names) {
            paths.append(session.path(name));
            QFile::copy(clip, paths.last());
        }
        main().jobList().addChosenFiles(paths);
        ASSERT_TRUE(waitUntil([this] { return !main().jobList().isAdding(); }, 60000));
    }

    bool batchOver(int timeoutMs = 120000)
    {
        return waitUntil([this] { return !main().state().Converting; }, timeoutMs);
    }
};

TEST_F(BatchWindow, ConvertsExactlyTheCheckedRows)
{
    add({"one.mp4"}, longClip());
    add({"two.mp4", "three.mp4"}, testClip(Clip::H264AacMp4));
    lv().topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    main().state().FinishAction = AppState::FinishOpenFolder;
    main().bt_start->click();
    EXPECT_TRUE(main().state().Converting);
    EXPECT_FALSE(main().bt_start->isVisible());
    ASSERT_TRUE(batchOver());

    EXPECT_EQ(status(0), "Finish");
    EXPECT_EQ(status(1), "Status");
    EXPECT_EQ(status(2), "Finish");
    EXPECT_EQ(containerOf(output() + "one.asf"), "asf");
    EXPECT_EQ(containerOf(output() + "three.asf"), "asf");
    EXPECT_FALSE(QFile::exists(output() + "two.asf"));
    const QStringList percentages = statusChanges.filter(QRegularExpression("^0:\\d\\d\\.\\d\\d%$"));
    EXPECT_GE(percentages.size(), 2) << statusChanges.join(' ').toStdString();
    EXPECT_EQ(desktop->openedFolders, QStringList({output()})) << "the finish action runs once, after the last job";
    EXPECT_TRUE(main().bt_start->isVisible());
}

TEST_F(BatchWindow, StopDuringTheSecondJob)
{
    add({"a.mp4"}, testClip(Clip::H264AacMp4, 3));
    add({"b.mp4"}, longClip());
    add({"c.mp4"}, testClip(Clip::H264AacMp4, 3));
    main().state().FinishAction = AppState::FinishOpenFolder;
    main().bt_start->click();
    ASSERT_TRUE(waitUntil([this] { return status(1).endsWith('%'); }, 120000));
    main().Bt_Convertstop->click();
    EXPECT_FALSE(main().state().Converting);
    EXPECT_EQ(status(0), "Finish");
    EXPECT_EQ(status(1), "Stop");
    EXPECT_EQ(status(2), "Status");
    EXPECT_FALSE(QFile::exists(output() + "b.asf")) << "the stopped job leaves no partial file";
    EXPECT_TRUE(waitUntil([this] { return encodersWriting(output() + "b.asf").isEmpty(); }, 5000));
    EXPECT_TRUE(desktop->openedFolders.isEmpty());
    EXPECT_TRUE(main().bt_start->isVisible());
}

TEST_F(BatchWindow, PauseHoldsTheEncoderAndContinueOrStartGoOn)
{
    add({"long.mp4"}, longClip());
    add({"short.mp4"}, testClip(Clip::H264AacMp4, 3));
    main().bt_start->click();
    ASSERT_TRUE(waitUntil([this] { return status(0).endsWith('%'); }, 120000));

    main().menus.Pause1->trigger();
    EXPECT_EQ(main().menus.Pause1->text(), "Continue");
    QThread::msleep(200);
    QCoreApplication::processEvents();
    const QString held = status(0);
    const QMap<int, char> encoders = encodersWriting(output() + "long.asf");
    ASSERT_GE(encoders.size(), 2);
    for (const char state : encoders)
        EXPECT_EQ(state, 'T') << "the encoder itself is held, not only our threads";
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(status(0), held);

    main().menus.Pause1->trigger();
    EXPECT_EQ(main().menus.Pause1->text(), "Pause");
    ASSERT_TRUE(waitUntil([&] { return status(0) != held; }, 30000));

    main().menus.Pause1->trigger();
    main().menus.MenuItem13->trigger(); // Convert while paused continues the batch
    EXPECT_EQ(main().menus.Pause1->text(), "Pause");
    ASSERT_TRUE(batchOver(240000));
    EXPECT_EQ(status(0), "Finish");
    EXPECT_EQ(status(1), "Finish");
}

TEST_F(BatchWindow, AFailingJobShowsFailedWithItsReasonAndTheBatchGoesOn)
{
    add({"first.mp4", "gone.mp4", "last.mp4"}, testClip(Clip::H264AacMp4, 3));
    QFile::remove(session.path("gone.mp4"));
    main().bt_start->click();
    ASSERT_TRUE(batchOver());
    EXPECT_EQ(status(0), "Finish");
    EXPECT_EQ(status(1), "Failed");
    EXPECT_EQ(status(2), "Finish");
    EXPECT_TRUE(lv().topLevelItem(1)->toolTip(0).contains("No such file or directory"))
        << lv().topLevelItem(1)->toolTip(0).toStdString();
    EXPECT_TRUE(lv().topLevelItem(0)->toolTip(0).isEmpty());
    EXPECT_FALSE(QFile::exists(output() + "gone.asf"));
    EXPECT_TRUE(main().skinObjects().hint->text().contains("gone.mp4"))
        << "the hint line says which file failed when the batch ends";
    EXPECT_TRUE(desktop->messages.isEmpty()) << "a batch that runs unattended opens no box";
}

TEST_F(BatchWindow, QuittingDuringTheBatchStopsItOnYes)
{
    add({"long.mp4"}, longClip());
    main().bt_start->click();
    ASSERT_TRUE(waitUntil([this] { return status(0).endsWith('%'); }, 120000));
    desktop->answers = {false};
    EXPECT_FALSE(main().close());
    EXPECT_TRUE(main().state().Converting);
    desktop->answers = {true};
    EXPECT_TRUE(main().close());
    EXPECT_FALSE(main().state().Converting);
    EXPECT_EQ(status(0), "Stop");
    EXPECT_TRUE(waitUntil([this] { return encodersWriting(output() + "long.asf").isEmpty(); }, 5000));
}

} // namespace
