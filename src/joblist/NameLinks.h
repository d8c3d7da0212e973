#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// Text paths to files whose names are not valid UTF-8. The program carries
// every path as text, which cannot hold such a name: each of these files is
// reached through a symbolic link of a text name in a private folder, which
// goes with this object.
class NameLinks {
public:
    NameLinks() = default;
    ~NameLinks();
    NameLinks(const NameLinks&) = delete;
    NameLinks& operator=(const NameLinks&) = delete;

    // A path that leads to the file at `systemPath` (in the system's own
    // bytes) and whose last part is `name`, so that the file keeps its name
    // as far as text can show it; empty when no link can be made.
    QString linkTo(const QByteArray& systemPath, const QString& name);

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    int m_links = 0;
};
