/*
 * Tests ChildProcess on Linux by starting real shell commands and watching them through /proc. The
 * helpers read the merged output, read a process's state letter from /proc/<pid>/stat, and poll
 * every 5 ms, for up to 5 s, until a state appears. The tests cover the working folder and
 * argument splitting, that only descriptors 0 to 2 are inherited, that start failures are reported
 * at once, that suspend, resume and terminate reach a grandchild, and that output ends when the
 * child exits even if a background process it started is still running.
 */
#include "platform/ChildProcess.h"
#include "platform/CommandLine.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

QByteArray readAll(ChildProcess& child)
{
    QByteArray output;
    char buffer[256];
    // Reads until read() returns 0 or less, which is taken as the end of the output or an error.
    for (qint64 n; (n = child.read(buffer, sizeof buffer)) > 0;)
        output.append(buffer, n);
    return output;
}

// The state letter of a process ("S", "T", "Z"), or empty when it is gone.
QByteArray processState(const QByteArray& pid)
{
    QFile stat("/proc/" + pid + "/stat");
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = stat.readAll();
    // The command name in parentheses may itself hold ')', so the state comes after the last one,
    // past the following blank.
    return text.mid(text.lastIndexOf(')') + 2, 1);
}

bool gone(const QByteArray& pid)
{
    const QByteArray state = processState(pid);
    // A zombie has ended but has not been reaped yet, so it counts as gone.
    return state.isEmpty() || state == "Z";
}

bool waitForState(const QByteArray& pid, const QByteArray& state)
{
    QElapsedTimer timer;
    timer.start();
    while (processState(pid) != state) {
        if (timer.hasExpired(5000))
            return false;
        QThread::msleep(5);
    }
    return true;
}

// The first line the child prints, read byte by byte so nothing more is taken.
QByteArray firstLine(ChildProcess& child)
{
    QByteArray line;
    char c;
    while (child.read(&c, 1) == 1 && c != '\n')
        line.append(c);
    return line;
}

TEST(ChildProcess, RunsTheCommandInItsFolderWithBothStreamsOnOnePipe)
{
    TestSession session;
    const QString folder = session.path("work dir");
    QDir().mkpath(folder);
    ChildProcess child;
    // The quoted arguments are split into $0 "a b" and $1 c"d; stderr comes on the same pipe as
    // stdout, and the exit code 3 comes back from waitForExit.
    ASSERT_TRUE(child.start(R"(/bin/sh -c "pwd; echo out; echo err >&2; echo \"$0|$1\"; exit 3" "a b" "c\"d")",
                            folder));
    const QByteArray output = readAll(child);
    EXPECT_EQ(child.waitForExit(), 3);
    // pwd's output is compared with the canonical folder path in the file system's encoding.
    EXPECT_EQ(output.toStdString(), (QFile::encodeName(QDir(folder).canonicalPath()) + "\nout\nerr\na b|c\"d\n").toStdString());
}

TEST(ChildProcess, InheritsNoDescriptorOfTheParent)
{
    // Not every descriptor of the process is marked close-on-exec.
    const int open = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(open, 0);
    ChildProcess other;
    // A second running child keeps its own pipe open, so it too would show up if descriptors
    // leaked into the next child.
    ASSERT_TRUE(other.start("/bin/sleep 5", QString()));
    ChildProcess child;
    ASSERT_TRUE(child.start(R"(/bin/sh -c "echo $$; exec sleep 5")", QString()));
    const QByteArray pid = firstLine(child);
    // Listed once sleep sits in its sleep, past its own start-up.
    ASSERT_TRUE(waitUntil([&] { return QFile::symLinkTarget("/proc/" + pid + "/exe").endsWith("sleep"); }));
    // Checks only once the shell has run exec to become sleep and sleep is in state S, so the
    // listing is the final one.
    ASSERT_TRUE(waitForState(pid, "S"));
    EXPECT_EQ(QDir("/proc/" + pid + "/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
              QStringList({"0", "1", "2"}));
    child.terminate();
    child.waitForExit();
    other.terminate();
    // A terminated child reports 128 plus the signal number, here 9 for SIGKILL.
    EXPECT_EQ(other.waitForExit(), 128 + 9);
    ::close(open);
}

TEST(ChildProcess, ProgramThatCannotRunIsReportedAtOnce)
{
    TestSession session;
    const QString notExecutable = session.writeFile("plain.dat", "#!/bin/sh\necho never\n");
    // A missing program, a script with no execute permission and an empty command line must each
    // fail inside start() itself.
    const QString cases[] = {
        QuotePath(session.path("missing/register.dat")) + " -i x",
        QuotePath(notExecutable) + " -i x",
        "",
    };
    for (const QString& commandLine : cases) {
        ChildProcess child;
        EXPECT_FALSE(child.start(commandLine, session.home())) << commandLine.toStdString();
        EXPECT_FALSE(child.startError().isEmpty());
        // A child that never started has no exit code, so waitForExit gives -1.
        EXPECT_EQ(child.waitForExit(), -1);
    }
    ChildProcess badFolder;
    EXPECT_FALSE(badFolder.start("/bin/true", session.path("no such folder")));
}

TEST(ChildProcess, SuspendResumeAndTerminateReachTheWholeGroup)
{
    ChildProcess child;
    // The shell prints the pid of its background sleep and then waits, so the grandchild lives as
    // long as the shell does.
    ASSERT_TRUE(child.start(R"(/bin/sh -c "sleep 30 & echo $!; wait")", QString()));
    const QByteArray grandchild = firstLine(child);
    ASSERT_FALSE(grandchild.isEmpty());

    child.suspend();
    // State T (stopped) and then S (sleeping) in the grandchild show that the signals reached the
    // whole group and not just the shell.
    EXPECT_TRUE(waitForState(grandchild, "T"));
    child.resume();
    EXPECT_TRUE(waitForState(grandchild, "S"));

    child.terminate();
    EXPECT_EQ(child.waitForExit(), 128 + 9);
    EXPECT_TRUE(waitUntil([&] { return gone(grandchild); }, 5000));
}

TEST(ChildProcess, OutputEndsWhenTheChildEndsEvenIfItLeftSomethingRunning)
{
    ChildProcess child;
    ASSERT_TRUE(child.start(R"(/bin/sh -c "sleep 30 & echo $!; echo done")", QString()));
    const QByteArray straggler = firstLine(child);
    // The shell exits at once with 0, while its background sleep is still running.
    EXPECT_EQ(child.waitForExit(), 0);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(readAll(child), "done\n");
    // The remaining output must end well before the 30-second sleep would close its copy of the
    // pipe.
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_TRUE(waitUntil([&] { return gone(straggler); }, 5000));
}

} // namespace
