/*
 * Answers --help and --version by printing to stdout, with names taken from the running program,
 * so the help shows the name the program was started by and the settings paths that name leads to.
 */
#include "shell/TerminalOptions.h"

#include "platform/FixedTexts.h"
#include "shell/ProgramNames.h"
#include "shell/ProgramVersion.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstring>

namespace {
QString helpText(const ProgramLocation& program)
{
    const QString name = program.exeFileName;
    const QString base = appBaseName(name);
    return QStringList{
               translated("Usage:"),
               QStringLiteral("  ") + name + QStringLiteral(" [") + translated("FILE") + QStringLiteral("...]"),
               QStringLiteral("  ") + name + QStringLiteral(" --help | --version"),
               QString(),
               translated("Converts video and audio files for players, phones and the web, one after another."),
               translated("The files named are added to the list at start."),
               QString(),
               QStringLiteral("  --help     ") + translated("show this help and exit"),
               QStringLiteral("  --version  ") + translated("show the version and exit"),
               QString(),
               translated("Program folder:") + ' ' + program.programDir,
               translated("Settings files:"),
               QStringLiteral("  ") + settingsFolder() + mainSettingsFileName(base),
               QStringLiteral("  ") + settingsFolder() + profileSettingsFileName(base),
           }
               .join('\n')
           + '\n';
}

int print(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    // A failed flush of stdout gives the exit status 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
} // namespace

std::optional<int> answerTerminalOptions(int argc, char** argv)
{
    // Every argument is looked at, so "FILE --help" is answered too; the first of --help, -h or
    // --version in argument order wins.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return print(helpText(runningProgram()));
        if (std::strcmp(argv[i], "--version") == 0)
            return print(runningProgram().exeFileName + ' ' + programVersion() + '\n');
    }
    return std::nullopt;
}
