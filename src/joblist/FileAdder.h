#pragma once

#include "joblist/FileListModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class ProbeRunner;
struct ProbeOutcome;

// Adds files to the list: each is probed in turn, on the event loop, and
// appended as a checked file once its probe makes sense of it. A file that
// fails is tried once more (not after a probe that stalled) and then
// reported. No file number is held across a probe, so the list may change
// meanwhile.
class FileAdder final : public QObject {
    Q_OBJECT
public:
    // A file to add, and the name the hint line and a report show for it.
    struct Entry {
        QString sourcePath;
        QString shownName;
    };
    // What a scan takes, in name order, and the names of the files it leaves
    // because their type is not one it takes.
    struct Scan {
        QList<Entry> entries;
        QStringList skipped;
    };
    // How the last add went.
    struct Summary {
        int added = 0;
        int alreadyListed = 0; // added, though a file of the same path was listed
    };

    FileAdder(FileListModel& files, ProbeRunner& probe, QObject* parent = nullptr);

    // The entries of a folder that adding a folder takes: one level, every
    // kind of entry whose name has one of the scanned video types.
    static Scan folderEntries(const QString& folder);
    static QList<Entry> fileEntries(const QStringList& sourcePaths);
    // Dropped paths: a file as adding files takes it, a folder as adding a
    // folder scans it, in the order given.
    static Scan droppedEntries(const QStringList& paths);

    // Starts adding and returns; false, doing nothing, while an add runs.
    bool add(QList<Entry> entries);
    // Ends the add at once, the file being probed included.
    void stop();
    bool isAdding() const { return m_run.has_value(); }
    // The running add's, or the last one's.
    const Summary& summary() const { return m_summary; }

signals:
    void probing(const QString& shownName);
    // The file cannot be converted. The add goes on when the receiver
    // returns.
    void notSupported(const QString& shownName);
    // A file, or every file, cannot be added for a reason the user can act
    // on; the text says what and how. A file whose name cannot be passed on
    // is left out and the add goes on; an encoder that cannot run, or that
    // misses a program it needs, ends the add, so it is said once.
    void cannotAdd(const QString& why);
    void finished();

private:
    struct Run {
        QList<Entry> entries; // the first one is being probed
        bool secondAttempt = false;
    };

    void probeNext();
    void probed(const ProbeOutcome& outcome);
    void end();
    bool listed(const QString& sourcePath) const;

    FileListModel& m_files;
    ProbeRunner& m_probe;
    std::optional<Run> m_run;
    Summary m_summary;
};
