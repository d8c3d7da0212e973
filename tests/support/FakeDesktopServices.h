#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "support/TestEnvironment.h"

#include <fcntl.h>
#include <unistd.h>

// The desktop's services as a test plays them: a session bus of the test's
// own, and on it a notification daemon, logind and a launcher that record
// what the program asks of them.

// A session bus of the test's own, so that nothing reaches the desktop of
// the person running the tests.
class PrivateBus {
public:
    PrivateBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (m_daemon.waitForStarted() && waitUntil([this] { return m_daemon.canReadLine(); }))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    QString address() const { return m_address; }

    // A connection of its own under the given name.
    QDBusConnection connect(const QString& name) const { return QDBusConnection::connectToBus(m_address, name); }

private:
    QProcess m_daemon;
    QString m_address;
};

struct Notification {
    QString app, summary, body;
    int expires = -1;
};

class FakeNotifications final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QList<Notification> received;

public slots:
    uint Notify(const QString& app, uint, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap&, int expires)
    {
        received.append({app, summary, body, expires});
        return static_cast<uint>(received.size());
    }
};

// logind's inhibitor: the write end of a pipe, so the test sees it closed
// as soon as no copy of it is left open.
class FakeLogind final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    explicit FakeLogind(QDBusConnection bus) : m_bus(std::move(bus))
    {
        int ends[2];
        if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
            m_readEnd = ends[0];
            m_writeEnd = ends[1];
        }
    }
    ~FakeLogind() override
    {
        ::close(m_readEnd);
        if (m_writeEnd >= 0)
            ::close(m_writeEnd);
    }
    FakeLogind(const FakeLogind&) = delete;
    FakeLogind& operator=(const FakeLogind&) = delete;

    QStringList asked; // "what" of each call
    bool answerLater = false;

    // Answers the held call, giving its inhibitor away.
    void answer()
    {
        QDBusMessage reply = m_held.createReply(QVariant::fromValue(QDBusUnixFileDescriptor(m_writeEnd)));
        m_bus.send(reply);
        ::close(m_writeEnd);
        m_writeEnd = -1;
    }

    // Every copy of the inhibitor handed out has been closed.
    bool inhibitorReleased() const
    {
        char byte;
        return m_writeEnd < 0 && ::read(m_readEnd, &byte, 1) == 0;
    }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString&, const QString&, const QString& mode,
                                    const QDBusMessage& call)
    {
        asked.append(what + '/' + mode);
        m_held = call;
        m_held.setDelayedReply(true);
        if (!answerLater)
            QMetaObject::invokeMethod(this, [this] { answer(); }, Qt::QueuedConnection);
        return {};
    }

private:
    QDBusConnection m_bus;
    QDBusMessage m_held;
    int m_readEnd = -1;
    int m_writeEnd = -1;
};

struct LauncherUpdate {
    QString app;
    double progress = -1;
    bool visible = false;
};

class LauncherWatch final : public QObject {
    Q_OBJECT
public:
    QList<LauncherUpdate> updates;

public slots:
    void Update(const QString& app, const QVariantMap& properties)
    {
        updates.append({app, properties.value(QStringLiteral("progress")).toDouble(),
                         properties.value(QStringLiteral("progress-visible")).toBool()});
    }
};

// The three services on a connection of their own; check ready() first.
class FakeDesktopServices {
public:
    explicit FakeDesktopServices(const PrivateBus& bus);
    ~FakeDesktopServices();
    FakeDesktopServices(const FakeDesktopServices&) = delete;
    FakeDesktopServices& operator=(const FakeDesktopServices&) = delete;

    bool ready() const { return m_ready; }
    // The last launcher update shows this progress and visibility.
    bool launcherShows(double progress, bool visible) const;

    QDBusConnection connection;
    FakeNotifications notifications;
    FakeLogind logind{connection};
    LauncherWatch launcher;

private:
    bool m_ready = false;
};
