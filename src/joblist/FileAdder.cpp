#include "joblist/FileAdder.h"

#include "joblist/MediaFileTypes.h"
#include "joblist/NameOrder.h"
#include "joblist/ProbedFile.h"
#include "platform/AppError.h"
#include "platform/Guarded.h"
#include "probe/ProbeRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isDenial(int error) { return error == EACCES || error == EPERM; }

// A folder is never a file to add, even one named like a film ("sub.avi").
bool isFolder(const QByteArray& systemPath)
{
    struct stat status {};
    return ::stat(systemPath.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Whether the system refuses this program the reading of a file or folder,
// or the way to it. A file or folder is opened, not judged by its modes, so
// that access lists and the rights of the user count as they do for the
// encoder; a pipe or a device is not, since opening one may wait, or act.
bool readDenied(const QString& path)
{
    const QByteArray systemPath = QFile::encodeName(path);
    struct stat status {};
    if (::stat(systemPath.constData(), &status) != 0)
        return isDenial(errno);
    if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
        return false;
    const int descriptor = ::open(systemPath.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return isDenial(errno);
    ::close(descriptor);
    return false;
}

// A file as the system knows it, whatever the way to it.
using FileIdentity = std::pair<dev_t, ino_t>;

std::optional<FileIdentity> identityOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

} // namespace

FileAdder::FileAdder(FileListModel& files, ProbeRunner& probe, QObject* parent)
    : QObject(parent), m_files(files), m_probe(probe)
{
}

FileAdder::Scan FileAdder::folderEntries(const QString& folder)
{
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    Scan scan;
    // Read by the system's own calls: Qt's listing leaves out names that are
    // not valid UTF-8, and such a file must be converted, not lost.
    const QByteArray systemFolder = QFile::encodeName(folder);
    DIR* folderStream = ::opendir(systemFolder.constData());
    if (!folderStream) {
        if (isDenial(errno))
            scan.entries.append({folder, QFileInfo(QDir::cleanPath(folder)).fileName(), {}});
        return scan;
    }
    const QByteArray systemPrefix = systemFolder.endsWith('/') ? systemFolder : systemFolder + '/';
    while (const dirent* entry = ::readdir(folderStream)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        const QByteArray systemPath = systemPrefix + entry->d_name;
        if (isFolder(systemPath))
            continue;
        // Only a name that text cannot hold needs its bytes.
        const bool carried = QFile::encodeName(name) == entry->d_name;
        if (folderScanAccepts(name))
            scan.entries.append({prefix + name, name, carried ? QByteArray() : systemPath});
        else
            scan.skipped.append(name);
    }
    ::closedir(folderStream);
    std::stable_sort(scan.entries.begin(), scan.entries.end(),
                     [](const Entry& a, const Entry& b) { return comesBefore(a.shownName, b.shownName); });
    std::sort(scan.skipped.begin(), scan.skipped.end(), comesBefore);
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
        entries.append({path, path.mid(path.lastIndexOf(QLatin1Char('/')) + 1), {}});
    return entries;
}

bool FileAdder::add(QList<Entry> entries)
{
    if (isAdding())
        return false;
    m_run = Run{std::move(entries)};
    m_summary = {};
    m_refusedFiles.clear();
    probeNext();
    return true;
}

void FileAdder::probeNext()
{
    while (m_run && !m_run->entries.isEmpty()) {
        emit probing(m_run->entries.first().shownName);
        if (!m_run)
            return; // a receiver stopped the add
        if (!reachFirst())
            continue;
        const QString path = m_run->entries.first().sourcePath;
        if (listed(path)) {
            m_run->entries.removeFirst();
            ++m_summary.alreadyListed;
            continue;
        }
        if (readDenied(path)) {
            refuseFirst(AddRefusal::permissionDenied());
            continue;
        }
        const QFileInfo source(path);
        if (!source.exists() || source.isFile()) {
            m_probe.probe(path, [this](const ProbeOutcome& outcome) { runGuarded([&] { probed(outcome); }); });
            return;
        }
        // A pipe or a device could keep the probe waiting for data for ever,
        // and a folder is no media either: no attempt would take it.
        refuseFirst(AddRefusal::notMedia());
    }
    // A report may have seen the add stopped already.
    if (m_run)
        end();
}

bool FileAdder::reachFirst()
{
    Entry& entry = m_run->entries.first();
    if (!entry.systemPath.isEmpty()) {
        entry.sourcePath = m_links.linkTo(std::exchange(entry.systemPath, {}), QFileInfo(entry.sourcePath).fileName());
        if (entry.sourcePath.isEmpty()) {
            refuseFirst(AddRefusal::nameNotCarried());
            return false;
        }
    }
    // A name given as text that was not valid UTF-8 reaches the program with
    // its bad bytes replaced: that name leads nowhere, and the probe could
    // only call the file unsupported.
    if (entry.sourcePath.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(entry.sourcePath)) {
        refuseFirst(AddRefusal::nameNotCarried());
        return false;
    }
    return true;
}

void FileAdder::refuseFirst(const AddRefusal& refusal)
{
    const Entry entry = m_run->entries.takeFirst();
    m_run->secondAttempt = false;
    m_refusedFiles.append({entry.shownName, refusal});
    emit refused(entry.shownName, refusal);
}

void FileAdder::probed(const ProbeOutcome& outcome)
{
    // An encoder that can describe no file would fail every file the same
    // way: that is said once, and the add ends.
    if (!outcome.encoderProblem.isEmpty()) {
        QStringList leftOut;
        for (const Entry& entry : std::as_const(m_run->entries))
            leftOut.append(entry.shownName);
        emit cannotAdd(outcome.encoderProblem, leftOut);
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
    if (!file) {
        refuseFirst(outcome.timedOut ? AddRefusal::timedOut(m_probe.deadlineMs()) : AddRefusal::notMedia());
    } else {
        m_run->entries.removeFirst();
        m_run->secondAttempt = false;
        const RowId id = m_files.append(file->caption, file->info, file->times);
        ++m_summary.added;
        emit added(id, entry.shownName);
    }
    // A receiver may have stopped the add.
    if (m_run)
        probeNext();
}

// The same file reached another way (a link, "..", a second slash) is the
// same file: it would be converted twice into names that differ by a number.
// Files are told apart by the system, not by their names, which a link made
// for a name that is not UTF-8 would blur.
bool FileAdder::listed(const QString& sourcePath) const
{
    const std::optional<FileIdentity> file = identityOf(sourcePath);
    if (!file)
        return false; // not there: the probe says why
    for (int row = 0; row < m_files.count(); ++row) {
        if (identityOf(m_files.file(m_files.idAt(row))->facts.SourcePath) == file)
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
