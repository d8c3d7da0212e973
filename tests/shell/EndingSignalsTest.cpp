#include "support/Processes.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include "shell/MainSettings.h"
#include "shell/ProgramNames.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// The program converting, ended from outside: killed outright, or ended by a
// logout, a lost terminal or Ctrl+C. No encoder outlives it, and nothing is
// left under the final name, nor a partial file.
TEST(EndingSignals, TheProgramLeavesNoEncoderAndNoOutputBehind)
{
    struct Case {
        int signal;
        bool cleanEnd; // the program ends itself: its status and its settings
    };
    const Case cases[] = {{SIGKILL, false}, {SIGTERM, true}, {SIGHUP, true}, {SIGINT, true}};
    const QString clip = testClip(Clip::SmallH264AacMp4, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(::strsignal(c.signal));
        TestSession session;
        const QString out = session.path("out/");
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment); // HOME and XDG_CONFIG_HOME are the session's
        program.start(VC_CONVERTING_PROGRAM, {clip});
        ASSERT_TRUE(program.waitForReadyRead(60000)) << program.readAllStandardError().toStdString();
        ASSERT_EQ(program.readAllStandardOutput().trimmed(), "converting");
        ASSERT_TRUE(waitUntil([&] { return processesMentioning(out).size() >= 2; }, 30000))
            << "register.dat and its ffmpeg are at work";

        ::kill(pid_t(program.processId()), c.signal);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_TRUE(waitUntil([&] { return processesMentioning(out).isEmpty(); }, 5000)) << "no encoder left";
        EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList()) << "no file left";
        if (c.cleanEnd) {
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program.exitCode(), 128 + c.signal);
            const MainSettings saved(settingsFolder() + mainSettingsFileName(appBaseName("VideoConverter")));
            EXPECT_EQ(saved.outputFolder(), out) << "the settings are saved";
        }
    }
}

// Whether the process catches the signal (its handler is installed).
bool catches(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

// A start-up that fails holds the program in its error box before the event
// loop runs; a logout or a kill then still ends it, with the usual status,
// instead of leaving a process without a window.
TEST(EndingSignals, EndTheProgramWhileItsStartUpErrorBoxIsOpen)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(::strsignal(signal));
        TestSession session;
        QFile built(QStringLiteral(VC_PROGRAM_FILE));
        ASSERT_TRUE(built.open(QIODevice::ReadOnly));
        // No "profiles.pop": no profile can be selected, so the start-up fails.
        const QString folder =
            programFolderWith(session, {{"profiles.pop", QByteArray()}, {"VideoConverter", built.readAll()}});
        QFile::setPermissions(folder + "VideoConverter", QFile::ReadOwner | QFile::ExeOwner);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start(folder + "VideoConverter");
        ASSERT_TRUE(program.waitForStarted());
        ASSERT_TRUE(waitUntil([&] { return catches(program.processId(), signal); }, 20000));

        ::kill(pid_t(program.processId()), signal);
        EXPECT_TRUE(program.waitForFinished(10000)) << "the program ends";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 128 + signal);
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }
}

} // namespace
