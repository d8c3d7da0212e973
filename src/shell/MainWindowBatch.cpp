// What the main window shows of a batch: where it stands while it runs, and
// its end: the log, the finish action and the summary.

#include "shell/MainWindow.h"

#include "conversion/BatchLog.h"
#include "conversion/ConversionTexts.h"
#include "platform/AppError.h"
#include "platform/Desktop.h"
#include "shell/BackgroundMode.h"
#include "shell/BatchSummaryDialog.h"
#include "shell/DesktopSession.h"
#include "shell/ShutdownCountdown.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

namespace {
// How long the user has to keep the computer on after a batch with failures.
constexpr int ShutdownCountdownSecs = 60;

// How much of the whole batch is done, 0 to 1, for the launcher and the tray.
double batchDone(const BatchPosition& position)
{
    const double file = std::max(position.progress, 0) / 10000.0;
    if (position.wholeBatch || position.fileCount <= 0)
        return file;
    return (position.fileNumber - 1 + file) / position.fileCount;
}
} // namespace

// The progress bar, and in the hint line the running file's progress in
// plain words (the encoder's own lines stay with a file that fails); both
// follow the whole batch while it converts several files at once.
void MainWindow::showConversionProgress(int value)
{
    if (!m_skinObjects.convertPosition)
        return; // the skin is set up at the first show
    m_skinObjects.convertFill.show(value);
    showBatchState();
    m_desktopSession->batchProgressed(batchDone(m_batch.position()));
}

// Which file of how many and the time left, or that the batch is paused;
// in the hint line how the running file goes.
void MainWindow::showBatchState()
{
    if (!m_skinObjects.convertStatus)
        return;
    const BatchPosition position = m_batch.position();
    const QString status = batchStatusText(position);
    m_skinObjects.convertStatus->setText(status);
    m_background->showBatchState(
        status.isEmpty() ? QString() : QStringLiteral("%1 % · %2").arg(int(batchDone(position) * 100)).arg(status));
    m_skinObjects.convertStatus->redraw();
    if (position.wholeBatch && position.runningFiles > 0) {
        showHint(wholeBatchHint(position));
        return;
    }
    const ListedFile* file = m_files.file(m_batch.currentFile());
    if (!file)
        return;
    const QString name = QFileInfo(file->facts.SourcePath).fileName();
    showHint(position.paused ? pausedHint(name, position.progress)
                             : conversionHint(name, position.progress, m_batch.statusText(), position.left.fileSecs));
}

// The batch is over: its log is kept, the finish action runs, and a summary
// stays until the user closes it (unless the computer is shutting down).
void MainWindow::batchEnded(const BatchOutcome& outcome)
{
    keepBatchLog(outcome);
    m_desktopSession->batchEnded();
    // A user looking at another window learns of the end from the desktop.
    if (!isActiveWindow())
        m_desktopSession->notify(batchHeadline(outcome), outcome.failures().join('\n'));
    if (const QStringList failures = outcome.failures(); !failures.isEmpty())
        showHint(translated("%1 file(s) failed. %2").arg(failures.size()).arg(failures.last()));
    else
        showHint(batchHeadline(outcome));
    switch (m_finishAction) {
    case FinishOpenFolder:
        showFolder(m_outputFolder);
        break;
    case FinishShutdown:
        if (shutDownAfter(outcome))
            return;
        break;
    default:
        break;
    }
    showBatchSummary(outcome);
}

// A log that cannot be written does not keep the summary from showing; the
// summary says why there is none.
void MainWindow::keepBatchLog(const BatchOutcome& outcome)
{
    m_lastBatchLog.clear();
    m_lastBatchLogError.clear();
    const QDateTime now = QDateTime::currentDateTime();
    try {
        m_lastBatchLog = writeBatchLog(batchLogFolder(), batchLogText(outcome, m_outputFolder, now), now);
    } catch (const AppError& error) {
        m_lastBatchLogError = error.text();
    }
}

// A batch without failures shuts the computer down at once; after failures
// the user has a minute to read them and keep it on. True when it shuts down.
bool MainWindow::shutDownAfter(const BatchOutcome& outcome)
{
    const QStringList failures = outcome.failures();
    if (!failures.isEmpty()) {
        ShutdownCountdown countdown(failures, ShutdownCountdownSecs, this);
        if (desktop().exec(countdown) != QDialog::Accepted)
            return false;
    }
    desktop().shutdownMachine();
    return true;
}

BatchSummaryDialog* MainWindow::batchSummary() const
{
    return m_batchSummary;
}

// The summary waits beside the window without holding it: the user may read
// it while starting the next batch, whose end puts its own in its place.
void MainWindow::showBatchSummary(const BatchOutcome& outcome)
{
    if (m_batchSummary)
        m_batchSummary->close();
    m_batchSummary = new BatchSummaryDialog(outcome, m_outputFolder, m_lastBatchLog, m_lastBatchLogError, this);
    m_batchSummary->setAttribute(Qt::WA_DeleteOnClose);
    m_batchSummary->show();
    m_batchSummary->raise();
    m_batchSummary->activateWindow();
}

