/*
 * Makes each link in its own numbered subfolder of one temporary folder, created on first use and
 * kept for the object's life; any failure gives an empty path.
 */
#include "joblist/NameLinks.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

NameLinks::~NameLinks() = default;

QString NameLinks::linkTo(const QByteArray& systemPath, const QString& name)
{
    if (!m_folder) {
        m_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/VideoConverter-names-XXXXXX"));
        if (!m_folder->isValid()) {
            m_folder.reset();
            return {};
        }
    }
    // A folder each, since names that differ only in their bad bytes read
    // alike.
    const QString folder = m_folder->filePath(QString::number(++m_links));
    if (!QDir().mkdir(folder))
        return {};
    // Relative paths are made absolute, since a symlink resolves a relative target from its own
    // folder.
    const QByteArray target =
        systemPath.startsWith('/') ? systemPath : QFile::encodeName(QDir::currentPath()) + '/' + systemPath;
    const QString link = folder + QLatin1Char('/') + name;
    if (::symlink(target.constData(), QFile::encodeName(link).constData()) != 0)
        return {};
    return link;
}
