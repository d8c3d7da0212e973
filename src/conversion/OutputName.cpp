#include "conversion/OutputName.h"

#include "encoder/PartialOutputName.h"
#include "platform/AppError.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// The most bytes a file name may have, and what the partial name adds to
// the final one.
constexpr qsizetype NameLimit = 255;
const qsizetype PartialNameExtra = qsizetype(::partialOutputPath(std::string("x")).size()) - 1;

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

qsizetype utf8Bytes(uint c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

// The text cut after its last whole character that keeps it within the bytes
// file names are counted in.
QString cutToBytes(const QString& text, qsizetype bytes)
{
    const QList<uint> characters = text.toUcs4();
    qsizetype used = 0;
    qsizetype kept = 0;
    for (; kept < characters.size(); ++kept) {
        used += utf8Bytes(characters[kept]);
        if (used > bytes)
            break;
    }
    if (kept == characters.size())
        return text;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), kept);
}

// A candidate name: the stem made fit for a file name, shortened so that the
// partial name still keeps within the limit, with what follows it.
QString candidateName(const QString& stem, const QString& suffix, const QString& extension)
{
    const QString ending = suffix + extension;
    const qsizetype room = NameLimit - PartialNameExtra - QFile::encodeName(ending).size();
    QString name = cutToBytes(captionAsFileName(stem), room);
    // A stem cut after a dot would meet the extension's dot in a "..".
    while (name.endsWith(QLatin1Char('.')) && ending.startsWith(QLatin1Char('.')))
        name.chop(1);
    return name + ending;
}

bool taken(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// Creates the file, empty, unless something of that name exists: true when
// this call made it. Throws AppError for any other failure.
bool createExclusively(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno == EEXIST)
        return false;
    throw AppError(QStringLiteral("Cannot create the file '%1': %2").arg(path, systemReason(errno)));
}

} // namespace

QString outputFolderPath(const QString& folderText)
{
    if (folderText.trimmed().isEmpty())
        throw AppError(
            QStringLiteral("No output folder is given. Please enter or choose the folder for the converted files."));
    QString folder = folderText;
    if (folder == QLatin1String("~"))
        folder = QDir::homePath();
    else if (folder.startsWith(QLatin1String("~/")))
        folder = QDir::homePath() + folder.mid(1);
    else if (QDir::isRelativePath(folder))
        folder = QDir::homePath() + QLatin1Char('/') + folder;
    folder = QDir::cleanPath(folder);
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString PrepareOutputFolder(const QString& folderText)
{
    const QString folder = outputFolderPath(folderText);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    if (error)
        throw AppError(QStringLiteral("The output folder '%1' cannot be made: %2")
                           .arg(folder, QString::fromStdString(error.message())));
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        throw AppError(QStringLiteral("Files cannot be written to the output folder '%1': %2")
                           .arg(folder, systemReason(errno)));
    return folder;
}

QString captionAsFileName(const QString& caption)
{
    QString name = caption;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QChar(u'\0'), QLatin1Char('_'));
    name.replace(QLatin1String(".."), QLatin1String("_"));
    return name;
}

QString ReserveOutputPath(const QString& folder, const QString& caption, const QString& extension)
{
    // The caption is already without the source's extension: a dot in it
    // belongs to the name ("trip.day1"), so every candidate keeps it whole.
    const QString name = captionAsFileName(caption);
    return ReserveOutputName(folder, name, name, extension);
}

QString FirstOutputPath(const QString& folder, const QString& caption, const QString& extension)
{
    return folder + candidateName(caption, {}, extension);
}

QString ReserveReplacingOutputPath(const QString& folder, const QString& caption, const QString& extension)
{
    const QString path = FirstOutputPath(folder, caption, extension);
    if (!createExclusively(partialOutputPath(path)))
        throw AppError(QStringLiteral("'%1' is being written by another conversion: its partial file '%2' exists "
                                      "(remove it if no conversion runs)")
                           .arg(path, partialOutputPath(path)));
    return path;
}

QString ReserveOutputName(const QString& folder, const QString& firstStem, const QString& numberedStem,
                          const QString& extension)
{
    for (int n = 0;; ++n) {
        const QString path = folder
                             + (n == 0 ? candidateName(firstStem, {}, extension)
                                       : candidateName(numberedStem, QLatin1Char('_') + QString::number(n), extension));
        if (taken(path) || !createExclusively(partialOutputPath(path)))
            continue;
        // A file may have taken the final name between the look and the
        // reservation.
        if (taken(path)) {
            QFile::remove(partialOutputPath(path));
            continue;
        }
        return path;
    }
}

QString partialOutputPath(const QString& finalPath)
{
    return QFile::decodeName(::partialOutputPath(QFile::encodeName(finalPath).toStdString()).c_str());
}
