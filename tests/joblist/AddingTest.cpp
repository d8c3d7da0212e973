/*
 * Tests adding files and folders to the job list window through a fixture that stands in for the
 * desktop: it answers the file dialog and folder chooser, and it records file requests, dialog
 * titles and message boxes. Each test calls start() or startWithStandInEncoder() before using
 * main(). It then adds through addFiles or addFolder and checks the rows, columns, hint line,
 * reports and the encoder runs the probing made. Adds run while the event loop goes on, and
 * closing the window or starting a batch ends one early.
 */
#include "JobListFixture.h"

#include "conversion/JobSettings.h"
#include "conversion/PlannedBitrate.h"
#include "joblist/FolderChooser.h"
#include "joblist/MediaFileTypes.h"
#include "joblist/OutputSizeText.h"
#include "skin/ImageButton.h"
#include "support/Processes.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

TEST_F(JobListWindow, FilesFromTheDialogBecomeRowsAndTheFirstIsClicked)
{
    start();
    const QString in = folder("in");
    const QString avi = copyClip(Clip::Mpeg4Mp3Avi, in + "clip.avi");
    const QString notes = writeFile(in + "notes.avi", "not a film\n");
    const QString wav = copyClip(Clip::Wav, in + "Grüße.wav");
    const QString broken = writeFile(in + "broken.mp4", QByteArray(4000, '\0'));
    // The window is shown, but the file list is still hidden because no add dialog has been
    // confirmed yet.
    EXPECT_FALSE(lv().isVisible()) << "the list shows from the first confirmed dialog on";

    // The paths are the dialog's answer: notes.avi holds text and broken.mp4 holds 4000 zero
    // bytes, so only two of the four become rows.
    addFiles({avi, notes, wav, broken});

    // Exactly one file request was made for the whole add, with the program's own filters and with
    // hidden files shown.
    ASSERT_EQ(desktop->fileRequests.size(), 1);
    EXPECT_EQ(desktop->fileRequests[0].filters, addFilesDialogFilters());
    EXPECT_TRUE(desktop->fileRequests[0].showHidden);
    EXPECT_TRUE(lv().isVisible());
    // Captions are the file names without their extension, in the order the paths were given, and
    // a non-ASCII name is kept as it is.
    EXPECT_EQ(captions(), QStringList({"clip", "Grüße"}));
    EXPECT_EQ(column(FileListModel::FrameSizeColumn), QStringList({"640x480", "320x240"}));
    // QStringList(2, text) holds the same text twice, because both clips are 3 s long.
    EXPECT_EQ(column(FileListModel::TimeColumn), QStringList(2, "00:00:03"));
    EXPECT_EQ(column(FileListModel::StatusColumn), QStringList(2, "Status"));
    // The files left out are one report, once the add is over.
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].text, "2 files could not be added:\n"
                                         "notes.avi is not support!\n"
                                         "broken.mp4 is not support!");
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Information);
    EXPECT_EQ(desktop->messages[0].buttons, Desktop::Buttons::Ok);

    // The sizes are the selected profile's estimates.
    const JobSettings settings{main().profiles().profile(), main().profiles().lists().state()};
    // Each size is compared with the same estimate recomputed from the selected profile, the list
    // state, the file's probed facts and its duration in ms, so a change to either function must
    // keep them in step.
    for (int row = 0; row < 2; ++row) {
        const QString size = column(FileListModel::OutputSizeColumn)[row];
        EXPECT_FALSE(size.isEmpty()) << row;
        const ListedFile& file = *files().file(id(row));
        EXPECT_EQ(size, EstimateOutputSize(PlannedOutputBitrate(settings, file.facts), file.times.DurationMs)) << row;
    }

    // The add ends as a click on the first file would.
    EXPECT_EQ(selectedRow(), 0);
    // The player previews the first row's file, as a click on it would.
    EXPECT_EQ(main().player().previewFile(), id(0));
    EXPECT_EQ(main().skinObjects().fileLength->text(), "00:00:03");
    EXPECT_EQ(main().skinObjects().hint->text(), "Added 2 files.");
    EXPECT_TRUE(button("bt_remove").isEnabled());
    EXPECT_TRUE(button("bt_start").isEnabled());
}

// Without its encoder no file can be added: one warning says why, not one
// report a file.
TEST_F(JobListWindow, AMissingEncoderIsSaidOnceForTheWholeAdd)
{
    // The program folder's register.dat is an empty file, so the encoder cannot be run; programDir
    // must be set before start().
    programDir = programFolderWith(session, {{"register.dat", QByteArray()}});
    start();
    const QString in = folder("in");
    addFiles({copyClip(Clip::Mpeg4Mp3Avi, in + "a.avi"), copyClip(Clip::Mpeg4Mp3Avi, in + "b.avi")});
    EXPECT_EQ(files().count(), 0);
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Warning);
    // Only the text before " (" is checked; the part in parentheses may vary.
    EXPECT_EQ(desktop->messages[0].text.section(" (", 0, 0),
              "The encoder " + programDir + "register.dat cannot be run");
    EXPECT_TRUE(desktop->messages[0].text.endsWith("Install the program again."));
}

TEST_F(JobListWindow, CancellingTheDialogAddsNothingButSelectsTheFirstRow)
{
    startWithStandInEncoder();
    // An empty list is a cancelled dialog, so nothing is added and the list stays hidden.
    addFiles({});
    EXPECT_FALSE(lv().isVisible());
    EXPECT_EQ(files().count(), 0);

    addDescribed({{"a", "00:00:10"}, {"b", "00:00:20"}});
    lv().clearSelection();
    // Even after the selection was cleared, a cancelled dialog selects row 0, and the length line
    // shows that row's 00:00:10.
    addFiles({});
    EXPECT_EQ(files().count(), 2);
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(main().skinObjects().fileLength->text(), "00:00:10");
}

// A folder gives every media type the file dialog offers, as phones and
// players leave them; a folder named like a film is a folder, and a file
// listed already is not listed again.
TEST_F(JobListWindow, TheFolderCommandAddsWhatTheScanTakes)
{
    start();
    const QString scan = folder("scan");
    // The upper-case extensions .AVI and .MOV are still taken; sub.avi is a folder, and neither it
    // nor inner.avi inside it becomes a row.
    copyClip(Clip::Mpeg4Mp3Avi, scan + "one.AVI");
    copyClip(Clip::H264AacMp4, scan + "two.mp4");
    copyClip(Clip::PhoneH264AacMp4, scan + "IMG_0001.MOV");
    copyClip(Clip::Mkv, scan + "four.mkv");
    copyClip(Clip::Mp3, scan + "song.mp3");
    writeFile(scan + "fake.wmv", "not a film");
    writeFile(scan + "notes.txt", "not a film");
    QDir().mkpath(scan + "sub.avi");
    copyClip(Clip::Mpeg4Mp3Avi, scan + "sub.avi/inner.avi");

    const QString lengthBefore = main().skinObjects().fileLength->text();
    addFolder(scan);
    // The folder chooser was shown once, titled "File Directory".
    EXPECT_EQ(desktop->execTitles, QStringList({"File Directory"}));
    EXPECT_TRUE(lv().isVisible());
    EXPECT_EQ(captions(), QStringList({"four", "IMG_0001", "one", "song", "two"})) << "in name order";
    EXPECT_EQ(main().skinObjects().hint->text(),
              "Added 5 files. 1 file skipped because its type is not scanned (.txt).");
    // fake.wmv has a scanned type but fails probing, so it is reported; notes.txt is only counted
    // in the hint.
    EXPECT_EQ(reports(), QStringList({"fake.wmv is not support!"}));
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_TRUE(button("bt_remove").isEnabled());
    // Unlike adding files, adding a folder does not end as a click would.
    EXPECT_EQ(main().player().previewFile(), NoRow);
    EXPECT_EQ(main().skinObjects().fileLength->text(), lengthBefore);

    // The same folder again: nothing is listed twice.
    desktop->messages.clear();
    // All five files count as already listed, while fake.wmv is probed and reported again because
    // it never became a row.
    addFolder(scan);
    EXPECT_EQ(files().count(), 5);
    EXPECT_EQ(main().skinObjects().hint->text(),
              "No files added. 5 files skipped because they are already in the list. 1 file skipped because its "
              "type is not scanned (.txt).");
    EXPECT_EQ(reports(), QStringList({"fake.wmv is not support!"}));

    // A folder with nothing the scan knows adds and reports nothing, but
    // the list shows from a chosen folder on.
    desktop->messages.clear();
    lv().hide();
    lv().clearSelection();
    // The folder holds nothing the scan knows, so the hint has no skip counts.
    addFolder(folder("scan/sub.avi/nothing here"));
    EXPECT_EQ(files().count(), 5);
    EXPECT_TRUE(desktop->messages.isEmpty());
    EXPECT_EQ(main().skinObjects().hint->text(), "No files added.");
    EXPECT_TRUE(lv().isVisible());
    EXPECT_EQ(selectedRow(), 0);
}

// Closing the chooser any other way than with Ok chooses no folder, even
// after an earlier add chose one.
TEST_F(JobListWindow, AFolderChooserClosedWithoutOkScansNothing)
{
    startWithStandInEncoder();
    // Queues a dialog step that selects Home, the first child of the first top-level item, and
    // then closes the chooser the given way. The step returns the chooser's result, then the add
    // is started directly and awaited.
    const auto closeWith = [this](const char* how, std::function<void(FolderChooser&)> close) {
        SCOPED_TRACE(how);
        desktop->dialogSteps.push_back([close](QDialog& dialog) {
            auto& chooser = static_cast<FolderChooser&>(dialog);
            chooser.tree->setCurrentItem(chooser.tree->topLevelItem(0)->child(0)); // Home
            close(chooser);
            EXPECT_FALSE(chooser.isVisible());
            return chooser.result();
        });
        main().addFolder();
        waitForTheAdd();
    };
    const auto cancel = [](FolderChooser& chooser) { chooser.cancelButton->click(); };
    const auto escape = [](FolderChooser& chooser) { QTest::keyClick(&chooser, Qt::Key_Escape); };
    const auto closeBox = [](FolderChooser& chooser) { chooser.close(); };

    closeWith("Cancel", cancel);
    EXPECT_FALSE(lv().isVisible());
    // No encoder run means no folder was scanned.
    EXPECT_TRUE(encoderRuns().isEmpty());

    const QString scan = folder("scan");
    writeFile(scan + "a.avi", description("00:00:10"));
    writeFile(scan + "b.avi", description("00:00:20"));
    addFolder(scan);
    ASSERT_EQ(files().count(), 2);
    // These runs are kept so that later closes can be shown to start no probe.
    const QStringList runs = encoderRuns();

    closeWith("Esc", escape);
    closeWith("the close box", closeBox);
    closeWith("Cancel after Ok", cancel);
    EXPECT_EQ(encoderRuns(), runs) << "the folder chosen before is not scanned again";
    EXPECT_EQ(files().count(), 2);
    EXPECT_TRUE(desktop->messages.isEmpty());
    // Five chooser dialogs were shown: four closed without Ok and one confirmed.
    EXPECT_EQ(desktop->execTitles.size(), 5);
}

// Clips in a folder, described to the stand-in encoder.
void describedFolder(JobListWindow& test, const QString& name, int count)
{
    // Names are padded to three digits, as in clip007.avi, so name order matches number order.
    const QString in = test.folder(name);
    for (int i = 0; i < count; ++i)
        test.writeFile(in + QStringLiteral("clip%1.avi").arg(i, 3, 10, QChar('0')), description("00:00:10"));
}

TEST_F(JobListWindow, AFolderOf300ClipsIsAddedWhileTheWindowGoesOn)
{
    startWithStandInEncoder();
    describedFolder(*this, "many", 300);

    // What the user sees and does while the folder is added.
    QSet<QString> hints;
    int ticks = 0;
    int removed = 0;
    QTimer observer;
    // Every 5 ms this records the hint and, on the first tick, tries a second file add and folder
    // add, which must be refused while the scan runs. Once ten rows exist, it removes row 0, but
    // only once.
    QObject::connect(&observer, &QTimer::timeout, [&] {
        ++ticks;
        hints.insert(main().skinObjects().hint->text());
        if (ticks == 1) {
            main().addFiles();
            main().addFolder();
        }
        if (removed == 0 && files().count() >= 10) {
            select({0});
            main().removeSelected();
            ++removed;
        }
    });
    observer.start(5);
    addFolder(folder("many"));
    observer.stop();

    // 300 files were probed and one row was removed during the add, leaving 299.
    EXPECT_EQ(files().count(), 299);
    EXPECT_EQ(encoderRuns().size(), 300);
    EXPECT_GT(ticks, 100) << "events went on being processed";
    EXPECT_GT(hints.size(), 50) << "the hint line names the file being added";
    EXPECT_TRUE(desktop->fileRequests.isEmpty()) << "no second add while one runs";
    EXPECT_EQ(desktop->execTitles.size(), 1);
    EXPECT_EQ(main().skinObjects().hint->text(), "Added 300 files.");
    // Each remaining row's source path still matches its caption, so the removal in the middle of
    // the add kept rows and paths aligned.
    for (int row = 0; row < files().count(); ++row)
        EXPECT_TRUE(sourcePaths()[row].endsWith(captions()[row] + ".avi")) << row;
}

TEST_F(JobListWindow, ClosingTheWindowEndsALongAdd)
{
    startWithStandInEncoder();
    describedFolder(*this, "many", 300);
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // Closes the window once at least five rows are listed; the check on visibility keeps it
        // from closing twice.
        if (files().count() >= 5 && main().isVisible())
            main().close();
    });
    closer.start(5);
    addFolder(folder("many"));
    closer.stop();

    EXPECT_FALSE(main().isVisible());
    // The add stopped soon after the close instead of running through all 300 files.
    EXPECT_LT(files().count(), 20);
    // The file being probed when the window closed is left out.
    EXPECT_GE(encoderRuns().size(), files().count());
    EXPECT_LE(encoderRuns().size(), files().count() + 1);
    // Every encoder process started for probing ends within 5 s of the close.
    EXPECT_TRUE(waitUntil([this] { return processesMentioning(programDir + "register.dat").isEmpty(); }, 5000));
    EXPECT_TRUE(reports().isEmpty());
    // Closing the window in the middle of an add still writes the settings file.
    EXPECT_TRUE(QFile::exists(session.configFolder() + "VideoConverter.ini"));
}

TEST_F(JobListWindow, StartingAConversionEndsAnAdd)
{
    startWithStandInEncoder();
    const QString in = folder("in");
    QStringList paths;
    for (const char* name : {"a", "b", "slow", "c", "d"})
        paths.append(writeFile(in + name + ".avi", description("00:00:10")));
    QTimer starter;
    QObject::connect(&starter, &QTimer::timeout, [&] {
        // The batch starts while slow.avi is being probed, and only if no batch is already
        // running.
        if (main().skinObjects().hint->text() == "Adding slow.avi" && !main().batch().isRunning())
            main().startBatch();
    });
    starter.start(5);
    addFiles(paths);
    starter.stop();

    // a and b were listed before the batch started; slow is dropped while it is being probed, and
    // c and d are never probed.
    EXPECT_EQ(captions(), QStringList({"a", "b"})) << "the file being probed is left out";
    for (const QString& run : encoderRuns())
        EXPECT_FALSE(run.endsWith("/c.avi") || run.endsWith("/d.avi")) << run.toStdString();
    // The stand-in converts nothing: the batch goes through both files.
    EXPECT_TRUE(waitUntil([this] { return !main().batch().isRunning(); }, 30000));
    EXPECT_EQ(column(FileListModel::StatusColumn), QStringList({"Failed", "Failed"}));
}

} // namespace
