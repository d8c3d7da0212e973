#pragma once

#include "joblist/FileRecords.h"
#include "probe/ProbeRunner.h"

#include <QObject>

#include <functional>
#include <vector>

struct AppState;
struct JobSettings;
class ProfileSelection;
class Messages;
class QLineEdit;
class QTreeWidget;
class Tfm_dir;
class Tfm_info;

// The job list: the main window's list `lv`, one checked row per source file,
// and the facts and times kept beside the rows. It adds probed files (one by
// one through the file dialog, or a folder's worth), removes, clears, checks
// and renames rows, and keeps the "Output Size" and "Status" columns.
//
// Adding probes each file on the GUI thread while events go on being
// processed, so the window repaints and every other command stays usable
// meanwhile. Only one add runs at a time; a second one asked for meanwhile is
// ignored. The add holds no row number across a probe - it appends its row
// only once the probe is over - so removing, clearing and renaming rows
// during an add are safe and allowed.
class JobList final : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> updateCommandStates;
        // The conversion's progress display, 0 to 10000.
        std::function<void(int progress)> showProgress;
        std::function<void(const QString& text)> showHint;
        // The duration of the selected file, on the skin's "alltime".
        std::function<void(const QString& duration)> showSelectedDuration;
    };

    JobList(QTreeWidget& lv, AppState& state, const Messages& messages, const ProfileSelection& profiles,
            Hooks hooks);
    ~JobList() override;
    Q_DISABLE_COPY_MOVE(JobList)

    // Probes the file and appends its checked row. Throws AppError, with no
    // row added, when the file is no media the program can convert; only
    // regular files are probed.
    void addFile(const QString& sourcePath);

    void addFiles();
    void addFolder(Tfm_dir& chooser);
    // Lets an add of several files end after the file being probed; the
    // files after it are left out. For closing the window.
    void stopAdding() { m_stopRequested = true; }
    bool isAdding() const { return m_adding; }

    void removeSelected();
    void clearList();
    void checkAllRows(bool checked);
    void renameSelected();
    void showProperties(Tfm_info& dialog);
    void lvClick();
    void lvMouseMove();

    // The progress of the running job, in hundredths of a percent: the
    // progress display, and the "Status" of row CurrentIndex.
    void SetProgressText(int progress);
    // The "Output Size" of every row for the selected profile and settings.
    void RefreshOutputSizes();

    // The first selected row in list order; -1 when none is.
    int selectedRow() const;
    int rowCount() const;

    // Element i belongs to row i. Both are at least as long as the list;
    // elements past the last row are stale.
    std::vector<Toriginalinfo> FileInfos;
    std::vector<TFileTimes> FileTimes;
    // The row the bitrate, size and command-line rules work on: the row last
    // added, or the row the batch converts.
    int CurrentIndex = 0;
    // The row shown in the preview and the cutter; -1 for none.
    int PreviewItem = -1;
    // The row being renamed in place.
    int RenameItem = -1;
    QLineEdit* edt_tit = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class AddRun;

    void refuse(int message) const;
    bool refusedWhileBusy() const;
    bool addingStopped() const;
    void addReporting(const QString& sourcePath, const QString& shownName);
    void selectFirstRowIfNone();
    void removeRow(int row);
    QString outputSizeText(const Toriginalinfo& info) const;
    JobSettings jobSettings() const;
    void edt_titExit();

    QTreeWidget& m_lv;
    AppState& m_state;
    const Messages& m_messages;
    const ProfileSelection& m_profiles;
    Hooks m_hooks;
    ProbeRunner m_probe;
    bool m_adding = false;
    bool m_stopRequested = false;
};
