#include "cli/CommandLineMode.h"
#include "cli/CommandLineOptions.h"
#include "platform/DesktopQt.h"
#include "platform/FixedTexts.h"
#include "shell/EndOnSignals.h"
#include "shell/MainSettings.h"
#include "shell/MainWindow.h"
#include "shell/ProgramNames.h"
#include "shell/QtTranslations.h"
#include "skin/Pictures.h"

#include <QApplication>
#include <QFileInfo>

#include <xcb/xcb.h>

#include <clocale>
#include <cstdio>

namespace {

// The command line converts with what the window would: its profile, its
// output folder and its per-profile settings, all only read.
CommandLineSetup commandLineSetup()
{
    const ProgramLocation location = runningProgram();
    const QString baseName = appBaseName(location.exeFileName);
    const MainSettings saved(settingsFolder() + mainSettingsFileName(baseName));
    return {location.programDir,
            location.exeFileName,
            settingsFolder() + mainSettingsFileName(baseName),
            settingsFolder() + profileSettingsFileName(baseName),
            saved.startProfile(location.exeFileName),
            saved.outputFolder()};
}

// The window needs an X server (Wayland desktops run one for X programs);
// without one Qt would abort the program. A platform chosen by hand, as
// the offscreen one of the tests, is taken as it is.
bool windowCanOpen()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Without a window there is no display to ask for: the command line runs
    // on the core application alone, and refuses an option that neither it
    // nor the window knows before a window could be asked for.
    if (wantsCommandLine(arguments)) {
        QCoreApplication app(argc, argv);
        return runCommandLine(arguments, commandLineSetup());
    }

    if (!windowCanOpen()) {
        const QString name = runningProgram().exeFileName;
        const QString message = translated("%1: no display to open the window on (DISPLAY is not set, or its X server "
                                           "cannot be reached).")
                                    .arg(name)
                                + '\n'
                                + translated("Without a display, convert with \"%1 --convert FILE...\"; \"%1 --help\" "
                                             "shows every option.")
                                      .arg(name)
                                + '\n';
        std::fputs(message.toLocal8Bit().constData(), stderr);
        return 1;
    }
    // The preview draws into X11 windows: on a Wayland desktop the program
    // runs through its X server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Video Converter"));
    app.setDesktopFileName(QStringLiteral("videoconverter"));
    // The preview library reads numbers the C way whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    installQtTranslations(app);
    setDesktop(std::make_unique<DesktopQt>());
    const ProgramLocation program = runningProgram();
    app.setWindowIcon(programIcon(program.programDir));
    MainWindow window(program);
    const EndOnSignals ending(window);
    window.show();
    // A signal that came while a start-up error box was open closed the box.
    if (const std::optional<int> status = ending.endingStatus())
        return *status;
    // Files named on the command line (a file manager's "Open with") are
    // added as if chosen in the add-files dialog; Qt has taken its own
    // options out already, and after "--" every argument is a file.
    QStringList files;
    bool optionsOver = false;
    for (const QString& argument : app.arguments().mid(1)) {
        if (!optionsOver && argument == QLatin1String("--"))
            optionsOver = true;
        else if (optionsOver || !argument.startsWith('-'))
            files.append(QFileInfo(argument).absoluteFilePath());
    }
    if (window.startedUp())
        window.addGivenFiles(files);
    const int status = app.exec();
    return window.startedUp() ? status : 1;
}
