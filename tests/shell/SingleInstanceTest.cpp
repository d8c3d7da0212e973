// Later starts of the real program hand their files to the window that runs
// (here, this test standing in for it) and end; a socket left by a window
// that was killed does not block the next start.

#include "platform/SingleInstance.h"
#include "shell/ProgramNames.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString Program = QStringLiteral(VC_PROGRAM_FILE);

// The program started as a file manager starts it, in `folder`, on the
// offscreen platform; it runs on while the test's event loop does.
std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments, const QString& folder)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(folder);
    process->start(program, arguments);
    return process;
}

bool ends(QProcess& process)
{
    return waitUntil([&] { return process.state() == QProcess::NotRunning; }, 20000);
}

void endProgram(QProcess& process)
{
    process.kill();
    process.waitForFinished();
}

QString settingsOf(const QString& programName)
{
    return settingsFolder() + mainSettingsFileName(appBaseName(programName));
}

TEST(SingleInstance, ALaterStartHandsItsFilesToTheRunningWindowAndEnds)
{
    TestSession session;
    QDir().mkpath(session.path("clips/sub"));
    SingleInstance running(settingsOf("VideoConverter"));
    ASSERT_EQ(running.claim({}), SingleInstance::Start::First);
    QSignalSpy handed(&running, &SingleInstance::filesHandedOver);

    const auto later = start(Program, {"a.mp4", "sub/b b.avi", "--", "-c.mkv"}, session.path("clips"));
    ASSERT_TRUE(ends(*later));
    EXPECT_EQ(later->exitCode(), 0);
    ASSERT_EQ(handed.count(), 1);
    EXPECT_EQ(handed.at(0).at(0).toStringList(),
              QStringList({session.path("clips/a.mp4"), session.path("clips/sub/b b.avi"), session.path("clips/-c.mkv")}));
    EXPECT_FALSE(QFile::exists(settingsOf("VideoConverter"))) << "only the running window writes the settings";

    // Started bare from the launcher, it brings the window forward.
    const auto bare = start(Program, {}, session.home());
    ASSERT_TRUE(ends(*bare));
    EXPECT_EQ(bare->exitCode(), 0);
    ASSERT_EQ(handed.count(), 2);
    EXPECT_TRUE(handed.at(1).at(0).toStringList().isEmpty());

    // The command line converts on its own and never asks the window.
    const auto version = start(Program, {"--version"}, session.home());
    ASSERT_TRUE(ends(*version));
    EXPECT_TRUE(version->readAllStandardOutput().startsWith("VideoConverter "));
    EXPECT_EQ(handed.count(), 2);

    // Another name has settings of its own, and so a window of its own.
    const QString link = session.path("bin/qolva conv");
    QDir().mkpath(session.path("bin"));
    ASSERT_TRUE(QFile::link(Program, link));
    const auto other = start(link, {"a.mp4"}, session.home());
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(SingleInstance::socketPath(settingsOf("qolva conv"))); }));
    EXPECT_EQ(other->state(), QProcess::Running);
    EXPECT_EQ(handed.count(), 2);
    endProgram(*other);
}

TEST(SingleInstance, ASocketLeftByAKilledWindowIsTakenOver)
{
    TestSession session;
    const QString socket = SingleInstance::socketPath(settingsOf("VideoConverter"));
    const auto killed = start(Program, {}, session.home());
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(socket); }, 20000));
    endProgram(*killed);
    ASSERT_TRUE(QFile::exists(socket)) << "a killed window leaves its socket behind";

    SingleInstance next(settingsOf("VideoConverter"));
    ASSERT_EQ(next.claim({session.path("a.mp4")}), SingleInstance::Start::First);
    QSignalSpy handed(&next, &SingleInstance::filesHandedOver);
    const auto later = start(Program, {"b.mp4"}, session.home());
    ASSERT_TRUE(ends(*later));
    EXPECT_EQ(later->exitCode(), 0);
    ASSERT_EQ(handed.count(), 1);
    EXPECT_EQ(handed.at(0).at(0).toStringList(), QStringList{session.path("b.mp4")});
}

// A window that hangs takes no files; the later start says so and ends
// rather than open a second window over the same settings.
TEST(SingleInstance, ALaterStartThatGetsNoAnswerEndsWithoutAWindow)
{
    TestSession session;
    const QString socket = SingleInstance::socketPath(settingsOf("VideoConverter"));
    QLocalServer hung;
    ASSERT_TRUE(hung.listen(socket));
    const auto later = start(Program, {"a.mp4"}, session.home());
    ASSERT_TRUE(ends(*later));
    EXPECT_EQ(later->exitCode(), 1);
    EXPECT_TRUE(later->readAllStandardError().contains("does not answer"));
    EXPECT_FALSE(QFile::exists(settingsOf("VideoConverter")));
}

} // namespace
