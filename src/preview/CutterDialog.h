#pragma once

#include "joblist/FileListModel.h"
#include "preview/PreviewLibrary.h"

#include <QDialog>
#include <QHash>

#include <functional>

class PreviewPlayer;
class QTreeWidget;
class SkinObject;

// The cutter (the classic `Tfm_dvdcutter`): one begin and end time per file
// of the list, marked while the file plays. The skin draws the whole window,
// its title and its close object included. When it closes, every file's
// length becomes the length of its part.
class CutterDialog final : public QDialog {
    Q_OBJECT
public:
    struct Hooks {
        std::function<bool()> converting;
        std::function<void(int message)> refuse;
    };
    // The skin objects of the cutter, bound at start-up.
    struct Display {
        SkinObject* beginTime = nullptr; // "cut_begin_time"
        SkinObject* endTime = nullptr;   // "cut_end_time"
        SkinObject* time = nullptr;      // "cut_play_time"
        SkinObject* seekBar = nullptr;   // "cut_play_bar"
        SkinObject* track = nullptr;     // "cuttrack": the whole file
        SkinObject* beginMark = nullptr; // "cut_begin_mark"
        SkinObject* endMark = nullptr;   // "cut_end_mark"
    };

    CutterDialog(FileListModel& files, PreviewPlayer& player, Hooks hooks, QWidget* parent);

    void setDisplay(const Display& display) { m_display = display; }
    const Display& display() const { return m_display; }

    // The cutter's commands, as its skin objects ask for them.
    void play();
    void markBegin();
    void markEnd();
    void stepBack();    // "hou": 30 seconds back
    void stepForward(); // "qian": 30 seconds forward

    QTreeWidget* list;    // lv
    QWidget* videoPanel;  // pl_play

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Part { // milliseconds
        qint64 begin = 0;
        qint64 end = 0;
    };

    void listClicked();
    void mark(bool begin);
    // The marks of the file's part on the track.
    void showMarks(RowId file);
    PreviewPart partOf(RowId file) const;
    RowId fileAt(int row) const;
    int selectedRow() const;
    int shownSeconds() const;

    FileListModel& m_files;
    PreviewPlayer& m_player;
    Hooks m_hooks;
    Display m_display;
    // The parts marked so far, applied to the files when the cutter closes.
    QHash<RowId, Part> m_parts;
};
