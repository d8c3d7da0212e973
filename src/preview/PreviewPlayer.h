#pragma once

#include "preview/PositionTick.h"

#include <QObject>
#include <QTimer>

#include <functional>

class JobList;
class QTreeWidget;
class QWidget;
class PreviewLibrary;
class SkinBar;
class SkinObject;
struct AppState;

// The preview of the main window and of the cutter: plays a file of the list
// in a panel, shows its running time and position once a second, seeks when a
// seek bar is dragged, and ends by itself at the end of the file or when the
// position stops moving. The rows show "Play", "Pause" and "Stop".
class PreviewPlayer final : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> updateCommandStates;
        std::function<void(int message)> refuse;
        // Stops the preview a moment later, outside the handler that noticed
        // the end.
        std::function<void()> stopSoon;
        // Says why a file cannot be previewed at all.
        std::function<void(const QString& text)> reportError;
    };
    // The skin objects the preview drives, on the main window and the cutter.
    struct Display {
        SkinObject* play_time = nullptr;
        SkinObject* play_bar = nullptr;
        SkinBar* playBar = nullptr;
        SkinObject* cut_play_time = nullptr;
        SkinObject* cut_play_bar = nullptr;
        SkinBar* cutBar = nullptr;
    };

    PreviewPlayer(AppState& state, JobList& jobs, QTreeWidget& lv, QWidget& panel, Hooks hooks);
    ~PreviewPlayer() override;

    void setDisplay(const Display& display) { m_display = display; }

    void PlayPreview();
    void StopPreview();
    void PauseResume();
    void PreviousFile();
    void NextFile();

    // The cutter's playback of a row in its own panel, until the file ends
    // or the preview is stopped.
    void PlayInCutter(int row, QWidget& panel);
    void Seek(int seconds);
    void stopPositionTimer() { play_time.stop(); }

    // What the seek bars do; `cutter` names the cutter's bar.
    void barPressed();
    void barTracked(bool cutter, int position);
    void barReleased(bool cutter, int position);

    PositionState position;
    QTimer play_time;

private:
    void play_timeTimer();
    // Opens the player on the panel; false (the preview stopped, the reason
    // told) when there is none.
    bool startPlayback(QWidget& panel, const QString& path);
    void fileEnded();
    void setStatus(const QString& text);
    int secondsAt(int barPosition) const;
    void showPosition(bool cutter, int second, int barValue);

    AppState& m_state;
    JobList& m_jobs;
    QTreeWidget& m_lv;
    QWidget& m_panel;
    Hooks m_hooks;
    Display m_display;
    PreviewLibrary* m_library;
};
