#include "joblist/FileAdder.h"

#include "joblist/MediaFileTypes.h"
#include "joblist/NameOrder.h"
#include "joblist/ProbedFile.h"
#include "platform/AppError.h"
#include "platform/Guarded.h"
#include "probe/ProbeRunner.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <dirent.h>

namespace {
const QString NameNotCarried = QStringLiteral(
    "%1 cannot be added: its name is not valid UTF-8, and the program cannot pass such a name on. Rename the file "
    "to add it.");
} // namespace

FileAdder::FileAdder(FileListModel& files, ProbeRunner& probe, QObject* parent)
    : QObject(parent), m_files(files), m_probe(probe)
{
}

FileAdder::Scan FileAdder::folderEntries(const QString& folder)
{
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    QStringList taken;
    Scan scan;
    // Read by the system's own calls: Qt's listing leaves out names that are
    // not valid UTF-8, and such a file must be reported, not lost.
    DIR* folderStream = ::opendir(QFile::encodeName(folder).constData());
    if (!folderStream)
        return scan;
    while (const dirent* entry = ::readdir(folderStream)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        if (folderScanAccepts(name))
            taken.append(name);
        else if (!QFileInfo(prefix + name).isDir())
            scan.skipped.append(name);
    }
    ::closedir(folderStream);
    std::sort(taken.begin(), taken.end(), comesBefore);
    std::sort(scan.skipped.begin(), scan.skipped.end(), comesBefore);
    for (const QString& name : std::as_const(taken))
        scan.entries.append({prefix + name, name});
    return scan;
}

FileAdder::Scan FileAdder::droppedEntries(const QStringList& paths)
{
    Scan dropped;
    for (const QString& path : paths) {
        if (QFileInfo(path).isDir()) {
            const Scan folder = folderEntries(path);
            dropped.entries += folder.entries;
            dropped.skipped += folder.skipped;
        } else {
            dropped.entries += fileEntries({path});
        }
    }
    return dropped;
}

QList<FileAdder::Entry> FileAdder::fileEntries(const QStringList& sourcePaths)
{
    QList<Entry> entries;
    for (const QString& path : sourcePaths)
        entries.append({path, path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)});
    return entries;
}

bool FileAdder::add(QList<Entry> entries)
{
    if (isAdding())
        return false;
    m_run = Run{std::move(entries)};
    m_summary = {};
    probeNext();
    return true;
}

void FileAdder::probeNext()
{
    while (m_run && !m_run->entries.isEmpty()) {
        const Entry entry = m_run->entries.first();
        emit probing(entry.shownName);
        if (!m_run)
            return; // a receiver stopped the add
        const QFileInfo source(entry.sourcePath);
        // A name that is not valid UTF-8 reaches the program with its bad
        // bytes replaced: that name leads nowhere, and the probe could only
        // call the file unsupported.
        if (!source.exists() && entry.sourcePath.contains(QChar::ReplacementCharacter)) {
            m_run->entries.removeFirst();
            emit cannotAdd(NameNotCarried.arg(entry.shownName));
            continue;
        }
        if (!source.exists() || source.isFile()) {
            m_probe.probe(entry.sourcePath,
                          [this](const ProbeOutcome& outcome) { runGuarded([&] { probed(outcome); }); });
            return;
        }
        // A pipe or a device could keep the probe waiting for data for ever,
        // and a folder is no media either: no attempt would take it.
        m_run->entries.removeFirst();
        emit notSupported(entry.shownName);
    }
    // A report may have seen the add stopped already.
    if (m_run)
        end();
}

void FileAdder::probed(const ProbeOutcome& outcome)
{
    // An encoder that can describe no file would fail every file the same
    // way: that is said once, and the add ends.
    if (!outcome.encoderProblem.isEmpty()) {
        emit cannotAdd(outcome.encoderProblem);
        if (m_run)
            end();
        return;
    }
    const Entry entry = m_run->entries.first();
    std::optional<ProbedFile> file;
    if (!outcome.timedOut) {
        try {
            file = probedFile(entry.sourcePath, outcome.results);
        } catch (const AppError&) {
        }
    }
    if (!file && !outcome.timedOut && !m_run->secondAttempt) {
        m_run->secondAttempt = true;
        probeNext();
        return;
    }
    m_run->entries.removeFirst();
    m_run->secondAttempt = false;
    if (file) {
        if (listed(entry.sourcePath))
            ++m_summary.alreadyListed;
        m_files.append(file->caption, file->info, file->times);
        ++m_summary.added;
    } else
        emit notSupported(entry.shownName);
    probeNext();
}

bool FileAdder::listed(const QString& sourcePath) const
{
    for (int row = 0; row < m_files.count(); ++row) {
        if (m_files.file(m_files.idAt(row))->facts.SourcePath == sourcePath)
            return true;
    }
    return false;
}

void FileAdder::stop()
{
    if (!m_run)
        return;
    m_probe.cancel();
    end();
}

void FileAdder::end()
{
    m_run.reset();
    emit finished();
}
