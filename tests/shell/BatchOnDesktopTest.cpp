/*
 * Runs one real batch in the main window while logind, the launcher entry and the notification
 * daemon are fakes on a private bus, and checks what the window tells each of them. SetUp builds
 * the fakes before the window and points the window's desktop session at a connection named
 * "program" on that bus. It then sets the output folder and adds one copied clip through a
 * scripted file choice. Tests start the batch and wait on the fakes: an inhibitor asked for and
 * released, the launcher's progress shown and then hidden, and a notice only when another window
 * has the focus.
 */
#include "shell/DesktopSession.h"
#include "shell/MainWindow.h"
#include "support/FakeDesktopServices.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDesktop.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The window tells the desktop of its batches: the desktop's services are
// the test's, on a bus of its own.
struct BatchOnDesktop : ::testing::Test {
    TestSession session;
    ScriptedDesktopScope desktop;
    PrivateBus bus;
    // Members are built in declaration order, so the bus exists before the fakes register on it.
    FakeDesktopServices services{bus};
    std::unique_ptr<MainWindow> window;

    MainWindow& main() { return *window; }

    void SetUp() override
    {
        ASSERT_TRUE(services.ready()) << "no private bus with the desktop's services";
        window = std::make_unique<MainWindow>(testProgram());
        const QDBusConnection program = bus.connect(QStringLiteral("program"));
        // Both of the session's buses are the one private connection, so every call it makes
        // reaches the fakes.
        main().desktopSession().setBuses(program, program);
        main().show();
        main().findChild<QLineEdit*>("ed_output")->setText(session.path("out/"));
        const QString clip = session.path("clip.mp4");
        QFile::copy(testClip(Clip::H264AacMp4, 2), clip);
        // The scripted desktop answers the next add-files dialog with this choice, so it must be
        // queued before addFiles.
        desktop->fileChoices.push_back({clip});
        main().addFiles();
        ASSERT_TRUE(waitUntil([this] { return !main().adder().isAdding(); }, 60000));
    }
    void TearDown() override
    {
        // The window, and its session with it, is gone before the connection it was given is
        // dropped.
        window.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
    }

    // Runs a batch of the clip to its end.
    void convert()
    {
        main().startBatch();
        ASSERT_TRUE(main().batch().isRunning());
        ASSERT_TRUE(waitUntil([this] { return !main().batch().isRunning(); }, 120000));
    }
};

TEST_F(BatchOnDesktop, ABatchIsShownKeepsTheMachineAwakeAndEndsWithANoticeWhenTheUserLooksElsewhere)
{
    // Another window of the user's has the focus.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    // The window must have lost the focus before the batch ends, or the end counts as seen and no
    // notice is sent.
    ASSERT_TRUE(waitUntil([&] { return !main().isActiveWindow(); }, 5000));

    main().startBatch();
    ASSERT_TRUE(waitUntil([this] { return !services.logind.asked.isEmpty(); }));
    ASSERT_TRUE(waitUntil([this] { return !main().batch().isRunning(); }, 120000));
    EXPECT_TRUE(std::any_of(services.launcher.updates.cbegin(), services.launcher.updates.cend(),
                            [](const LauncherUpdate& update) { return update.visible; }))
        << "the launcher showed the batch's progress";
    EXPECT_TRUE(waitUntil([this] { return services.launcherShows(0, false); }));
    // Waited for because the inhibitor is released over the bus after the batch has ended.
    EXPECT_TRUE(waitUntil([this] { return services.logind.inhibitorReleased(); }));
    ASSERT_TRUE(waitUntil([this] { return !services.notifications.received.isEmpty(); }));
    EXPECT_EQ(services.notifications.received.first().summary, "1 file converted.");
}

// A user looking at the window sees the end there; the desktop says nothing.
TEST_F(BatchOnDesktop, NoNoticeWhileTheWindowIsActive)
{
    main().activateWindow();
    ASSERT_TRUE(waitUntil([this] { return main().isActiveWindow(); }, 5000));
    convert();
    EXPECT_TRUE(waitUntil([this] { return services.logind.inhibitorReleased(); }));
    // A pause only: it gives a late notification time to arrive before its absence is checked.
    waitUntil([] { return false; }, 300);
    EXPECT_TRUE(services.notifications.received.isEmpty());
}

TEST_F(BatchOnDesktop, StopLetsTheMachineSleepAgain)
{
    main().startBatch();
    ASSERT_TRUE(waitUntil([this] { return main().desktopSession().keepsAwake(); }));
    main().stopBatch();
    // The session stops keeping the machine awake at once, while the release itself is waited for
    // below.
    EXPECT_FALSE(main().desktopSession().keepsAwake());
    EXPECT_TRUE(waitUntil([this] { return services.logind.inhibitorReleased(); }));
    EXPECT_TRUE(waitUntil([this] { return services.launcherShows(0, false); }));
}

} // namespace
