/*
 * Tests of the main window's batch conversion, driven through a scripted desktop that hands over
 * file choices, answers message boxes from a queue and runs queued steps on each dialog the window
 * opens. The fixture builds a MainWindow over a test session, points its output box at the
 * session's out/ folder and records every row status change the file list reports. Each test adds
 * copies of test clips, starts, pauses or stops the batch by buttons, menus or direct calls, then
 * checks row statuses, skin widgets, the batch log, the summary dialog, ffprobe readings of the
 * outputs and the encoder processes still writing them. Dialog steps and answers must be queued
 * before the call that opens the dialog or asks the question.
 */
#include "joblist/FileListView.h"
#include "profiles/SettingsDialog.h"
#include "shell/Language.h"
#include "shell/MainSettings.h"
#include "shell/BatchSummaryDialog.h"
#include "shell/MainWindow.h"
#include "shell/ShutdownCountdown.h"
#include "skin/ImageButton.h"
#include "support/Processes.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDesktop.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The container ffprobe finds in a file; empty when it reads none.
QString containerOf(const QString& path)
{
    QProcess ffprobe;
    // ffprobe prints only the format name with no key or header, so its whole standard output is
    // the container name; the wait is capped at 30 s.
    ffprobe.start("ffprobe", {"-v", "error", "-show_entries", "format=format_name", "-of", "csv=p=0", path});
    ffprobe.waitForFinished(30000);
    // A nonzero exit, as for a file that does not exist, gives the empty string, so a missing
    // output fails the equality checks instead of matching; trimming turns "asf\n" into "asf".
    return ffprobe.exitCode() == 0 ? QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed() : QString();
}

// The audio channels of the file's first audio stream; 0 when ffprobe reads none.
int channelsOf(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "a:0", "-show_entries", "stream=channels", "-of",
                              "csv=p=0", path});
    ffprobe.waitForFinished(30000);
    // The exit code is not checked here: no output converts to 0, and "2\n" trims to "2" and gives
    // 2.
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed().toInt();
}

QString languageLine(int number)
{
    // Tests compare message boxes with the text read from the program's language.info at the given
    // number, not with a fixed string.
    return readLanguageLine(QStringLiteral(VC_PROGRAM_DIR "language.info"), number).line;
}

// A clip long enough for a job to take some seconds, small so that making it
// is quick.
QString longClip() { return testClip(Clip::SmallH264AacMp4, 300); }

// Members are destroyed in reverse order, so the window goes before the scripted desktop scope and
// the session it depends on.
struct BatchWindow : ::testing::Test {
    TestSession session;
    ScriptedDesktopScope desktop;
    std::unique_ptr<MainWindow> window;
    // Entries read "row:status", for example "0:12.34%" or "2:Finish"; tests filter them by row
    // prefix.
    QStringList statusChanges;

    MainWindow& main() { return *window; }
    const FileListModel& files() { return main().files(); }
    QAbstractItemModel& model() { return *main().fileList().model(); }
    // Looks up the row's id and then its file, with no null check, so the row must exist.
    QString status(int row) { return files().file(files().idAt(row))->status; }
    QString output() { return session.path("out/"); }
    // Finds the skin button by object name; the name must exist in the loaded skin.
    ImageButton& button(const char* name) { return *main().findChild<ImageButton*>(QLatin1String(name)); }
    // A width of 0 is read as an empty bar and anything above 0 as a bar that moves with the job.
    int barWidth() { return main().skinObjects().convertPosition->rect().width(); }
    QString hint() { return main().skinObjects().hint->text(); }
    QString batchState() { return main().skinObjects().convertStatus->text(); }
    // The '&' mnemonic markers are removed so that "&Continue" compares equal to "Continue".
    QString pauseCaption() { return QString(main().menus().pause->text()).remove('&'); }

    // The settings file is written before the window is built, so the window reads jobs=1 when it
    // starts.
    void SetUp() override
    {
        // One file at a time unless a test chooses more: what each job shows
        // is then the same on every machine.
        session.writeFile("config/VideoConverter.ini", "[output]\njobs=1\n");
        window = std::make_unique<MainWindow>(testProgram());
        main().show();
        main().findChild<QLineEdit*>("ed_output")->setText(output());
        // Only the top-left index of each change is used, so one change spanning several rows is
        // recorded under its first row alone.
        QObject::connect(&files(), &QAbstractItemModel::dataChanged, [this](const QModelIndex& from) {
            // Changes on rows with no listed file are not recorded.
            if (const ListedFile* file = files().file(files().idAt(from.row())))
                statusChanges.append(QString::number(from.row()) + ":" + file->status);
        });
    }

    // Adds copies of a clip under the given names.
    void add(const QStringList& names, const QString& clip)
    {
        QStringList paths;
        for (const QString& name : names) {
            paths.append(session.path(name));
            // QFile::copy does not overwrite an existing file, so each name should be new within a
            // test.
            QFile::copy(clip, paths.last());
        }
        // These paths are what the file chooser opened by addFiles returns, so they must be queued
        // before the call.
        desktop->fileChoices.push_back(paths);
        main().addFiles();
        // Adding goes on after addFiles returns; this waits up to 60 s. An ASSERT failing here
        // leaves only this helper, not the calling test.
        ASSERT_TRUE(waitUntil([this] { return !main().adder().isAdding(); }, 60000));
    }

    // Chooses what happens after a batch in the Settings dialog.
    void setFinishAction(int action)
    {
        // The step runs when showSettings opens the dialog; it clicks the finish choice whose id
        // in finishItems equals the action, then OK, and returns the dialog's result.
        desktop->dialogSteps.push_back([action](QDialog& dialog) {
            auto& settings = static_cast<SettingsDialog&>(dialog);
            settings.finishItems->button(action)->click();
            settings.okButton->click();
            return settings.result();
        });
        main().showSettings();
    }

    // Chooses the files converted at once in the Settings dialog and leaves
    // it with OK or Cancel.
    void setJobChoice(const QString& item, bool ok)
    {
        desktop->dialogSteps.push_back([item, ok](QDialog& dialog) {
            auto& settings = static_cast<SettingsDialog&>(dialog);
            // findText gives -1 for an item the box does not list, and setCurrentIndex(-1) leaves
            // the box with no choice.
            settings.jobsBox->setCurrentIndex(settings.jobsBox->findText(item));
            (ok ? settings.okButton : settings.cancelButton)->click();
            return settings.result();
        });
        main().showSettings();
    }

    // The default 120 s covers short clips; tests whose batch includes long clips pass more.
    bool batchOver(int timeoutMs = 120000)
    {
        return waitUntil([this] { return !main().batch().isRunning(); }, timeoutMs);
    }

    QString lastLog()
    {
        QFile log(main().lastBatchLog());
        // A log that cannot be opened reads as an empty string, so contains-checks on it then
        // fail.
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
};

TEST_F(BatchWindow, ConvertsExactlyTheCheckedFilesThenRunsTheFinishActionOnce)
{
    // The long clip is first, so the batch is still running when the checks right after the click
    // run.
    add({"one.mp4"}, longClip());
    add({"two.mp4", "three.mp4"}, testClip(Clip::H264AacMp4));
    // Rows follow the order of adding: 0 is one.mp4, 1 is two.mp4, 2 is three.mp4; row 1 is left
    // out.
    model().setData(model().index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
    setFinishAction(FinishOpenFolder);
    button("bt_start").click();
    // Start acts at once: the batch is running and the Convert button has given way to Stop before
    // any event is processed.
    EXPECT_TRUE(main().batch().isRunning());
    EXPECT_FALSE(button("bt_start").isVisible());
    EXPECT_TRUE(button("Bt_Convertstop").isEnabled());
    ASSERT_TRUE(batchOver());

    BatchSummaryDialog* summary = main().batchSummary();
    ASSERT_TRUE(summary) << "a summary ends the batch";
    EXPECT_TRUE(summary->isVisible());
    // Two files: one.mp4 and three.mp4, the checked rows.
    EXPECT_EQ(summary->headline->text(), "2 files converted.");
    EXPECT_FALSE(summary->failures->isVisible());
    summary->openLogButton->click();
    EXPECT_TRUE(summary->isVisible()) << "the summary stays until it is closed";
    EXPECT_EQ(desktop->openedUrls, QStringList({QUrl::fromLocalFile(main().lastBatchLog()).toString()}));
    EXPECT_TRUE(main().lastBatchLog().startsWith(session.dataFolder()));
    // A finished entry is "Finish" padded to eight characters, the source path, then a line
    // holding "to" and the output path.
    EXPECT_TRUE(lastLog().contains("Finish  " + session.path("one.mp4") + "\n      to " + output() + "one.asf\n"))
        << lastLog().toStdString();
    EXPECT_FALSE(lastLog().contains("two.mp4"));
    EXPECT_EQ(status(0), "Finish");
    // "Status" is the text of a row no job has touched.
    EXPECT_EQ(status(1), "Status");
    EXPECT_EQ(status(2), "Finish");
    EXPECT_EQ(containerOf(output() + "one.asf"), "asf");
    EXPECT_EQ(containerOf(output() + "three.asf"), "asf");
    EXPECT_FALSE(QFile::exists(output() + "two.asf"));
    // Keeps row 0 percentages with two digits on each side of the point, such as "0:07.50%"; two
    // or more means the progress was reported more than once.
    const QStringList percentages = statusChanges.filter(QRegularExpression("^0:\\d\\d\\.\\d\\d%$"));
    EXPECT_GE(percentages.size(), 2) << statusChanges.join(' ').toStdString();
    EXPECT_EQ(desktop->openedFolders, QStringList({output()})) << "the finish action runs once, after the last job";
    EXPECT_TRUE(button("bt_start").isVisible());
    EXPECT_EQ(barWidth(), 0);
    summary->closeButton->click();
    // Polled, since the closed summary need not be gone at once.
    EXPECT_TRUE(waitUntil([this] { return !main().batchSummary(); }, 5000)) << "a closed summary is gone";
}

TEST_F(BatchWindow, TheBarAndTheHintLineFollowTheJobUntilItIsStopped)
{
    // Short clips around a long one, so the stop lands while b.mp4, row 1, is converting.
    add({"a.mp4"}, testClip(Clip::H264AacMp4, 3));
    add({"b.mp4"}, longClip());
    add({"c.mp4"}, testClip(Clip::H264AacMp4, 3));
    setFinishAction(FinishOpenFolder);
    main().menus().convert->trigger();
    // Waits until row 1 shows a percentage and the bar has width.
    ASSERT_TRUE(waitUntil([this] { return status(1).endsWith('%') && barWidth() > 0; }, 120000))
        << "the bar moves with the job";
    EXPECT_TRUE(QRegularExpression("^Converting b\\.mp4: \\d+ %").match(hint()).hasMatch())
        << "the hint line says in plain words how the file goes: " << hint().toStdString();
    // Before a time estimate exists the state reads "estimating the time left"; afterwards it
    // reads hh:mm:ss for the whole batch.
    EXPECT_TRUE(QRegularExpression("^File 2 of 3 · (estimating the time left|\\d\\d:\\d\\d:\\d\\d left in all)$")
                    .match(batchState())
                    .hasMatch())
        << batchState().toStdString();

    // Stopping is synchronous: the next checks run without waiting.
    button("Bt_Convertstop").click();
    EXPECT_FALSE(main().batch().isRunning());
    EXPECT_EQ(status(0), "Finish");
    EXPECT_EQ(status(1), "Stop");
    // c.mp4 never started, so its row keeps "Status".
    EXPECT_EQ(status(2), "Status");
    EXPECT_EQ(barWidth(), 0);
    EXPECT_EQ(batchState(), "");
    EXPECT_EQ(hint(), "Stopped. The batch's log: " + main().lastBatchLog());
    EXPECT_TRUE(lastLog().startsWith("Batch stopped ")) << lastLog().toStdString();
    EXPECT_TRUE(lastLog().contains("Stop    " + session.path("b.mp4") + "\n"));
    EXPECT_FALSE(main().batchSummary()) << "a stopped batch has no summary";
    EXPECT_FALSE(QFile::exists(output() + "b.asf")) << "the stopped job leaves no partial file";
    // Polled for up to 5 s until no encoder process is still writing b.asf.
    EXPECT_TRUE(waitUntil([this] { return encodersWriting(output() + "b.asf").isEmpty(); }, 5000));
    EXPECT_TRUE(desktop->openedFolders.isEmpty());
    EXPECT_TRUE(button("bt_start").isVisible());
}

TEST_F(BatchWindow, TwoFilesAtOnceShowTheirOwnRowsAndTheWholeBatchAndTheChoiceIsKept)
{
    // 1 comes from the jobs=1 the fixture wrote.
    EXPECT_EQ(main().jobChoice(), 1);
    setJobChoice("2", true);
    EXPECT_EQ(main().jobChoice(), 2);
    // Picking 4 and then Cancel must not change the kept choice of 2.
    setJobChoice("4", false);
    EXPECT_EQ(main().jobChoice(), 2) << "Cancel keeps the choice as it was";
    // A third opening checks that the box starts on the kept choice, then cancels.
    desktop->dialogSteps.push_back([](QDialog& dialog) {
        auto& settings = static_cast<SettingsDialog&>(dialog);
        EXPECT_EQ(settings.jobsBox->currentText(), "2") << "the dialog opens on the kept choice";
        settings.cancelButton->click();
        return settings.result();
    });
    main().showSettings();

    // Two long clips so that both jobs run together; the short third one waits for a free place.
    add({"a.mp4", "b.mp4"}, longClip());
    add({"c.mp4"}, testClip(Clip::H264AacMp4, 3));
    button("bt_start").click();
    ASSERT_TRUE(waitUntil([this] { return status(0).endsWith('%') && status(1).endsWith('%') && barWidth() > 0; },
                          120000))
        << "each running row shows its own progress";
    EXPECT_EQ(status(2), "Status");
    EXPECT_TRUE(QRegularExpression("^Converting 2 file\\(s\\): \\d+ %").match(hint()).hasMatch()) << hint().toStdString();
    // The range uses an en dash, "1–2"; the estimate wording here is "estimating…".
    EXPECT_TRUE(QRegularExpression("^Files 1–2 of 3 · (estimating…|\\d\\d:\\d\\d:\\d\\d left in all)$")
                    .match(batchState())
                    .hasMatch())
        << batchState().toStdString();

    main().menus().pause->trigger();
    EXPECT_EQ(pauseCaption(), "Continue");
    EXPECT_EQ(batchState(), "Paused · files 1–2 of 3");
    EXPECT_TRUE(hint().startsWith("2 file(s) paused at ")) << hint().toStdString();
    // Each output file is checked separately, so both running jobs must be held.
    for (const QString name : {"a.asf", "b.asf"}) {
        EXPECT_TRUE(waitUntil(
            [&] {
                const QMap<int, char> encoders = encodersWriting(output() + name);
                // The map must not be empty, because all_of over no encoders is true; every state
                // letter must then be 'T', as a stopped process reports.
                return !encoders.isEmpty() && std::all_of(encoders.begin(), encoders.end(), [](char state) { return state == 'T'; });
            },
            5000))
            << "every encoder is held: " << name.toStdString();
    }
    main().menus().pause->trigger();
    EXPECT_EQ(pauseCaption(), "Pause");

    button("Bt_Convertstop").click();
    EXPECT_FALSE(main().batch().isRunning());
    EXPECT_EQ(status(0), "Stop");
    EXPECT_EQ(status(1), "Stop");
    EXPECT_EQ(status(2), "Status");
    EXPECT_EQ(barWidth(), 0);
    EXPECT_TRUE(waitUntil(
        [&] {
            // QDir::Hidden makes dot-named temporaries count as leftovers too.
            return encodersWriting(output() + "a.asf").isEmpty() && encodersWriting(output() + "b.asf").isEmpty()
                   && QDir(output()).entryList(QDir::Files | QDir::Hidden).isEmpty();
        },
        10000))
        << "no encoder and no partial file is left: "
        << QDir(output()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();

    // Closing writes the main settings file, which is read straight after.
    main().close();
    QFile ini(session.configFolder() + "VideoConverter.ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // The newlines around the entry require jobs=2 to stand on a line of its own.
    EXPECT_TRUE(ini.readAll().contains("\njobs=2\n")) << "the choice is kept in the main settings file";
}

TEST_F(BatchWindow, StartIsRefusedOrContinuesByState)
{
    // With no files listed Start shows no box at all.
    main().startBatch();
    EXPECT_TRUE(desktop->messages.isEmpty()) << "an empty list starts nothing";

    add({"long.mp4"}, longClip());
    // With the one file unchecked Start refuses with an information box.
    main().menus().uncheckAll->trigger();
    main().startBatch();
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].text, "Please select one file.");
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Information);
    EXPECT_FALSE(main().batch().isRunning());

    main().menus().checkAll->trigger();
    // While the preview plays Start is refused; after it stops Start runs the batch, and a further
    // Start while running is refused.
    main().playPreview();
    ASSERT_TRUE(main().player().isPlaying());
    main().startBatch();
    main().stopPreview();
    main().startBatch();
    ASSERT_TRUE(main().batch().isRunning());
    main().startBatch();
    // Three boxes: the information box, then the two warnings checked next.
    ASSERT_EQ(desktop->messages.size(), 3);
    EXPECT_EQ(desktop->messages[1].box, Desktop::Box::Warning);
    EXPECT_EQ(desktop->messages[1].text, languageLine(27)) << "refused while the preview plays";
    EXPECT_EQ(desktop->messages[2].box, Desktop::Box::Warning);
    EXPECT_EQ(desktop->messages[2].text, languageLine(26)) << "refused while a batch runs";

    // While paused, Start continues the batch and shows no box, so the count stays at 3.
    main().pauseBatch();
    EXPECT_TRUE(main().batch().isPaused());
    EXPECT_EQ(pauseCaption(), "Continue");
    main().startBatch();
    EXPECT_FALSE(main().batch().isPaused()) << "Start while paused continues";
    EXPECT_EQ(pauseCaption(), "Pause");
    EXPECT_EQ(desktop->messages.size(), 3);

    // A batch stopped while paused leaves nothing held.
    main().pauseBatch();
    // Stopping from the paused state must also release the held encoders.
    main().stopBatch();
    EXPECT_FALSE(main().batch().isRunning());
    EXPECT_EQ(pauseCaption(), "Pause");
    EXPECT_TRUE(waitUntil([this] { return encodersWriting(output() + "long.asf").isEmpty(); }, 5000));
}

TEST_F(BatchWindow, PauseHoldsTheEncoderAndContinueOrConvertGoOn)
{
    add({"long.mp4"}, longClip());
    add({"short.mp4"}, testClip(Clip::H264AacMp4, 3));
    // Before any batch neither Pause nor Continue is shown.
    EXPECT_FALSE(button("bt_convertpause").isVisible() || button("bt_convertcontinue").isVisible())
        << "no batch, nothing to pause";
    button("bt_start").click();
    ASSERT_TRUE(waitUntil([this] { return status(0).endsWith('%'); }, 120000));
    // Pause stands beside Stop, the two in Convert's place.
    const QRect convertPlace = button("bt_start").geometry();
    ASSERT_TRUE(button("bt_convertpause").isVisible());
    EXPECT_FALSE(button("bt_convertcontinue").isVisible());
    EXPECT_TRUE(button("Bt_Convertstop").isVisible());
    EXPECT_FALSE(button("bt_convertpause").geometry().intersects(button("Bt_Convertstop").geometry()));
    EXPECT_TRUE(convertPlace.contains(button("bt_convertpause").geometry().united(button("Bt_Convertstop").geometry())));
    EXPECT_EQ(button("bt_convertpause").geometry(), button("bt_convertcontinue").geometry());

    button("bt_convertpause").click();
    EXPECT_EQ(pauseCaption(), "Continue");
    EXPECT_FALSE(button("bt_convertpause").isVisible());
    EXPECT_TRUE(button("bt_convertcontinue").isVisible()) << "Continue takes Pause's place";
    EXPECT_EQ(status(0), "Paused");
    EXPECT_EQ(status(1), "Status");
    EXPECT_EQ(batchState(), "Paused · file 1 of 2");
    EXPECT_TRUE(hint().startsWith("long.mp4 paused at ")) << hint().toStdString();
    const QMap<int, char> encoders = encodersWriting(output() + "long.asf");
    // At least two processes write long.asf during the job.
    ASSERT_GE(encoders.size(), 2);
    // Polled because holding the encoders need not take effect before the click returns.
    EXPECT_TRUE(waitUntil(
        [this] {
            const QList<char> states = encodersWriting(output() + "long.asf").values();
            return states.count('T') == states.size();
        },
        10000))
        << "the encoder itself is held";
    // Events are pumped for 1.5 s in 50 ms slices, so late progress readings from the encoder get
    // delivered before the row is checked.
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(status(0), "Paused") << "a held encoder's last readings do not replace it";

    button("bt_convertcontinue").click();
    EXPECT_EQ(pauseCaption(), "Pause");
    EXPECT_TRUE(button("bt_convertpause").isVisible());
    EXPECT_TRUE(status(0).endsWith('%')) << "the row shows its progress again: " << status(0).toStdString();
    EXPECT_TRUE(batchState().startsWith("File 1 of 2 · ")) << batchState().toStdString();
    // The row's text is kept and must change within 30 s, proving the encoding really goes on
    // after Continue.
    const QString goneOn = status(0);
    ASSERT_TRUE(waitUntil([&] { return status(0) != goneOn; }, 30000));

    main().menus().pause->trigger();
    main().menus().discConvert->trigger(); // Convert while paused continues the batch
    EXPECT_EQ(pauseCaption(), "Pause");
    // Waits up to 240 s since the long clip must be converted to its end.
    ASSERT_TRUE(batchOver(240000));
    EXPECT_EQ(status(0), "Finish");
    EXPECT_EQ(status(1), "Finish");
}

TEST_F(BatchWindow, AFailingJobShowsFailedWithItsReasonAndTheBatchGoesOn)
{
    // All three copies are listed first; gone.mp4 is then deleted, so its job fails when it is
    // reached.
    add({"first.mp4", "gone.mp4", "last.mp4"}, testClip(Clip::H264AacMp4, 3));
    QFile::remove(session.path("gone.mp4"));
    setFinishAction(FinishShutdown);
    // After failures the shut-down waits for the user; left alone, it goes on.
    QString countdown;
    // The countdown's message is captured by reference and Shut down is clicked at once.
    desktop->dialogSteps.push_back([&countdown](QDialog& dialog) {
        auto& shown = static_cast<ShutdownCountdown&>(dialog);
        countdown = shown.message->text();
        shown.shutDownButton->click();
        return dialog.result();
    });
    button("bt_start").click();
    ASSERT_TRUE(batchOver());
    EXPECT_EQ(status(0), "Finish");
    EXPECT_EQ(status(1), "Failed");
    EXPECT_EQ(status(2), "Finish");
    // The failure reason is the failed row's tooltip; finished rows have no tooltip, giving an
    // invalid QVariant.
    const QString reason = model().index(1, 0).data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(reason.contains("No such file or directory")) << reason.toStdString();
    EXPECT_FALSE(model().index(0, 0).data(Qt::ToolTipRole).isValid());
    EXPECT_FALSE(QFile::exists(output() + "gone.asf"));
    EXPECT_TRUE(hint().startsWith("1 file(s) failed.") && hint().contains("gone.mp4"))
        << "the hint line says which file failed when the batch ends: " << hint().toStdString();
    EXPECT_TRUE(desktop->messages.isEmpty()) << "a batch that runs unattended opens no box";
    EXPECT_EQ(countdown, "1 file of the batch failed. The computer shuts down in 60 s unless you cancel.");
    // The scripted desktop counts shutdowns; one means the finish action ran once despite the
    // failure.
    EXPECT_EQ(desktop->shutdowns, 1) << "the finish action still runs once";
    EXPECT_FALSE(main().batchSummary()) << "no summary waits on a computer shutting down";
    EXPECT_TRUE(lastLog().contains("Failed  " + session.path("gone.mp4") + "\n      Reason: ")) << lastLog().toStdString();
    EXPECT_TRUE(lastLog().contains("No such file or directory"));

    // Cancelled, the shut-down leaves the summary with the failure and its reason.
    desktop->dialogSteps.push_back([](QDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    });
    // Yes to converting the finished rows again, so all three rows run and gone.mp4 fails again.
    desktop->answers = {true}; // convert the finished files again
    button("bt_start").click();
    ASSERT_TRUE(batchOver());
    // The step is used when the countdown opens; waiting until the queue is empty makes sure the
    // countdown was shown and cancelled.
    ASSERT_TRUE(waitUntil([this] { return desktop->dialogSteps.empty(); }, 5000));
    EXPECT_EQ(desktop->shutdowns, 1);
    ASSERT_TRUE(main().batchSummary());
    const QTreeWidget& rows = *main().batchSummary()->failures;
    QStringList failed;
    for (int row = 0; row < rows.topLevelItemCount(); ++row)
        failed << rows.topLevelItem(row)->text(0) + " " + rows.topLevelItem(row)->text(1);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].startsWith("gone.mp4 ") && failed[0].contains("No such file or directory"))
        << failed[0].toStdString();
}

// Rows a batch has finished are converted again only on Yes; No, the answer
// Enter gives, converts the others alone and leaves the finished files be.
TEST_F(BatchWindow, FinishedRowsAreConvertedAgainOnlyWhenTheUserSaysSo)
{
    add({"one.mp4", "two.mp4"}, testClip(Clip::H264AacMp4, 2.4));
    button("bt_start").click();
    ASSERT_TRUE(batchOver());
    ASSERT_EQ(status(0), "Finish");
    ASSERT_EQ(status(1), "Finish");
    // Kept to prove that a No leaves the finished output unwritten.
    const QDateTime firstWritten = QFileInfo(output() + "one.asf").lastModified();
    add({"three.mp4"}, testClip(Clip::H264AacMp4, 2.4));

    // Cleared so that only changes made by the second batch are seen.
    statusChanges.clear();
    // No answer is queued, so the question gets No and only three.mp4 is converted.
    button("bt_start").click();
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Confirmation);
    EXPECT_EQ(desktop->messages[0].buttons, Desktop::Buttons::YesNo);
    EXPECT_EQ(desktop->messages[0].text,
              "2 of the 3 checked files have been converted already. Convert them again? No converts only the "
              "others.");
    ASSERT_TRUE(batchOver());
    EXPECT_EQ(status(2), "Finish");
    EXPECT_EQ(containerOf(output() + "three.asf"), "asf");
    // Rows 0 and 1 must show no change at all during this batch.
    EXPECT_TRUE(statusChanges.filter(QRegularExpression("^[01]:")).isEmpty()) << statusChanges.join(' ').toStdString();
    EXPECT_EQ(QFileInfo(output() + "one.asf").lastModified(), firstWritten);
    ASSERT_TRUE(main().batchSummary());
    EXPECT_EQ(main().batchSummary()->headline->text(), "1 file converted.");

    // Every checked file finished: the question says so, and Yes converts them all.
    main().menus().uncheckAll->trigger();
    // Only row 0, already finished, is checked, so the question takes its form for all checked
    // files finished.
    model().setData(model().index(0, 0), Qt::Checked, Qt::CheckStateRole);
    desktop->messages.clear();
    desktop->answers = {true};
    statusChanges.clear();
    button("bt_start").click();
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].text, "The checked files have been converted already. Convert them again?");
    EXPECT_TRUE(main().batch().isRunning());
    ASSERT_TRUE(batchOver());
    EXPECT_FALSE(statusChanges.filter(QRegularExpression("^0:")).isEmpty()) << "converted again";
    // Rows 1 and 2 are unchecked and must not be touched by the batch.
    EXPECT_TRUE(statusChanges.filter(QRegularExpression("^[12]:")).isEmpty()) << "unchecked rows stay as they are";
    EXPECT_EQ(main().batchSummary()->headline->text(), "1 file converted.");

    // No with nothing else checked starts nothing.
    desktop->messages.clear();
    // The answer queue is empty again, so No; with nothing else checked no batch starts.
    button("bt_start").click();
    EXPECT_EQ(desktop->messages.size(), 1);
    EXPECT_FALSE(main().batch().isRunning());
    EXPECT_EQ(status(0), "Finish");
}

// The summary holds neither the window nor the program: it shows with no
// modal loop, a batch can start while it is open, and that batch's end
// puts its own summary in its place.
TEST_F(BatchWindow, TheSummaryHoldsNothingAndTheNextBatchStartsBesideIt)
{
    add({"one.mp4"}, testClip(Clip::H264AacMp4, 2.4));
    button("bt_start").click();
    ASSERT_TRUE(batchOver());
    // The QPointer turns null once the first summary is deleted, which the later wait relies on.
    const QPointer<BatchSummaryDialog> first = main().batchSummary();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // execTitles holds the titles of dialogs run with their own loop; the summary's title must not
    // appear.
    EXPECT_FALSE(desktop->execTitles.contains("Conversion finished")) << "no dialog loop ran for it";

    add({"two.mp4"}, testClip(Clip::H264AacMp4, 2.4));
    // A real mouse click through event delivery, so a modal summary would block it.
    QTest::mouseClick(&button("bt_start"), Qt::LeftButton);
    EXPECT_TRUE(main().batch().isRunning()) << "Convert takes a click while the summary is open";
    EXPECT_TRUE(first && first->isVisible()) << "the summary stays while the next batch runs";
    ASSERT_TRUE(batchOver());
    EXPECT_TRUE(waitUntil([&first] { return !first; }, 5000)) << "the last batch's summary replaces it";
    ASSERT_TRUE(main().batchSummary());
    EXPECT_TRUE(main().batchSummary()->isVisible());
    // Only the newest summary is left as a child of the window.
    EXPECT_EQ(main().findChildren<BatchSummaryDialog*>().size(), 1);
    EXPECT_EQ(main().batchSummary()->headline->text(), "1 file converted.");
}

// The Settings dialog edits a copy: a job that starts while it is open
// converts with the settings as they stood, and OK puts the picks in for the
// next job.
TEST_F(BatchWindow, AJobThatStartsWhileTheSettingsAreOpenUsesTheCommittedOnes)
{
    // The first job is long, so the dialog can be opened while it converts.
    add({"one.mp4"}, longClip());
    add({"two.mp4"}, testClip(Clip::H264AacMp4, 2.4));
    ASSERT_EQ(main().profiles().lists().cb_channel.selected()->text, "Stereo");
    button("bt_start").click();
    ASSERT_TRUE(waitUntil([this] { return status(0).endsWith('%'); }, 120000));
    // The step picks Mono, then waits inside the open dialog, up to 240 s, until the second job
    // has started or finished, and only then clicks OK.
    desktop->dialogSteps.push_back([this](QDialog& dialog) {
        auto& settings = static_cast<SettingsDialog&>(dialog);
        settings.channelsBox->setCurrentIndex(settings.channelsBox->findText("Mono"));
        EXPECT_TRUE(waitUntil([this] { return status(1).endsWith('%') || status(1) == "Finish"; }, 240000))
            << "the second job starts while the dialog is open";
        settings.okButton->click();
        return settings.result();
    });
    main().showSettings();
    EXPECT_EQ(main().profiles().lists().cb_channel.selected()->text, "Mono") << "OK commits the pick";
    ASSERT_TRUE(batchOver(240000));
    // Two channels: the second job used the Stereo setting committed when it started.
    EXPECT_EQ(channelsOf(output() + "two.asf"), 2) << "the job converted with the settings as they stood";

    add({"three.mp4"}, testClip(Clip::H264AacMp4, 2.4));
    // No answer is queued, so the two finished rows are not converted again.
    button("bt_start").click(); // No: the finished files stay as they are
    ASSERT_TRUE(batchOver());
    // One channel: the Mono pick committed by OK applies to the job started after it.
    EXPECT_EQ(channelsOf(output() + "three.asf"), 1) << "the next job uses the committed settings";
}

// The text of the output box names one absolute folder, made whole, in which
// the job is made, checked and written; the folder used is the one the window
// keeps. An empty or unusable text refuses the batch.
TEST_F(BatchWindow, TheOutputFolderTextIsOneAbsoluteFolder)
{
    add({"clip.mp4"}, testClip(Clip::H264AacMp4, 3));
    QLineEdit& box = *main().findChild<QLineEdit*>("ed_output");
    const QString programFolder = main().location().programDir;
    // Each pair is the text typed and the folder it must resolve to, with a trailing slash;
    // relative text resolves under the session's folder and "~" to the session's home.
    const std::pair<QString, QString> used[] = {
        {"relative/out", session.path("relative/out/")},
        {"~", session.home()},
        {"~/nested/one/two", session.path("nested/one/two/")},
    };
    for (const auto& [text, folder] : used) {
        SCOPED_TRACE(text.toStdString());
        box.setText(text);
        // From the second round on the clip is already finished, so each round answers Yes to
        // convert it again.
        desktop->answers = {true}; // convert the finished file again
        button("bt_start").click();
        ASSERT_TRUE(batchOver());
        EXPECT_EQ(status(0), "Finish");
        EXPECT_EQ(containerOf(folder + "clip.asf"), "asf");
        EXPECT_EQ(main().outputFolder(), folder);
        EXPECT_FALSE(QFile::exists(programFolder + "clip.asf")) << "nothing where the encoder runs";
        // Nothing must appear under the current directory of the test process.
        EXPECT_FALSE(QFile::exists(QDir::current().filePath("relative"))) << "nothing where the program runs";
    }
    for (const ScriptedDesktop::Message& asked : desktop->messages)
        EXPECT_EQ(asked.box, Desktop::Box::Confirmation) << "nothing but whether to convert again";

    // plain is a file, so no folder can be made beneath it for ~/plain/sub.
    session.writeFile("plain", "a file");
    // Only the prefix of each message is compared; the third goes on with the reason the folder
    // cannot be made.
    const std::pair<QString, QString> refused[] = {
        {"", "No output folder is given."},
        {"   ", "No output folder is given."},
        {"~/plain/sub", "The output folder '" + session.path("plain/sub/") + "' cannot be made: "},
    };
    for (const auto& [text, says] : refused) {
        SCOPED_TRACE(text.toStdString());
        desktop->messages.clear();
        box.setText(text);
        button("bt_start").click();
        EXPECT_FALSE(main().batch().isRunning());
        ASSERT_EQ(desktop->messages.size(), 1);
        EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Warning);
        EXPECT_TRUE(desktop->messages[0].text.startsWith(says)) << desktop->messages[0].text.toStdString();
        // A refused text leaves the last folder used, from the final round above, in place.
        EXPECT_EQ(main().outputFolder(), session.path("nested/one/two/")) << "the last folder used is kept";
    }
    // A text of spaces must not make a folder named by those spaces.
    EXPECT_FALSE(QFile::exists(session.path("   ")));

    ASSERT_TRUE(main().close());
    // The saved main settings file is read back to check that the last folder used is stored for
    // the next start.
    const MainSettings saved(settingsFolder() + mainSettingsFileName(appBaseName(main().location().exeFileName)));
    EXPECT_EQ(saved.outputFolder(), session.path("nested/one/two/")) << "the folder used is the next start's";
}

TEST_F(BatchWindow, QuittingDuringTheBatchStopsItOnYes)
{
    add({"long.mp4"}, longClip());
    button("bt_start").click();
    ASSERT_TRUE(waitUntil([this] { return status(0).endsWith('%'); }, 120000));
    // No keeps the window open and the batch running; Yes then closes it and stops the batch.
    desktop->answers = {false};
    EXPECT_FALSE(main().close());
    EXPECT_EQ(desktop->messages.value(0).text, "The convertion is processing, are you sure to quit?");
    EXPECT_TRUE(main().batch().isRunning());
    desktop->answers = {true};
    EXPECT_TRUE(main().close());
    EXPECT_FALSE(main().batch().isRunning());
    EXPECT_EQ(status(0), "Stop");
    // Polled until no encoder is left writing long.asf after the quit stopped it.
    EXPECT_TRUE(waitUntil([this] { return encodersWriting(output() + "long.asf").isEmpty(); }, 5000));
}

} // namespace
