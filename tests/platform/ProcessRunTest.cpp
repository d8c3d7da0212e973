/*
 * Checks ProcessRun by watching its output and ended signals while the event loop is spun through
 * waitUntil. The child's state is read from /proc: its process state letter, its open descriptors
 * and its executable. These checks show that signals reach the child's whole process group. The
 * group must end when it is terminated or destroyed, and also when the program that started it is
 * killed.
 */
#include "platform/CommandLine.h"
#include "platform/ProcessRun.h"
#include "support/Processes.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <memory>

namespace {

// A run and everything it reported.
struct Watched {
    // run is held through unique_ptr so the Destroy case can delete it while the child is still
    // running.
    explicit Watched(qint64 pieceSize = 4096) : run(new ProcessRun(pieceSize))
    {
        QObject::connect(run.get(), &ProcessRun::output, [this](const QByteArray& piece) {
            pieces.append(piece);
            output.append(piece);
        });
        QObject::connect(run.get(), &ProcessRun::ended, [this](const ProcessEnd& end) { ends.append(end); });
    }

    // Finished once the first ended report has arrived.
    bool over(int timeoutMs = 10000) { return waitUntil([this] { return !ends.isEmpty(); }, timeoutMs); }
    // The first line the child printed.
    QByteArray firstLine()
    {
        waitUntil([this] { return output.contains('\n'); });
        return output.left(output.indexOf('\n'));
    }

    std::unique_ptr<ProcessRun> run;
    QList<QByteArray> pieces;
    QByteArray output;
    QList<ProcessEnd> ends;
};

// Lets the event loop run for a while, for what must not happen.
void idle(int milliseconds)
{
    waitUntil([] { return false; }, milliseconds);
}

// The state letter of a process ("S", "T", "Z"), or empty when it is gone.
QByteArray processState(const QByteArray& pid)
{
    // The command name in /proc stat sits in parentheses and may itself hold ')' or spaces, so the
    // last ')' is searched for; two places on, past ") ", is the state letter.
    QFile stat("/proc/" + pid + "/stat");
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1);
}

bool gone(const QByteArray& pid)
{
    const QByteArray state = processState(pid);
    // A zombie has already exited and only waits to be reaped, so it counts as gone.
    return state.isEmpty() || state == "Z";
}

bool noneLeft(const QString& marker)
{
    return waitUntil([&] { return processesMentioning(marker).isEmpty(); }, 5000);
}

TEST(ProcessRun, RunsTheCommandInItsFolderWithBothStreamsInPiecesAndNoInput)
{
    TestSession session;
    const QString folder = session.path("work dir");
    QDir().mkpath(folder);
    // A piece size of 5 forces the output into many small pieces, each checked at the end.
    Watched child(5);
    // cat would wait for ever on an input that is not the null device.
    child.run->start(R"(sh -c "pwd; echo out; echo err >&2; cat; echo \"$0|$1\"; exit 3" "a b" "c\"d")", folder);
    ASSERT_TRUE(child.over());
    ASSERT_EQ(child.ends.size(), 1);
    EXPECT_TRUE(child.ends[0].started());
    EXPECT_EQ(child.ends[0].exitCode, 3);
    // pwd prints the resolved folder, so the expectation uses the canonical path, encoded the way
    // the shell prints it.
    EXPECT_EQ(child.output.toStdString(),
              (QFile::encodeName(QDir(folder).canonicalPath()) + "\nout\nerr\na b|c\"d\n").toStdString());
    for (const QByteArray& piece : child.pieces)
        EXPECT_LE(piece.size(), 5);
}

TEST(ProcessRun, InheritsNoDescriptorOfTheProgram)
{
    // Not every descriptor of the program is marked close-on-exec.
    const int open = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(open, 0);
    // A second, running child makes sure that another run's pipes do not leak into this one.
    Watched other;
    other.run->start("/bin/sleep 5", QString());
    Watched child;
    child.run->start(R"(/bin/sh -c "echo $$; exec sleep 5")", QString());
    const QByteArray pid = child.firstLine();
    // Listed once sleep sits in its sleep, past its own start-up.
    ASSERT_TRUE(waitUntil([&] {
        return QFile::symLinkTarget("/proc/" + pid + "/exe").endsWith("sleep") && processState(pid) == "S";
    }));
    // Only stdin, stdout and stderr may be open in the sleeping child.
    EXPECT_EQ(QDir("/proc/" + pid + "/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
              QStringList({"0", "1", "2"}));
    EXPECT_EQ(QFile::symLinkTarget("/proc/" + pid + "/fd/0"), "/dev/null");
    ::close(open);
}

// The cases are a missing program file, a file that is not executable, an empty command line, a
// program not found, and a working folder that does not exist.
TEST(ProcessRun, AProgramThatCannotStartIsReportedOnceAfterStartHasReturned)
{
    TestSession session;
    const QString notExecutable = session.writeFile("plain.dat", "#!/bin/sh\necho never\n");
    struct Case {
        QString commandLine;
        QString folder;
    };
    const Case cases[] = {
        {QuotePath(session.path("missing/register.dat")) + " -i x", session.home()},
        {QuotePath(notExecutable) + " -i x", session.home()},
        {"", session.home()},
        {"no-such-program-anywhere -i x", session.home()},
        {"/bin/true", session.path("no such folder")},
    };
    for (const Case& c : cases) {
        Watched child;
        child.run->start(c.commandLine, c.folder);
        // The failure must not be reported from inside start itself.
        EXPECT_TRUE(child.ends.isEmpty()) << c.commandLine.toStdString();
        ASSERT_TRUE(child.over()) << c.commandLine.toStdString();
        // The idle wait gives time for a second, duplicate report to show up.
        idle(100);
        ASSERT_EQ(child.ends.size(), 1) << c.commandLine.toStdString();
        EXPECT_FALSE(child.ends[0].started()) << c.commandLine.toStdString();
        EXPECT_FALSE(child.ends[0].startFailure.isEmpty());
        EXPECT_EQ(child.ends[0].exitCode, -1);
    }
}

TEST(ProcessRun, SuspendingStopsTheWholeGroupAndHoldsWhatItSaid)
{
    Watched child;
    // $! prints the pid of the background sleep, and wait keeps the shell alive, so the
    // grandchild's state can be watched.
    child.run->start(R"(sh -c "sleep 30 & echo $!; wait")", QString());
    const QByteArray grandchild = child.firstLine();
    ASSERT_FALSE(grandchild.isEmpty());
    child.run->suspend();
    EXPECT_TRUE(child.run->isSuspended());
    // The grandchild stopping ("T") shows the suspend reached the whole group and not only the
    // shell.
    EXPECT_TRUE(waitUntil([&] { return processState(grandchild) == "T"; }));
    child.run->resume();
    EXPECT_FALSE(child.run->isSuspended());
    EXPECT_TRUE(waitUntil([&] { return processState(grandchild) == "S"; }));

    // Suspended before it could say anything or even reach exec: whatever
    // it said, and its end, wait for the resume.
    Watched brief;
    brief.run->start(R"(sh -c "echo one; echo two")", QString());
    brief.run->suspend();
    idle(300);
    EXPECT_TRUE(brief.output.isEmpty());
    EXPECT_TRUE(brief.ends.isEmpty());
    brief.run->resume();
    ASSERT_TRUE(brief.over());
    EXPECT_EQ(brief.output, "one\ntwo\n");
    EXPECT_EQ(brief.ends[0].exitCode, 0);
}

TEST(ProcessRun, EndingReachesTheWholeGroup)
{
    enum class Way { Terminate, TerminateSuspended, TerminateAtOnce, TerminateIgnored, Destroy };
    struct Case {
        Way way;
        const char* commandLine;
        const char* marker; // on the command lines of the group's processes
        int exitCode;       // -1: not reported
    };
    // Each case sleeps for a distinct time, so its marker finds only that case's processes. A
    // death by signal is expected as 128 plus the signal number.
    const Case cases[] = {
        {Way::Terminate, R"(sh -c "sleep 91.1 & echo $!; wait")", "91.1", 128 + SIGTERM},
        // A stopped program that handles the signal, as the encoder does,
        // hears it only once it is continued.
        {Way::TerminateSuspended, R"(sh -c "trap 'exit 7' TERM; sleep 91.2 & echo $!; wait")", "91.2", 7},
        // Still on its way to its own group, or to exec.
        {Way::TerminateAtOnce, R"(sh -c "sleep 91.3 & echo $!; wait")", "91.3", 128 + SIGTERM},
        // What does not listen is killed once the grace period is over.
        {Way::TerminateIgnored, R"(sh -c "trap '' TERM; sleep 91.4 & echo $!; wait")", "91.4", 128 + SIGKILL},
        {Way::Destroy, R"(sh -c "sleep 91.5 & echo $!; wait")", "91.5", -1},
    };
    for (const Case& c : cases) {
        const QString marker = QString::fromLatin1(c.marker);
        Watched child;
        child.run->start(c.commandLine, QString());
        // TerminateAtOnce does not wait for the first line, so terminate arrives right after
        // start.
        if (c.way != Way::TerminateAtOnce) {
            ASSERT_FALSE(child.firstLine().isEmpty()) << marker.toStdString();
        }
        QElapsedTimer clock;
        clock.start();
        switch (c.way) {
        case Way::TerminateSuspended:
            child.run->suspend();
            [[fallthrough]];
        case Way::Terminate:
        case Way::TerminateAtOnce:
        case Way::TerminateIgnored:
            child.run->terminate();
            // terminate must also clear a suspension, or a stopped group would never act on the
            // signal.
            EXPECT_FALSE(child.run->isSuspended());
            ASSERT_TRUE(child.over(ProcessRun::TerminateGraceMs + 5000)) << marker.toStdString();
            EXPECT_EQ(child.ends[0].exitCode, c.exitCode) << marker.toStdString();
            // Only the group that ignores the signal may take about the whole grace period, with
            // 10% slack; the others must end before it.
            if (c.way == Way::TerminateIgnored)
                EXPECT_GE(clock.elapsed(), ProcessRun::TerminateGraceMs * 9 / 10);
            else
                EXPECT_LT(clock.elapsed(), ProcessRun::TerminateGraceMs);
            break;
        case Way::Destroy:
            // Destroying the run must end the group without any ended report.
            child.run.reset();
            idle(100);
            EXPECT_TRUE(child.ends.isEmpty());
            break;
        }
        EXPECT_TRUE(noneLeft(marker)) << marker.toStdString();
    }
}

TEST(ProcessRun, WhatTheChildLeftRunningEndsWithIt)
{
    Watched child;
    // The shell exits after "done" and leaves the sleep behind it.
    child.run->start(R"(sh -c "sleep 30 & echo $!; echo done")", QString());
    ASSERT_TRUE(child.over(5000));
    EXPECT_EQ(child.ends[0].exitCode, 0);
    const QList<QByteArray> lines = child.output.split('\n');
    // Three parts: the pid, "done", and an empty part after the last line feed.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], "done");
    EXPECT_TRUE(waitUntil([&] { return gone(lines[0]); }, 5000));
}

TEST(ProcessRun, TheChildEndsWithTheProgram)
{
    QProcess program;
    // The helper program runs the command through ProcessRun and passes on its output. The first
    // line is the shell's pid, which exec turns into sleep.
    program.start(VC_ORPHAN_PROGRAM, {R"(sh -c "echo $$; exec sleep 60")"});
    ASSERT_TRUE(program.waitForReadyRead(10000));
    const QByteArray pid = program.readLine().trimmed();
    ASSERT_TRUE(waitUntil([&] { return QFile::symLinkTarget("/proc/" + pid + "/exe").endsWith("sleep"); }));
    // Killed outright: the program has no say in what becomes of its child.
    program.kill();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_TRUE(waitUntil([&] { return gone(pid); }, 5000));
}

} // namespace
