#include "preview/PreviewPlayer.h"

#include "joblist/JobList.h"
#include "preview/PreviewLibrary.h"
#include "probe/TimeText.h"
#include "shell/AppState.h"
#include "shell/Language.h"
#include "skin/SkinObject.h"

#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
constexpr int StatusColumn = 4;
} // namespace

PreviewPlayer::PreviewPlayer(AppState& state, JobList& jobs, QTreeWidget& lv, QWidget& panel, Hooks hooks)
    : m_state(state), m_jobs(jobs), m_lv(lv), m_panel(panel), m_hooks(std::move(hooks)),
      m_library(new PreviewLibrary(this))
{
    play_time.setInterval(1000);
    connect(&play_time, &QTimer::timeout, this, &PreviewPlayer::play_timeTimer);
    connect(m_library, &PreviewLibrary::positionChanged, this,
            [this](double seconds) { position.ReportedPosition = seconds; });
    connect(m_library, &PreviewLibrary::ended, this, &PreviewPlayer::fileEnded);
    connect(m_library, &PreviewLibrary::videoClicked, this, &PreviewPlayer::PauseResume);
}

PreviewPlayer::~PreviewPlayer()
{
    m_state.Playing = false;
    m_library->close();
}

void PreviewPlayer::setStatus(const QString& text)
{
    if (QTreeWidgetItem* item = m_lv.topLevelItem(m_jobs.PreviewItem))
        item->setText(StatusColumn, text);
}

void PreviewPlayer::PlayPreview()
{
    const int row = m_jobs.selectedRow();
    if (row < 0)
        return;
    if (m_state.Converting) {
        m_hooks.refuse(Messages::Refused_Converting);
        return;
    }
    if (m_state.Paused)
        PauseResume();
    if (m_state.Playing)
        return;
    m_panel.show();
    m_state.Playing = true;
    m_hooks.updateCommandStates();
    position.LastPlayDelta = -1.0;
    m_jobs.PreviewItem = m_jobs.CurrentIndex = row;
    if (startPlayback(m_panel, m_jobs.FileInfos[size_t(row)].SourcePath))
        setStatus(QStringLiteral("Play"));
}

bool PreviewPlayer::startPlayback(QWidget& panel, const QString& path)
{
    position.StartPending = true;
    position.ShownSecond = 0;
    position.ReportedPosition = 0.0;
    position.LastSeekTarget = 0.0;
    if (!m_library->play(panel, path)) {
        StopPreview();
        m_hooks.reportError(m_library->errorText());
        return false;
    }
    play_time.start();
    return true;
}

void PreviewPlayer::fileEnded()
{
    // The file has played to its end, or could not be played at all: either
    // way the player must not stay marked as playing.
    if (m_state.Playing)
        StopPreview();
}

void PreviewPlayer::StopPreview()
{
    if (m_state.Playing) {
        m_state.Playing = false;
        m_library->close();
    }
    m_state.Paused = false;
    if (m_jobs.PreviewItem >= 0 && m_jobs.PreviewItem < m_lv.topLevelItemCount())
        setStatus(QStringLiteral("Stop"));
    m_panel.hide();
    play_time.stop();
    if (m_display.play_bar) {
        m_display.play_bar->setPosition(0);
        m_display.play_bar->redraw();
        m_display.playBar->show(0);
        m_display.cutBar->show(0);
        m_display.play_time->setText(QStringLiteral("00:00:00"));
    }
    m_hooks.updateCommandStates();
}

void PreviewPlayer::PauseResume()
{
    if (!m_state.Playing)
        return;
    m_state.Paused = !m_state.Paused;
    m_library->togglePause();
    if (m_state.Paused) {
        play_time.stop();
        setStatus(QStringLiteral("Pause"));
    } else {
        play_time.start();
        setStatus(QStringLiteral("Play"));
    }
    m_hooks.updateCommandStates();
}

void PreviewPlayer::PreviousFile()
{
    m_lv.clearSelection();
    if (m_jobs.PreviewItem < 1)
        return;
    StopPreview();
    m_jobs.PreviewItem -= 1;
    m_lv.topLevelItem(m_jobs.PreviewItem)->setSelected(true);
    m_jobs.lvClick();
    PlayPreview();
}

void PreviewPlayer::NextFile()
{
    m_lv.clearSelection();
    if (m_jobs.PreviewItem >= m_lv.topLevelItemCount() - 1)
        return;
    StopPreview();
    m_jobs.PreviewItem += 1;
    m_lv.topLevelItem(m_jobs.PreviewItem)->setSelected(true);
    m_jobs.lvClick();
    PlayPreview();
}

void PreviewPlayer::PlayInCutter(int row, QWidget& panel)
{
    panel.show();
    m_state.Playing = true;
    m_jobs.PreviewItem = row;
    m_hooks.updateCommandStates();
    startPlayback(panel, m_jobs.FileInfos[size_t(row)].SourcePath);
}

void PreviewPlayer::Seek(int seconds)
{
    m_library->seek(seconds);
}

void PreviewPlayer::play_timeTimer()
{
    const int row = m_jobs.PreviewItem;
    if (row < 0 || size_t(row) >= m_jobs.FileInfos.size())
        return;
    const TickOutcome tick = PositionTimerTick(position, TimeToSeconds(m_jobs.FileInfos[size_t(row)].Duration),
                                               m_jobs.FileTimes[size_t(row)].Duration);
    if (tick.endNear)
        m_hooks.stopSoon();
    if (tick.stalled) {
        play_time.stop();
        StopPreview();
        return;
    }
    if (tick.show)
        showPosition(m_state.CutterOpen, position.ShownSecond, tick.barValue);
}

void PreviewPlayer::showPosition(bool cutter, int second, int barValue)
{
    SkinObject* time = cutter ? m_display.cut_play_time : m_display.play_time;
    if (!time)
        return;
    time->setText(SecondsToTime(second));
    if (m_state.SeekDragging)
        return;
    (cutter ? m_display.cut_play_bar : m_display.play_bar)->setPosition(barValue);
    (cutter ? m_display.cutBar : m_display.playBar)->show(barValue);
}

int PreviewPlayer::secondsAt(int barPosition) const
{
    const int row = m_jobs.PreviewItem;
    const int length = TimeToSeconds(m_jobs.FileInfos[size_t(row)].Duration);
    return int(std::lround(double(std::min(barPosition, 10000)) * length / 10000));
}

void PreviewPlayer::barPressed()
{
    if (m_state.Playing)
        play_time.stop();
}

void PreviewPlayer::barTracked(bool cutter, int barPosition)
{
    if (!m_state.SeekDragging || m_lv.topLevelItemCount() == 0 || m_jobs.PreviewItem < 0)
        return;
    const int value = std::min(barPosition, 10000);
    const int seconds = secondsAt(value);
    (cutter ? m_display.cut_play_time : m_display.play_time)->setText(SecondsToTime(seconds));
    (cutter ? m_display.cutBar : m_display.playBar)->show(value);
    if (m_state.Playing)
        Seek(seconds);
}

void PreviewPlayer::barReleased(bool cutter, int barPosition)
{
    if (m_state.Playing && m_jobs.PreviewItem >= 0) {
        const int target = secondsAt(barPosition) + position.PlayStartOffset;
        Seek(target);
        position.LastSeekTarget = target;
        play_time.start();
        (cutter ? m_display.cutBar : m_display.playBar)->show(barPosition);
    }
    m_state.SeekDragging = false;
}
