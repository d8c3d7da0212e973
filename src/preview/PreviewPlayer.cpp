/*
 * Runs one preview at a time through a PreviewLibrary it owns, in the main window's panel or in a
 * cutter panel. play and playInCutter set the playing state and open the file via startPlayback,
 * and a one-second timer passes the shared position state to PositionTimerTick and shows the
 * outcome on the skin objects. stop closes the library, hides the panel, halts both timers and
 * resets the display. The seek bars halt the timer while they are dragged.
 */
#include "preview/PreviewPlayer.h"

#include "platform/Guarded.h"
#include "preview/PreviewLibrary.h"
#include "probe/TimeText.h"
#include "skin/SkinObject.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Message number handed to the refuse hook when a preview is asked for during a conversion.
constexpr int RefusedWhileConverting = 26;
const QString NoTime = QStringLiteral("00:00:00");
} // namespace

PreviewPlayer::PreviewPlayer(FileListModel& files, QWidget& panel, Hooks hooks, QObject* parent)
    : QObject(parent), m_files(files), m_panel(panel), m_hooks(std::move(hooks)), m_library(new PreviewLibrary(this))
{
    m_positionTimer.setInterval(1000);
    connect(&m_positionTimer, &QTimer::timeout, this, guarded([this] { positionTick(); }));
    m_stopSoon.setSingleShot(true);
    m_stopSoon.setInterval(10);
    connect(&m_stopSoon, &QTimer::timeout, this, guarded([this] { stop(); }));
    connect(m_library, &PreviewLibrary::positionChanged, this,
            [this](double seconds) { position.ReportedPosition = seconds; });
    connect(m_library, &PreviewLibrary::ended, this, guarded([this] { fileEnded(); }));
    connect(m_library, &PreviewLibrary::videoClicked, this, guarded([this] { togglePause(); }));
}

PreviewPlayer::~PreviewPlayer()
{
    // The library is closed directly rather than through stop, so no status, panel or display is
    // touched and no stateChanged is sent during destruction.
    m_playing = false;
    m_library->close();
}

void PreviewPlayer::setStatus(const QString& text)
{
    m_files.setStatus(m_previewFile, text);
}

void PreviewPlayer::play()
{
    const RowId file = m_hooks.selectedFile();
    if (file == NoRow)
        return;
    if (m_hooks.converting()) {
        m_hooks.refuse(RefusedWhileConverting);
        return;
    }
    // A paused preview is resumed, and because it is still playing the call ends there; a new file
    // starts only when nothing plays.
    if (m_paused)
        togglePause();
    if (m_playing)
        return;
    m_panel.show();
    m_playing = true;
    m_previewFile = file;
    position.LastPlayDelta = -1.0;
    // The main window ends the preview at the length to convert, not at the file's duration.
    m_endMs = m_files.file(file)->times.lengthMs();
    emit stateChanged();
    if (startPlayback(m_panel, m_files.file(file)->facts.SourcePath))
        setStatus(QStringLiteral("Play"));
}

bool PreviewPlayer::startPlayback(QWidget& panel, const QString& path, const PreviewPart& part)
{
    position.StartPending = true;
    position.ShownSecond = 0;
    position.ReportedPosition = 0.0;
    position.LastSeekTarget = 0.0;
    // Example: a part beginning at 90500 ms shows second 90 and sets the seek target to 90.0,
    // since the division is integral.
    if (part.beginMs > 0) {
        // The player counts from the file's start; the part's first position
        // is no offset of the file's, and nothing shows before the begin.
        position.StartPending = false;
        position.PlayStartOffset = 0;
        position.ShownSecond = int(part.beginMs / 1000);
        position.LastSeekTarget = double(part.beginMs / 1000);
    }
    // On failure, stop clears the playing state and hides the panel before the reason is reported,
    // and the position timer is never started.
    if (!m_library->play(panel, path, part)) {
        stop();
        reportError(m_library->errorText());
        return false;
    }
    m_positionTimer.start();
    return true;
}

void PreviewPlayer::fileEnded()
{
    // The file has played to its end, or could not be played at all: either
    // way the player must not stay marked as playing.
    if (m_playing)
        stop();
}

void PreviewPlayer::stop()
{
    // Taken before the flags are cleared, so stateChanged goes out only when a playing or paused
    // preview ends.
    const bool changed = m_playing || m_paused;
    if (m_playing) {
        m_playing = false;
        m_library->close();
    }
    m_paused = false;
    setStatus(QStringLiteral("Stop"));
    m_panel.hide();
    m_positionTimer.stop();
    m_stopSoon.stop();
    resetDisplay();
    if (changed)
        emit stateChanged();
}

void PreviewPlayer::resetDisplay()
{
    if (!m_display.seekBar)
        return; // the skin is bound at start-up
    m_display.seekBar->setPosition(0);
    m_display.seekBar->redraw();
    m_display.positionBar->show(0);
    m_display.cutterPositionBar->show(0);
    m_display.time->setText(NoTime);
}

void PreviewPlayer::togglePause()
{
    if (!m_playing)
        return;
    m_paused = !m_paused;
    m_library->togglePause();
    if (m_paused) {
        m_positionTimer.stop();
        setStatus(QStringLiteral("Pause"));
    } else {
        m_positionTimer.start();
        setStatus(QStringLiteral("Play"));
    }
    emit stateChanged();
}

void PreviewPlayer::previous()
{
    // The selection is cleared even when there is no earlier row; below row 1 there is nothing to
    // step back to.
    const int row = m_files.rowOf(m_previewFile);
    m_hooks.selectOnly(NoRow);
    if (row < 1)
        return;
    stop();
    m_hooks.selectOnly(m_files.idAt(row - 1));
    play();
}

void PreviewPlayer::next()
{
    const int row = m_files.rowOf(m_previewFile);
    m_hooks.selectOnly(NoRow);
    if (row < 0 || row >= m_files.count() - 1)
        return;
    stop();
    m_hooks.selectOnly(m_files.idAt(row + 1));
    play();
}

void PreviewPlayer::playInCutter(RowId file, QWidget& panel, const PreviewPart& part)
{
    panel.show();
    m_playing = true;
    m_previewFile = file;
    const ListedFile& listed = *m_files.file(file);
    // A part that runs to the end of a file of unknown length ends with the file.
    m_endMs = part.endMs > 0 ? part.endMs : listed.times.DurationMs > 0 ? listed.times.DurationMs
                                                                         : std::numeric_limits<qint64>::max();
    emit stateChanged();
    startPlayback(panel, listed.facts.SourcePath, part);
}

void PreviewPlayer::seek(int seconds)
{
    m_library->seek(seconds);
}

// The bars stand for the whole file, cut or not, as the position shows on them.
qint64 PreviewPlayer::fileLengthMs() const
{
    const ListedFile* file = m_files.file(m_previewFile);
    return file ? file->times.DurationMs : 0;
}

void PreviewPlayer::positionTick()
{
    const ListedFile* file = m_files.file(m_previewFile);
    if (!file)
        return;
    // An end close at hand is handled later through m_stopSoon, while a stalled position stops the
    // preview at once.
    const TickOutcome tick = PositionTimerTick(position, m_endMs, file->times.DurationMs);
    if (tick.endNear)
        m_stopSoon.start();
    if (tick.stalled) {
        m_positionTimer.stop();
        stop();
        return;
    }
    if (tick.show)
        showPosition(m_cutterOpen, position.ShownSecond, tick.barValue);
}

void PreviewPlayer::showPosition(bool cutter, int second, int barValue)
{
    SkinObject* time = cutter ? m_display.cutterTime : m_display.time;
    if (!time)
        return;
    time->setText(SecondsToTime(second));
    // During a drag only the time text follows playback; the bars stay where the user holds them.
    if (m_seekDragging)
        return;
    (cutter ? m_display.cutterSeekBar : m_display.seekBar)->setPosition(barValue);
    (cutter ? m_display.cutterPositionBar : m_display.positionBar)->show(barValue);
}

int PreviewPlayer::secondsAt(int barPosition) const
{
    // Bar positions run 0 to 10000 over the whole file: 5000 in a 120000 ms file gives 60 seconds,
    // and values above 10000 count as 10000.
    return int(std::lround(double(std::min(barPosition, 10000)) * double(fileLengthMs()) / 10000 / 1000));
}

void PreviewPlayer::barPressed()
{
    m_seekDragging = true;
    if (m_playing)
        m_positionTimer.stop();
}

void PreviewPlayer::barTracked(bool cutter, int barPosition)
{
    if (!m_seekDragging || m_files.count() == 0 || m_previewFile == NoRow)
        return;
    const int value = std::min(barPosition, 10000);
    const int seconds = secondsAt(value);
    (cutter ? m_display.cutterTime : m_display.time)->setText(SecondsToTime(seconds));
    (cutter ? m_display.cutterPositionBar : m_display.positionBar)->show(value);
    // While playing, each move of the drag seeks at once; otherwise only the display follows.
    if (m_playing)
        seek(seconds);
}

void PreviewPlayer::barReleased(bool cutter, int barPosition)
{
    if (m_playing && m_previewFile != NoRow) {
        // The container's start offset is added to the bar's seconds, and the target is stored as
        // LastSeekTarget for the next position ticks.
        const int target = secondsAt(barPosition) + position.PlayStartOffset;
        seek(target);
        position.LastSeekTarget = target;
        m_positionTimer.start();
        (cutter ? m_display.cutterPositionBar : m_display.positionBar)->show(barPosition);
    }
    m_seekDragging = false;
}
