/*
 * Drives DesktopSession on its own against fake desktop services on a private bus. The fixture
 * builds the bus, the fakes on it and a client connection named "program", and gives each test
 * references to the fakes. Each test makes a session on that connection, calls batchStarted,
 * batchProgressed, batchEnded or notify, and waits for the fakes to record the inhibitor request,
 * the launcher updates or the notification. The last test has no fixture: it gives the session a
 * bus with no services and a connection that was never opened, and expects nothing to be kept
 * awake.
 */
#include "shell/DesktopSession.h"

#include "support/FakeDesktopServices.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// The program's side on a connection of its own.
class DesktopSessionTest : public ::testing::Test {
protected:
    // An assertion in SetUp ends the test before its body when the fakes could not register on the
    // bus.
    void SetUp() override { ASSERT_TRUE(services.ready()) << "no private bus with the desktop's services"; }
    void TearDown() override { QDBusConnection::disconnectFromBus(QStringLiteral("program")); }

    bool launcherShows(double progress, bool visible) const { return services.launcherShows(progress, visible); }

    // The order is needed: the bus first, the fakes on it next, then the program's connection, and
    // the references only once services exists.
    PrivateBus bus;
    FakeDesktopServices services{bus};
    QDBusConnection program = bus.connect(QStringLiteral("program"));
    FakeNotifications& notifications = services.notifications;
    FakeLogind& logind = services.logind;
    LauncherWatch& launcher = services.launcher;
};

TEST_F(DesktopSessionTest, ABatchKeepsTheMachineAwakeAndShowsItsProgressUntilItEnds)
{
    DesktopSession session(program, program);
    session.batchStarted();
    ASSERT_TRUE(waitUntil([&] { return session.keepsAwake(); }));
    // Exactly one request is made, and it asks to block both sleep and idle.
    EXPECT_EQ(logind.asked, QStringList{QStringLiteral("sleep:idle/block")});
    ASSERT_TRUE(waitUntil([&] { return launcherShows(0, true); }));
    EXPECT_EQ(launcher.updates.last().app, QStringLiteral("application://videoconverter.desktop"));

    session.batchProgressed(0.4261);
    // 0.4261 reaches the launcher as 0.42, so progress is cut down to whole percents rather than
    // rounded.
    ASSERT_TRUE(waitUntil([&] { return launcherShows(0.42, true); }));
    // Steps below a percent are not worth a signal each.
    const qsizetype sent = launcher.updates.size();
    session.batchProgressed(0.4299);
    session.batchProgressed(0.43);
    ASSERT_TRUE(waitUntil([&] { return launcherShows(0.43, true); }));
    // 0.4299 still cuts to the 42 % already shown and sends nothing; 0.43 sends the one update
    // counted here.
    EXPECT_EQ(launcher.updates.size(), sent + 1);
    EXPECT_FALSE(logind.inhibitorReleased());

    session.batchEnded();
    // The session stops keeping the machine awake at once, before logind has heard of the release.
    EXPECT_FALSE(session.keepsAwake());
    EXPECT_TRUE(waitUntil([&] { return logind.inhibitorReleased(); }));
    EXPECT_TRUE(waitUntil([&] { return launcherShows(0, false); }));
}

// Stop pressed before logind has answered: the inhibitor that arrives late
// is not kept, or the machine would never sleep again.
TEST_F(DesktopSessionTest, AnInhibitorGrantedAfterTheBatchEndedIsLetGoAtOnce)
{
    // logind holds its reply until answer() is called, so the batch can end while the request is
    // still open.
    logind.answerLater = true;
    DesktopSession session(program, program);
    session.batchStarted();
    ASSERT_TRUE(waitUntil([&] { return !logind.asked.isEmpty(); }));
    session.batchEnded();
    // The reply arrives after batchEnded, and the session has to release what it is given.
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
    // Under the notification spec an expiry of 0 means the notice never expires on its own.
    EXPECT_EQ(shown.expires, 0);
}

// No notification daemon, no logind, or no bus at all: the batch runs as
// it would anyway.
TEST(DesktopSession, ADesktopWithoutTheServicesIsLeftAlone)
{
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    QDBusConnection empty = bus.connect(QStringLiteral("empty"));
    // A connection by a name that was never connected to any bus.
    QDBusConnection none(QStringLiteral("none"));
    for (const QDBusConnection& connection : {empty, none}) {
        DesktopSession session(connection, connection);
        session.batchStarted();
        session.batchProgressed(0.5);
        session.notify(QStringLiteral("1 file converted."), QString());
        // A pause that lets any reply or error come back before the state is checked.
        waitUntil([] { return false; }, 300);
        EXPECT_FALSE(session.keepsAwake());
        session.batchEnded();
    }
    // Only "empty" was ever connected, so it is the only one dropped.
    QDBusConnection::disconnectFromBus(QStringLiteral("empty"));
}

} // namespace
