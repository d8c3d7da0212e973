#pragma once

#include "platform/UiLanguage.h"
#include "shell/ProgramNames.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTemporaryDir>

#include <functional>

// A private home, configuration and data folder for one test, so that no test
// reads or writes the settings or logs of the person running it.
class TestSession {
public:
    TestSession();
    ~TestSession();

    QString home() const { return m_dir.path() + '/'; }
    QString configFolder() const { return home() + QStringLiteral("config/"); }
    QString dataFolder() const { return home() + QStringLiteral("data/"); }
    QString path(const QString& relative) const { return home() + relative; }

    // Writes a file below the session's home (folders created as needed).
    QString writeFile(const QString& relative, const QByteArray& content) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
    QByteArray m_oldData;
};

// The program folder the build assembled, under the given executable name.
ProgramLocation testProgram(const QString& exeFileName = QStringLiteral("VideoConverter"));

// Runs the event loop until the condition holds or the time runs out.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000);

// A program folder of the test's own: the built one, with some of its files
// replaced (or removed, for an empty content). Returns the folder with a
// trailing separator.
QString programFolderWith(const TestSession& session, const QHash<QString, QByteArray>& replacedFiles);

// Speaks another language for the lifetime of a test, then English again.
class UiLanguageScope {
public:
    explicit UiLanguageScope(UiLanguage language) { setUiLanguage(language); }
    ~UiLanguageScope() { setUiLanguage(UiLanguage::English); }
    UiLanguageScope(const UiLanguageScope&) = delete;
    UiLanguageScope& operator=(const UiLanguageScope&) = delete;
};
