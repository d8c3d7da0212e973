#pragma once

#include "joblist/AddRefusal.h"
#include "joblist/FileListModel.h"
#include "joblist/NameLinks.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class ProbeRunner;
struct ProbeOutcome;

// Adds files to the list: each is probed in turn, on the event loop, and
// appended as a checked file once its probe makes sense of it. A file the
// list holds already is left out without a probe. A file that
// fails is tried once more (not after a probe that stalled) and then
// reported with the reason; one that may not be read is reported without a
// probe. No file number is held across a probe, so the list may change
// meanwhile.
class FileAdder final : public QObject {
    Q_OBJECT
public:
    // A file to add, and the name the hint line and a report show for it.
    struct Entry {
        QString sourcePath;
        QString shownName;
        // The path in the system's own bytes when the file's name is not
        // valid UTF-8: the text path, with the bad bytes replaced, leads
        // nowhere, and the file is reached through a link.
        QByteArray systemPath;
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
        int alreadyListed = 0; // left out: the same file is in the list
    };

    FileAdder(FileListModel& files, ProbeRunner& probe, QObject* parent = nullptr);

    // The entries of a folder that adding a folder takes: one level, every
    // entry but a folder whose name has one of the media types. A folder
    // that may not be read is an entry itself, which adding reports.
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
    // The running add's files left out, or the last one's, in order.
    const QList<RefusedFile>& refusedFiles() const { return m_refusedFiles; }

signals:
    void probing(const QString& shownName);
    void added(RowId file, const QString& shownName);
    // The file is left out, for that reason. The add goes on when the
    // receiver returns.
    void refused(const QString& shownName, const AddRefusal& refusal);
    // The encoder can describe no file: it cannot run, or it misses a program
    // it needs. That is said once, with what to do, and the add ends;
    // `leftOut` names the files of the add that were not added, the one
    // being probed first.
    void cannotAdd(const QString& why, const QStringList& leftOut);
    void finished();

private:
    struct Run {
        QList<Entry> entries; // the first one is being probed
        bool secondAttempt = false;
    };

    void probeNext();
    // Makes the first entry's path one that leads to its file; false, having
    // reported the file, when there is none.
    bool reachFirst();
    void refuseFirst(const AddRefusal& refusal);
    void probed(const ProbeOutcome& outcome);
    void end();
    bool listed(const QString& sourcePath) const;

    FileListModel& m_files;
    ProbeRunner& m_probe;
    std::optional<Run> m_run;
    Summary m_summary;
    QList<RefusedFile> m_refusedFiles;
    NameLinks m_links;
};
