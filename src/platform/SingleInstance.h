#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;

// One window per user and program name: the first start listens on a local
// socket named after the settings file it owns, and every later start hands
// its files to it and ends, so that only one window ever writes those
// settings.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    enum class Start {
        First,      // no window runs: this start listens and shows its own
        HandedOver, // the running window took the files
        NoAnswer,   // a window runs but did not take the files
    };

    // `settingsFile` names the instance: the same user's same program name
    // reads the same file.
    explicit SingleInstance(const QString& settingsFile, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Becomes the first instance, or hands the files to the running one. A
    // socket left behind by a first instance that crashed is taken over.
    Start claim(const QStringList& files);

    // Where the socket lies: in the user's runtime folder, named after the
    // settings file.
    static QString socketPath(const QString& settingsFile);

signals:
    // Files a later start handed over (possibly none: it was started bare).
    void filesHandedOver(const QStringList& files);

private:
    void takeConnection();

    const QString m_socketPath;
    std::unique_ptr<QLocalServer> m_server;
};
