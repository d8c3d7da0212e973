#pragma once

#include "joblist/FileListModel.h"
#include "preview/PositionTick.h"
#include "preview/PreviewLibrary.h"

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;
class SkinBar;
class SkinObject;

// The preview of the main window and of the cutter: plays a file of the list
// in a panel, shows its running time and position once a second, seeks when a
// seek bar is dragged, and ends by itself at the end of the file or when the
// position stops moving. The files show "Play", "Pause" and "Stop".
//
// It owns the play state, the previewed file and the seek bars' dragging;
// others ask it, and learn of changes through stateChanged().
class PreviewPlayer final : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // The file selected in the main window's list, NoRow for none.
        std::function<RowId()> selectedFile;
        // Selects this file alone in the list (none for NoRow) as a click
        // would, so its length shows and it becomes the previewed file.
        std::function<void(RowId)> selectOnly;
        std::function<bool()> converting;
        // A warning box with a message of the language file.
        std::function<void(int message)> refuse;
    };
    // The skin objects the preview drives, on the main window and the cutter.
    struct Display {
        SkinObject* time = nullptr;       // "play_time"
        SkinObject* seekBar = nullptr;    // "play_bar"
        SkinBar* positionBar = nullptr;   // "playpos"
        SkinObject* cutterTime = nullptr; // "cut_play_time"
        SkinObject* cutterSeekBar = nullptr; // "cut_play_bar"
        SkinBar* cutterPositionBar = nullptr; // "cutplaypos"
    };

    PreviewPlayer(FileListModel& files, QWidget& panel, Hooks hooks, QObject* parent = nullptr);
    ~PreviewPlayer() override;

    void setDisplay(const Display& display) { m_display = display; }

    bool isPlaying() const { return m_playing; }
    bool isPaused() const { return m_paused; }
    // The file shown in the preview and the cutter; NoRow for none.
    RowId previewFile() const { return m_previewFile; }
    void setPreviewFile(RowId file) { m_previewFile = file; }
    // While the cutter is open, the position shows on its objects.
    void setCutterOpen(bool open) { m_cutterOpen = open; }
    bool isCutterOpen() const { return m_cutterOpen; }
    bool isSeekDragging() const { return m_seekDragging; }
    // The position of the frame on screen, exact where the shown time is
    // the nearest second of the last tick; meaningful while a file is open.
    qint64 positionMs() const { return PositionMilliseconds(position); }

    void play();
    void stop();
    void togglePause();
    void previous();
    void next();
    // The cutter's playback of a file's part in its own panel, from the
    // part's begin until its end or until the preview is stopped; the times
    // shown are the file's.
    void playInCutter(RowId file, QWidget& panel, const PreviewPart& part);
    void seek(int seconds);
    void stopPositionTimer() { m_positionTimer.stop(); }
    const QTimer& positionTimer() const { return m_positionTimer; }

    // What the seek bars do; `cutter` names the cutter's bar.
    void barPressed();
    void barTracked(bool cutter, int position);
    void barReleased(bool cutter, int position);
    // A release anywhere else ends a drag as well.
    void dragEnded() { m_seekDragging = false; }

    // What the once-a-second timer works with; open for tests.
    PositionState position;

signals:
    // Playing or paused changed.
    void stateChanged();

private:
    void positionTick();
    // Opens the player on the panel; false (the preview stopped, the reason
    // told) when there is none.
    bool startPlayback(QWidget& panel, const QString& path, const PreviewPart& part = {});
    void fileEnded();
    void setStatus(const QString& text);
    qint64 fileLengthMs() const;
    int secondsAt(int barPosition) const;
    void showPosition(bool cutter, int second, int barValue);
    void resetDisplay();

    FileListModel& m_files;
    QWidget& m_panel;
    Hooks m_hooks;
    Display m_display;
    PreviewLibrary* m_library;
    bool m_playing = false;
    bool m_paused = false;
    bool m_seekDragging = false;
    bool m_cutterOpen = false;
    RowId m_previewFile = NoRow;
    // Where the position timer ends the playback, in milliseconds of the
    // shown time: the length to convert in the main window, the part's end
    // in the cutter.
    qint64 m_endMs = 0;
    QTimer m_positionTimer; // play_time
    // Stops the preview a moment after the end of the file was noticed,
    // outside the handler that noticed it (the classic Timer1).
    QTimer m_stopSoon;
};
