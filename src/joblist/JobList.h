#pragma once

#include "joblist/FileRecords.h"
#include "probe/ProbeRunner.h"

#include <QObject>

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct AppState;
struct JobSettings;
struct ProbedFile;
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
// Adding queues the chosen files and returns; they are probed one after the
// other on the event loop, so the window repaints and every other command
// stays usable meanwhile. Only one add runs at a time; a second one asked for
// meanwhile is ignored. The add holds no row number across a probe - it
// appends a file's row only once its probe is over - so removing, clearing
// and renaming rows during an add are safe and allowed.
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

    void addFiles();
    void addFolder(Tfm_dir& chooser);
    // The add behind Add files, for files already chosen: each file in turn
    // is probed and its checked row appended; a file that fails is tried
    // once more and then reported. Returns at once; ignored while an add
    // runs.
    void addChosenFiles(const QStringList& sourcePaths);
    // Ends an add at once, the file being probed included. For closing the
    // window.
    void stopAdding();
    bool isAdding() const { return m_add.has_value(); }
    // How long the probe of one file may take before the file is given up.
    void setProbeDeadline(int milliseconds) { m_probe.setDeadline(milliseconds); }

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
    // A file waiting to be added, and the name the hint line and the report
    // show for it.
    struct AddEntry {
        QString sourcePath;
        QString shownName;
    };
    // The add that runs: the files still to go, the first one being probed.
    struct AddRun {
        QList<AddEntry> entries;
        bool secondAttempt = false;
        bool fromFileDialog = false; // it ends with the list click
    };

    void refuse(int message) const;
    bool refusedWhileBusy() const;
    void startAdd(QList<AddEntry> entries, bool fromFileDialog);
    void probeNextEntry();
    void entryProbed(const ProbeOutcome& outcome);
    void reportNotSupported(const AddEntry& entry) const;
    void endAdd();
    void afterAdding(bool listClick);
    void appendRow(const ProbedFile& file);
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
    std::optional<AddRun> m_add;
};
