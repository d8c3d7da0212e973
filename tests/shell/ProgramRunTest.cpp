// The real executable, run as a user runs it: what it answers on the
// terminal, and the name and folder it takes from the way it was started.

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct Answer {
    int exitCode = -1;
    QString output;
};

// Runs the program with no display of any kind and none of the locale
// variables but those given: an answer at all shows that it asked for no
// window.
Answer run(const QString& program, const QStringList& arguments, const QStringList& environment = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    for (const QString& setting : environment)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput())};
}

const QString Program = QStringLiteral(VC_PROGRAM_FILE);

TEST(ProgramRun, VersionAndHelpAnswerWithoutAnyWindow)
{
    const Answer version = run(Program, {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "VideoConverter " VC_PROJECT_VERSION "\n");

    for (const char* option : {"--help", "-h"}) {
        const Answer help = run(Program, {option});
        EXPECT_EQ(help.exitCode, 0) << option;
        EXPECT_TRUE(help.output.startsWith("Usage:\n  VideoConverter [FILE...]\n")) << help.output.toStdString();
        EXPECT_TRUE(help.output.contains("\n  --version                show the version and exit\n")) << help.output.toStdString();
    }
    EXPECT_EQ(run(Program, {"file.avi", "--version"}).output, version.output) << "wherever the option stands";
}

// A link to the program under another name is that name for the settings
// files and the editions, as a copy would be; the program's own files are
// still found beside the real executable.
TEST(ProgramRun, ALinkCountsByItsOwnName)
{
    TestSession session;
    struct Case {
        const char* link;
        const char* settingsFile;
    };
    const Case cases[] = {
        {"qolva conv", "qolva conv.ini"},
        {"My.Conv", "My.ini"},
        {"ipod converter.exe", "ipod converter.ini"},
    };
    for (const Case& c : cases) {
        const QString link = session.path(QStringLiteral("bin/") + c.link);
        QDir().mkpath(session.path("bin"));
        ASSERT_TRUE(QFile::link(Program, link));
        EXPECT_EQ(run(link, {"--version"}).output, QStringLiteral("%1 " VC_PROJECT_VERSION "\n").arg(c.link));
        const QString help = run(link, {"--help"}, {"XDG_CONFIG_HOME=" + session.configFolder()}).output;
        EXPECT_TRUE(help.contains(QStringLiteral("Program folder: ") + QFileInfo(Program).absolutePath() + "/\n"))
            << help.toStdString();
        EXPECT_TRUE(help.contains("\n  " + session.configFolder() + c.settingsFile + '\n')) << help.toStdString();
        EXPECT_TRUE(help.contains("\n  " + session.configFolder() + "pro " + c.settingsFile + '\n'))
            << help.toStdString();
    }
}

// The language follows the locale variables the way the desktop sets them;
// English for a language the program does not speak.
TEST(ProgramRun, TheLocaleChoosesTheLanguage)
{
    struct Case {
        QStringList environment;
        const char* firstLine;
    };
    const Case cases[] = {
        {{}, "Usage:"},
        {{"LANG=C"}, "Usage:"},
        {{"LANG=de_DE.UTF-8"}, "Aufruf:"},
        {{"LANG=de_AT"}, "Aufruf:"},
        {{"LANG=fr_FR.UTF-8"}, "Utilisation :"},
        {{"LANG=es_ES.UTF-8"}, "Uso:"},
        {{"LANG=zh_CN.UTF-8"}, "用法："},
        {{"LANG=zh_TW.UTF-8"}, "用法："},
        {{"LANG=pt_BR.UTF-8"}, "Usage:"},
        {{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"}, "Utilisation :"},
        {{"LANG=de_DE.UTF-8", "LC_ALL=es_ES.UTF-8"}, "Uso:"},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=zh_CN:de"}, "用法："},
        {{"LANG=en_US.UTF-8", "LANGUAGE=pt:fr"}, "Utilisation :"},
        {{"LANG=en_US.UTF-8", "LANGUAGE=de"}, "Aufruf:"},
    };
    for (const Case& c : cases) {
        const Answer help = run(Program, {"--help"}, c.environment);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_EQ(help.output.section('\n', 0, 0), QString::fromUtf8(c.firstLine)) << c.environment.join(' ').toStdString();
    }
}

} // namespace

// Asked for the window where no X server answers, the program says so and
// how to convert without one, in the user's language, instead of being
// aborted by Qt; a platform chosen by hand is left to Qt.
TEST(ProgramRun, WithoutADisplayTheWindowIsRefusedWithAHint)
{
    struct Case {
        const char* display;
        const char* language;
        const char* says;
    };
    const Case cases[] = {
        {nullptr, "C", "VideoConverter: no display to open the window on"},
        {"", "C", "VideoConverter: no display to open the window on"},
        {":9173", "C", "VideoConverter: no display to open the window on"},
        {nullptr, "de_DE.UTF-8", "VideoConverter: keine Anzeige"},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        if (c.display)
            env.insert("DISPLAY", c.display);
        env.insert("LANG", c.language);
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(Program, {"clip.mp4"});
        ASSERT_TRUE(process.waitForFinished(20000));
        const QString said = QString::fromUtf8(process.readAllStandardError());
        const std::string where = std::string(c.display ? c.display : "unset") + ' ' + c.language;
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << where;
        EXPECT_EQ(process.exitCode(), 1) << where << said.toStdString();
        EXPECT_TRUE(said.startsWith(QString::fromUtf8(c.says))) << where << said.toStdString();
        EXPECT_TRUE(said.contains("\"VideoConverter --convert ")) << where << said.toStdString();
        EXPECT_TRUE(said.contains("\"VideoConverter --help\"")) << where << said.toStdString();
        EXPECT_EQ(process.readAllStandardOutput(), "") << where;
    }
}
