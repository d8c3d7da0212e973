/*
 * Runs checked rows one at a time through a single ConversionRunner, reaching the file list and
 * window only through the Rows and Window callback sets. Start() picks the first checked row and
 * launchFrom() launches it, marking failed any row whose job cannot be prepared; each jobEnded()
 * marks its row and launches from the next checked one until none is left, when endBatch() runs
 * the finish action. The current row lives in the caller's m_currentIndex, and m_state.Converting
 * marks a batch as running.
 */
#include "conversion/BatchControl.h"

#include "platform/AppError.h"
#include "platform/Desktop.h"
#include "shell/AppState.h"
#include "shell/Language.h"

#include <QFileInfo>

namespace {
const QString PauseCaption = QStringLiteral("Pause");
const QString ContinueCaption = QStringLiteral("Continue");

// The line of a failed job's messages that says why: the last one that is
// more than the encoder's closing "Conversion failed!".
QString reasonOf(const QStringList& messages)
{
    // Walks backwards: messages ending "No such file", "Conversion failed!" give "No such file".
    for (auto it = messages.crbegin(); it != messages.crend(); ++it) {
        if (!it->trimmed().isEmpty() && !it->contains(QLatin1String("Conversion failed!")))
            return it->trimmed();
    }
    // Reached when every line is blank or the closing line; then the last one, trimmed, is used.
    return messages.isEmpty() ? QStringLiteral("the encoder failed") : messages.last().trimmed();
}
} // namespace

BatchControl::BatchControl(AppState& state, int& currentIndex, Rows rows, Window window, ConversionRunner& runner)
    : m_state(state), m_currentIndex(currentIndex), m_rows(std::move(rows)), m_window(std::move(window)),
      m_runner(runner)
{
}

void BatchControl::Start()
{
    if (m_state.Playing) {
        m_window.refuse(Messages::Refused_Playing);
        return;
    }
    if (m_state.Converting) {
        // Start on a paused batch acts as Continue.
        if (m_runner.isPaused()) {
            m_runner.resume();
            m_window.setPauseCaption(PauseCaption);
        } else {
            m_window.refuse(Messages::Refused_Converting);
        }
        return;
    }
    // An empty list starts nothing and shows no box.
    if (m_rows.count() == 0)
        return;
    const int first = nextChecked(-1);
    if (first < 0) {
        desktop().message(Desktop::Box::Information, QStringLiteral("Please select one file."), Desktop::Buttons::Ok);
        return;
    }
    m_currentIndex = first;
    m_failures = 0;
    m_lastFailure.clear();
    m_state.Converting = true;
    m_window.updateCommands();
    launchFrom(first, true);
}

int BatchControl::nextChecked(int after) const
{
    for (int row = after + 1; row < m_rows.count(); ++row) {
        if (m_rows.isChecked(row))
            return row;
    }
    return -1;
}

void BatchControl::launchFrom(int row, bool startOfBatch)
{
    for (; row >= 0; row = nextChecked(row)) {
        m_currentIndex = row;
        try {
            m_runner.Launch(m_rows.prepare(row));
            return;
        } catch (const AppError& error) {
            if (startOfBatch)
                desktop().message(Desktop::Box::Error, error.text(), Desktop::Buttons::Ok);
            fail(row, error.text(), error.text());
        }
        startOfBatch = false;
    }
    // Past the last row, so a later jobEnded() finds no row and only updates the commands.
    m_currentIndex = m_rows.count();
    endBatch();
}

void BatchControl::fail(int row, const QString& detail, const QString& summary)
{
    ++m_failures;
    m_lastFailure = summary;
    m_rows.setStatus(row, Failed, detail);
}

void BatchControl::jobEnded(const JobEnd& end)
{
    const int row = m_currentIndex;
    // Out of range after endBatch() (count) or Stop() (count + 1).
    if (row < 0 || row >= m_rows.count()) {
        m_window.updateCommands();
        return;
    }
    // A job whose encoder failed is marked so, checked or not: the user must
    // not take its row for a finished one.
    if (!end.succeeded)
        fail(row, end.messages.join('\n'),
             QFileInfo(end.record.input_file).fileName() + QStringLiteral(": ") + reasonOf(end.messages));
    else if (m_rows.isChecked(row))
        m_rows.setStatus(row, Finished, QString());
    launchFrom(nextChecked(row), false);
}

void BatchControl::endBatch()
{
    m_state.Converting = false;
    m_window.setPauseCaption(PauseCaption);
    m_window.updateCommands();
    m_window.showProgress(0);
    if (m_failures > 0)
        m_window.showHint(QStringLiteral("%1 file(s) failed. %2").arg(m_failures).arg(m_lastFailure));
    switch (m_state.FinishAction) {
    case AppState::FinishOpenFolder:
        desktop().openFolder(m_state.OutputFolder);
        break;
    case AppState::FinishShutdown:
        desktop().shutdownMachine();
        break;
    default:
        break;
    }
}

void BatchControl::Stop()
{
    if (!m_state.Converting)
        return;
    m_runner.stop();
    if (m_currentIndex >= 0 && m_currentIndex < m_rows.count())
        m_rows.setStatus(m_currentIndex, Stopped, QString());
    m_window.showProgress(0);
    // count + 1 keeps the stopped job's end from being taken for a row's.
    m_currentIndex = m_rows.count() + 1;
    m_state.Converting = false;
    m_window.setPauseCaption(PauseCaption);
    m_window.updateCommands();
}

void BatchControl::PauseOrContinue()
{
    if (!m_runner.isRunning())
        return;
    if (m_runner.isPaused()) {
        m_runner.resume();
        m_window.setPauseCaption(PauseCaption);
    } else {
        m_runner.pause();
        m_window.setPauseCaption(ContinueCaption);
    }
}
