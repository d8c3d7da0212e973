// The commands of the main window and what leads to them: menu items, image
// buttons and the list.

#include "shell/MainWindow.h"

#include "conversion/JobPreparation.h"
#include "conversion/OutputName.h"
#include "preview/Snapshot.h"
#include "joblist/AddingSummary.h"
#include "joblist/FileListView.h"
#include "joblist/FolderChooser.h"
#include "joblist/MediaFileTypes.h"
#include "joblist/PropertiesDialog.h"
#include "platform/AppError.h"
#include "platform/Desktop.h"
#include "platform/FixedTexts.h"
#include "platform/Guarded.h"
#include "preview/CutterDialog.h"
#include "profiles/ProfileChooser.h"
#include "profiles/JobCount.h"
#include "profiles/SettingsDialog.h"
#include "shell/AboutDialog.h"
#include "shell/BackgroundMode.h"
#include "shell/DesktopSession.h"
#include "skin/ImageButton.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {
// Passed through translated() only when addFolder opens the folder chooser, so the caption follows
// the language chosen at that moment.
const char* const FolderCaption = UI_TEXT("File Directory");
} // namespace

// Every menu item, image button and the list's context menu are tied to their command here; all
// except the two exit items run through guarded().
void MainWindow::connectCommands()
{
    // The command is a pointer to a member function, called on this; with this as the context
    // object, Qt drops each connection when the window is destroyed.
    auto on = [this](QAction* action, void (MainWindow::*command)()) {
        connect(action, &QAction::triggered, this, guarded([this, command] { (this->*command)(); }));
    };
    auto onClick = [this](QAbstractButton* button, void (MainWindow::*command)()) {
        connect(button, &QAbstractButton::clicked, this, guarded([this, command] { (this->*command)(); }));
    };
    auto onPage = [this](QAction* action, WebPage page) {
        connect(action, &QAction::triggered, this, guarded([this, page] { openPage(page); }));
    };
    // checkAll takes a flag, so one helper serves both the check and uncheck items with a fixed
    // value.
    auto onCheck = [this](QAction* action, bool checked) {
        connect(action, &QAction::triggered, this, guarded([this, checked] { checkAll(checked); }));
    };

    on(m_menus.addFiles, &MainWindow::addFiles);
    on(m_menus.addFolder, &MainWindow::addFolder);
    on(m_menus.properties, &MainWindow::showProperties);
    on(m_menus.runBackground, &MainWindow::goToBackground);
    // Exit goes straight to close(), so closing from the menu passes through closeEvent exactly as
    // the title bar's close button does.
    connect(m_menus.exit, &QAction::triggered, this, &QWidget::close);
    on(m_menus.remove, &MainWindow::removeSelected);
    on(m_menus.clear, &MainWindow::clearList);
    on(m_menus.rename, &MainWindow::renameSelected);
    onCheck(m_menus.checkAll, true);
    onCheck(m_menus.uncheckAll, false);
    on(m_menus.convert, &MainWindow::startBatch);
    on(m_menus.pause, &MainWindow::pauseBatch);
    on(m_menus.stop, &MainWindow::stopBatch);
    on(m_menus.settings, &MainWindow::showSettings);
    onPage(m_menus.help, WebPage::Help);
    onPage(m_menus.feedback, WebPage::Contact);
    onPage(m_menus.aboutUs, WebPage::AboutUs);
    // Some items share a page: brandHelp and ourWebsite both open WebSite, and support and
    // contactUs both open Support.
    onPage(m_menus.brandHelp, WebPage::WebSite);
    onPage(m_menus.support, WebPage::Support);
    onPage(m_menus.ourWebsite, WebPage::WebSite);
    onPage(m_menus.contactUs, WebPage::Support);
    on(m_menus.about, &MainWindow::showAbout);
    on(m_menus.helpAbout, &MainWindow::showAbout);
    // "Add DVD" and "Add IFO" are disc commands this program does not offer.
    onCheck(m_menus.discCheckAll, true);
    onCheck(m_menus.discUncheckAll, false);
    on(m_menus.discConvert, &MainWindow::startBatch);
    on(m_menus.discStop, &MainWindow::stopBatch);
    connect(m_menus.discExit, &QAction::triggered, this, &QWidget::close);

    onClick(m_addFilesButton, &MainWindow::addFiles);
    onClick(m_addFolderButton, &MainWindow::addFolder);
    onClick(m_removeButton, &MainWindow::removeSelected);
    onClick(m_clearButton, &MainWindow::clearList);
    onClick(m_propertiesButton, &MainWindow::showProperties);
    onClick(m_settingsButton, &MainWindow::showSettings);
    onClick(m_previousButton, &MainWindow::previousFile);
    onClick(m_playButton, &MainWindow::playPreview);
    onClick(m_nextButton, &MainWindow::nextFile);
    onClick(m_stopPreviewButton, &MainWindow::stopPreview);
    onClick(m_cutButton, &MainWindow::openCutter);
    onClick(m_snapshotButton, &MainWindow::takeSnapshot);
    onClick(m_convertButton, &MainWindow::startBatch);
    onClick(m_stopConversionButton, &MainWindow::stopBatch);
    onClick(m_pauseConversionButton, &MainWindow::pauseBatch);
    // The continue button leads to pauseBatch too; pauseBatch toggles, so on a paused batch it
    // resumes.
    onClick(m_continueConversionButton, &MainWindow::pauseBatch);
    // openPage takes an argument, so it cannot go through onClick and is connected with its page
    // bound here.
    connect(m_aboutUsButton, &QAbstractButton::clicked, this, guarded([this] { openPage(WebPage::AboutUs); }));

    // For a scroll area the requested position is in the viewport's coordinates, which is why it
    // is mapped from the viewport and not from the list itself.
    connect(m_fileList, &QWidget::customContextMenuRequested, this, guarded([this](const QPoint& pos) {
                desktop().popup(*m_menus.editMenu, m_fileList->viewport()->mapToGlobal(pos));
            }));
}

// A playing preview is checked first, so only one refusal shows when both the preview and a batch
// are busy; true means the refusal has been shown.
bool MainWindow::refusedWhileBusy()
{
    if (m_player.isPlaying())
        refuse(Messages::Refused_Playing);
    else if (m_batch.isRunning())
        refuse(Messages::Refused_Converting);
    else
        return false;
    return true;
}

// One add at a time, and none during a conversion.
bool MainWindow::mayAdd()
{
    // A second add while one runs is dropped without a message; only a running conversion is
    // explained to the user.
    if (m_adder.isAdding())
        return false;
    if (m_batch.isRunning()) {
        refuse(Messages::Refused_Converting);
        return false;
    }
    return true;
}

void MainWindow::addFiles()
{
    if (!mayAdd())
        return;
    // The dialog opens in m_lastAddFolder, the folder of the last add of either kind.
    const QStringList files =
        desktop().openFiles(this, {translated("Open"), addFilesDialogFilters(), true, m_lastAddFolder});
    // A cancelled dialog adds nothing, but it still ends as a click would.
    if (!files.isEmpty()) {
        // The next add dialog opens where these files were picked.
        m_lastAddFolder = QFileInfo(files.first()).absolutePath();
        showList();
    }
    // clickAfterwards is true: once this add ends, addingEnded calls listClicked, so the selected
    // file's length is shown and it becomes the preview file.
    addEntries(FileAdder::fileEntries(files), true);
}

void MainWindow::addFolder()
{
    if (!mayAdd())
        return;
    const std::optional<QString> folder = m_folderChooser->choose(translated(FolderCaption), m_lastAddFolder);
    if (!folder)
        return;
    m_lastAddFolder = *folder;
    showList();
    // The scan returns the entries it found and the files it skipped; the skipped ones are kept
    // for the summary in the hint line.
    FileAdder::Scan scan = FileAdder::folderEntries(*folder);
    // No click afterwards for a folder, so the preview file is left as it was.
    addEntries(std::move(scan.entries), false, std::move(scan.skipped));
}

void MainWindow::addGivenFiles(const QStringList& files)
{
    // Unlike addFiles, an empty list does nothing at all: no list is shown and no add starts.
    if (files.isEmpty() || !mayAdd())
        return;
    showList();
    addEntries(FileAdder::fileEntries(files), true);
}

void MainWindow::takeHandedFiles(const QStringList& files)
{
    // The tray icon is handled as if it had been clicked, which brings the window back from
    // background mode.
    if (m_background->iconShown())
        m_background->trayActivated(QSystemTrayIcon::Trigger);
    if (isMinimized() || isHidden())
        showNormal();
    raise();
    activateWindow();
    // Files handed over before startUp has finished are not added; the window is still brought
    // forward.
    if (m_startedUp)
        addGivenFiles(files);
}

// The list takes the place of the card that invites files, whose buttons
// then leave the keyboard's way.
void MainWindow::showList()
{
    m_fileList->show();
    // Objects a skin does not have are skipped; those it has are switched off.
    for (const char* name : {"openfiles", "openfolder"}) {
        if (SkinObject* invitation = SkinControl::findObject(m_skin.skinForm(m_canvas), QLatin1String(name)))
            invitation->setOn(false);
    }
}

void MainWindow::addEntries(QList<FileAdder::Entry> entries, bool clickAfterwards, QStringList skippedByScan)
{
    // The add ends later, in addingEnded, which reads these two fields, so they are stored here
    // rather than passed along.
    m_clickAfterAdding = clickAfterwards;
    m_skippedByScan = std::move(skippedByScan);
    m_adder.add(std::move(entries));
}

void MainWindow::addingEnded()
{
    // During a conversion the hint line shows the encoder's status.
    if (!m_batch.isRunning())
        showHint(addingSummaryText(m_adder.summary(), m_skippedByScan));
    // The files left out are reported together, once the add has ended and
    // its last signal has returned.
    if (!m_adder.refusedFiles().isEmpty()) {
        // Queued, so the box opens only after the adder's last signal has returned; the report is
        // built now and captured by value, so it no longer depends on the adder.
        QMetaObject::invokeMethod(
            this,
            guarded([report = refusalsReport(m_adder.refusedFiles())] {
                desktop().message(Desktop::Box::Information, report, Desktop::Buttons::Ok);
            }),
            Qt::QueuedConnection);
    }
    // With no selection after the add, the first row is selected, so the listClicked that may
    // follow has a file to show.
    if (m_files.count() > 0 && m_fileList->selectedFile() == NoRow)
        m_fileList->selectOnly(m_files.idAt(0));
    if (m_clickAfterAdding)
        listClicked();
    updateCommandStates();
}

void MainWindow::listClicked()
{
    // While a batch runs or a preview plays, a click changes neither the shown length nor the
    // preview file.
    if (m_batch.isRunning() || m_player.isPlaying())
        return;
    updateCommandStates();
    const RowId file = m_fileList->selectedFile();
    if (file == NoRow)
        return;
    showFileLength(file);
    m_player.setPreviewFile(file);
}

void MainWindow::showFileLength(RowId file)
{
    if (!m_skinObjects.fileLength)
        return; // the skin is set up at the first show
    // The id must name a listed file; file() is dereferenced without a check.
    m_skinObjects.fileLength->setText(m_files.file(file)->facts.Duration);
    m_skinObjects.fileLength->redraw();
}

// The files go from the top; the file that takes the place of the last one
// removed is selected, or the new last file.
void MainWindow::removeSelected()
{
    if (refusedWhileBusy())
        return;
    const QList<RowId> removed = m_fileList->selectedFiles();
    if (removed.isEmpty())
        return;
    // Any rename still open is ended before its row can disappear.
    m_fileList->finishRename();
    // Rows are taken from the top, so the last removed row is the lowest. Example: rows 2, 3 and 5
    // of 7 removed gives 5 - 3 + 1 = 3; after removal, row 3 holds the old row 6, the file that
    // followed the last one removed.
    const int lastPlace = m_files.rowOf(removed.last()) - int(removed.size()) + 1;
    m_files.remove(removed);
    if (m_files.count() > 0) {
        // Clamped, so when the removed rows reached the end of the list, the new last file is
        // selected instead.
        m_fileList->selectOnly(m_files.idAt(std::min(lastPlace, m_files.count() - 1)));
        m_fileList->setFocus();
    }
    updateCommandStates();
}

void MainWindow::clearList()
{
    if (refusedWhileBusy())
        return;
    // The question is asked only when there is something to clear; message() is true for Yes.
    if (m_files.count() > 0
        && desktop().message(Desktop::Box::Confirmation, m_messages.text(Messages::ConfirmClear),
                             Desktop::Buttons::YesNo)) {
        m_fileList->finishRename();
        m_files.clear();
    }
    // Runs even when nothing was cleared, so the command states always match the list.
    updateCommandStates();
}

void MainWindow::checkAll(bool checked)
{
    m_files.setAllChecked(checked);
}

void MainWindow::renameSelected()
{
    m_fileList->rename(m_fileList->selectedFile());
}

void MainWindow::showProperties()
{
    // Properties need a selected file; without one, the user is told and no dialog opens.
    const RowId file = m_fileList->selectedFile();
    if (file == NoRow) {
        desktop().message(Desktop::Box::Information, m_messages.text(Messages::NoFileSelected), Desktop::Buttons::Ok);
        return;
    }
    m_propertiesDialog->showFacts(m_files.file(file)->facts);
    desktop().exec(*m_propertiesDialog);
}

void MainWindow::chooseOutputFolder()
{
    // The chooser opens at the folder the box names, as a run would take it.
    const QString shown =
        m_outputFolderEdit->text().trimmed().isEmpty() ? m_outputFolder : outputFolderPath(m_outputFolderEdit->text());
    if (const std::optional<QString> folder =
            m_folderChooser->choose(m_messages.text(Messages::OutputFolderCaption), shown)) {
        m_outputFolder = *folder;
        m_outputFolderEdit->setText(m_outputFolder);
    }
}

void MainWindow::openOutputFolder()
{
    showFolder(m_outputFolder);
}

void MainWindow::openProfileChooser()
{
    m_chooser->open();
}

void MainWindow::showSettings()
{
    m_settingsDialog->setFinishAction(m_finishAction);
    m_settingsDialog->setJobChoice(m_jobChoice);
    if (desktop().exec(*m_settingsDialog) != QDialog::Accepted)
        return;
    // A negative finish action from the dialog keeps the current one; the job choice is always
    // taken over.
    if (m_settingsDialog->finishAction() >= 0)
        m_finishAction = m_settingsDialog->finishAction();
    m_jobChoice = m_settingsDialog->jobChoice();
    m_files.refreshOutputSizes();
}

// The folder every encoder run writes to is the text of the output box at
// the moment the run starts, as one absolute path; it is made when it does
// not exist, and it is the folder kept for the next start once a run has
// used it. Throws AppError, keeping the last folder used, when the text names
// none that can be used.
QString MainWindow::outputFolderForRun()
{
    // PrepareOutputFolder throws before the assignment, so a refused text leaves m_outputFolder at
    // the last folder used.
    m_outputFolder = PrepareOutputFolder(m_outputFolderEdit->text());
    return m_outputFolder;
}

JobRecord MainWindow::prepareJob(const ListedFile& file)
{
    const QString folder = outputFolderForRun();
    // Only the record of the prepared job is kept; register.dat and the program folder both come
    // from the program's location.
    return PrepareJob({m_profiles.profile(), m_profiles.lists().state()}, {file.facts, file.times, file.caption},
                      folder, {m_location.programDir + QStringLiteral("register.dat"), m_location.programDir})
        .record;
}

void MainWindow::startBatch()
{
    // The checks run in order: a playing preview is refused; a paused batch is resumed, so Convert
    // also serves to continue; a running batch is refused.
    if (m_player.isPlaying()) {
        refuse(Messages::Refused_Playing);
        return;
    }
    if (m_batch.isRunning()) {
        if (m_batch.isPaused())
            m_batch.resume();
        else
            refuse(Messages::Refused_Converting);
        return;
    }
    if (m_files.count() == 0)
        return;
    // NoRow as the start asks for the first checked file; if there is none, nothing is checked to
    // convert.
    if (m_files.nextChecked(NoRow) == NoRow) {
        desktop().message(Desktop::Box::Information, translated("Please select one file."), Desktop::Buttons::Ok);
        return;
    }
    try {
        // Run only to check and create the folder before any question is asked; a text that names
        // no usable folder ends the start here.
        outputFolderForRun();
    } catch (const AppError& refusal) {
        desktop().message(Desktop::Box::Warning, refusal.text(), Desktop::Buttons::Ok);
        return;
    }
    const Batch::Converted converted = askConvertAgain();
    // An add still going ends before the batch takes the list.
    m_adder.stop();
    // The job count comes from the user's choice, the machine's cores, and whether the profile's
    // options use a threaded video encoder.
    m_batch.setJobs(jobCount(m_jobChoice, machineCores(), usesThreadedVideoEncoder(m_profiles.profile().ProfileOptions)));
    // The desktop session tracks the batch only when the batch has really started.
    if (m_batch.start(converted))
        m_desktopSession->batchStarted();
}

// Files a batch has converted are converted again only when the user says so:
// the answer that Enter gives converts the others alone.
Batch::Converted MainWindow::askConvertAgain()
{
    const Batch::CheckedFiles files = m_batch.checkedFiles();
    // With nothing converted already there is no question, and every checked file converts.
    if (files.converted == 0)
        return Batch::Converted::Again;
    const QString question =
        files.converted == files.checked
            ? translated("The checked files have been converted already. Convert them again?")
            : translated("%1 of the %2 checked files have been converted already. Convert them again? No converts only the others.")
                  .arg(files.converted)
                  .arg(files.checked);
    // Yes converts every checked file again; No, the answer Enter gives, skips the converted ones.
    return desktop().message(Desktop::Box::Confirmation, question, Desktop::Buttons::YesNo) ? Batch::Converted::Again
                                                                                            : Batch::Converted::Skip;
}

void MainWindow::pauseBatch()
{
    // Pause and continue share this toggle, so either button undoes the other.
    if (m_batch.isPaused())
        m_batch.resume();
    else
        m_batch.pause();
}

void MainWindow::stopBatch()
{
    if (!m_batch.isRunning())
        return;
    // Stopping keeps the log at once and names it, or why it is missing, in the hint line; no
    // finish action or summary follows here.
    m_batch.stop();
    m_desktopSession->batchEnded();
    keepBatchLog(m_batch.outcome());
    showHint(m_lastBatchLog.isEmpty()
                 ? translated("Stopped. The batch's log could not be written: %1").arg(m_lastBatchLogError)
                 : translated("Stopped. The batch's log: %1").arg(m_lastBatchLog));
}

// The preview commands go straight to the player; pausePreview toggles between pause and play.
void MainWindow::playPreview() { m_player.play(); }
void MainWindow::pausePreview() { m_player.togglePause(); }
void MainWindow::stopPreview() { m_player.stop(); }
void MainWindow::previousFile() { m_player.previous(); }
void MainWindow::nextFile() { m_player.next(); }

void MainWindow::openCutter()
{
    // The cutter is modal and refused while a preview plays or a batch runs.
    if (!refusedWhileBusy())
        desktop().exec(*m_cutter);
}

void MainWindow::closeCutter()
{
    // The preview is stopped before the cutter closes, so no playback is left running behind it.
    m_player.stop();
    m_cutter->close();
}

void MainWindow::takeSnapshot()
{
    // One snapshot at a time: one asked for while the last is still being
    // written is left out.
    const ListedFile* file = m_files.file(m_player.previewFile());
    // Without a preview file there is nothing to capture.
    if (!file || m_snapshot.isWriting())
        return;
    // The snapshot goes to the output box's folder, prepared and kept as for a run; if
    // outputFolderForRun throws AppError, no snapshot is taken.
    m_snapshot.take(snapshotRecord({m_profiles.profile(), m_profiles.lists().state()}, *file, outputFolderForRun(),
                                   m_player.positionMs(),
                                   {m_location.programDir + QStringLiteral("register.dat"), m_location.programDir}));
}

void MainWindow::openPage(WebPage page)
{
    // The page's address depends on the program folder and on whether this is the brand edition.
    showPage(webPageUrl(m_location.programDir, page, brandEdition()));
}

void MainWindow::showAbout()
{
    desktop().exec(*m_aboutDialog);
}

void MainWindow::goToBackground()
{
    m_background->goToBackground();
}
