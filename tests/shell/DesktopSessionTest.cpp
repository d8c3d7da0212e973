#include "shell/DesktopSession.h"

#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QProcess>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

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

// The desktop's services, played by the test on a connection of their own.
class DesktopSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(services.isConnected());
        services.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
                                QDBusConnection::ExportAllSlots);
        services.registerObject(QStringLiteral("/org/freedesktop/login1"), &logind, QDBusConnection::ExportAllSlots);
        ASSERT_TRUE(services.registerService(QStringLiteral("org.freedesktop.Notifications")));
        ASSERT_TRUE(services.registerService(QStringLiteral("org.freedesktop.login1")));
        ASSERT_TRUE(services.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                     QStringLiteral("Update"), &launcher,
                                     SLOT(Update(QString, QVariantMap))));
    }
    void TearDown() override
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
        QDBusConnection::disconnectFromBus(QStringLiteral("services"));
    }

    bool launcherShows(double progress, bool visible) const
    {
        return !launcher.updates.isEmpty() && qAbs(launcher.updates.last().progress - progress) < 1e-9 &&
               launcher.updates.last().visible == visible;
    }

    PrivateBus bus;
    QDBusConnection services = bus.connect(QStringLiteral("services"));
    QDBusConnection program = bus.connect(QStringLiteral("program"));
    FakeNotifications notifications;
    FakeLogind logind{services};
    LauncherWatch launcher;
};

TEST_F(DesktopSessionTest, ABatchKeepsTheMachineAwakeAndShowsItsProgressUntilItEnds)
{
    DesktopSession session(program, program);
    session.batchStarted();
    ASSERT_TRUE(waitUntil([&] { return session.keepsAwake(); }));
    EXPECT_EQ(logind.asked, QStringList{QStringLiteral("sleep:idle/block")});
    ASSERT_TRUE(waitUntil([&] { return launcherShows(0, true); }));
    EXPECT_EQ(launcher.updates.last().app, QStringLiteral("application://videoconverter.desktop"));

    session.batchProgressed(0.4261);
    ASSERT_TRUE(waitUntil([&] { return launcherShows(0.42, true); }));
    // Steps below a percent are not worth a signal each.
    const qsizetype sent = launcher.updates.size();
    session.batchProgressed(0.4299);
    session.batchProgressed(0.43);
    ASSERT_TRUE(waitUntil([&] { return launcherShows(0.43, true); }));
    EXPECT_EQ(launcher.updates.size(), sent + 1);
    EXPECT_FALSE(logind.inhibitorReleased());

    session.batchEnded();
    EXPECT_FALSE(session.keepsAwake());
    EXPECT_TRUE(waitUntil([&] { return logind.inhibitorReleased(); }));
    EXPECT_TRUE(waitUntil([&] { return launcherShows(0, false); }));
}

// Stop pressed before logind has answered: the inhibitor that arrives late
// is not kept, or the machine would never sleep again.
TEST_F(DesktopSessionTest, AnInhibitorGrantedAfterTheBatchEndedIsLetGoAtOnce)
{
    logind.answerLater = true;
    DesktopSession session(program, program);
    session.batchStarted();
    ASSERT_TRUE(waitUntil([&] { return !logind.asked.isEmpty(); }));
    session.batchEnded();
    logind.answer();
    EXPECT_TRUE(waitUntil([&] { return logind.inhibitorReleased(); }));
    EXPECT_FALSE(session.keepsAwake());
}

TEST_F(DesktopSessionTest, TheNotificationCarriesTheSummaryAndStaysUntilDismissed)
{
    DesktopSession session(program, program);
    session.notify(QStringLiteral("2 of 3 files converted, 1 failed."), QStringLiteral("b.avi: not support!"));
    ASSERT_TRUE(waitUntil([&] { return !notifications.received.isEmpty(); }));
    const Notification& shown = notifications.received.first();
    EXPECT_EQ(shown.app, QStringLiteral("Video Converter"));
    EXPECT_EQ(shown.summary, QStringLiteral("2 of 3 files converted, 1 failed."));
    EXPECT_EQ(shown.body, QStringLiteral("b.avi: not support!"));
    EXPECT_EQ(shown.expires, 0);
}

// No notification daemon, no logind, or no bus at all: the batch runs as
// it would anyway.
TEST(DesktopSession, ADesktopWithoutTheServicesIsLeftAlone)
{
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    QDBusConnection empty = bus.connect(QStringLiteral("empty"));
    QDBusConnection none(QStringLiteral("none"));
    for (const QDBusConnection& connection : {empty, none}) {
        DesktopSession session(connection, connection);
        session.batchStarted();
        session.batchProgressed(0.5);
        session.notify(QStringLiteral("1 file converted."), QString());
        waitUntil([] { return false; }, 300);
        EXPECT_FALSE(session.keepsAwake());
        session.batchEnded();
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("empty"));
}

} // namespace

#include "DesktopSessionTest.moc"
