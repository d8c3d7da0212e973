#include "cli/CommandLineMode.h"
#include "cli/CommandLineOptions.h"
#include "platform/DesktopQt.h"
#include "shell/EndOnSignals.h"
#include "shell/MainSettings.h"
#include "shell/MainWindow.h"
#include "shell/ProgramNames.h"

#include <QApplication>

#include <clocale>

namespace {

// The command line converts with what the window would: its profile, its
// output folder and its per-profile settings, all only read.
CommandLineSetup commandLineSetup()
{
    const ProgramLocation location = runningProgram();
    const QString baseName = appBaseName(location.exeFileName);
    const MainSettings saved(settingsFolder() + mainSettingsFileName(baseName));
    return {location.programDir, location.exeFileName, settingsFolder() + profileSettingsFileName(baseName),
            saved.startProfile(location.exeFileName), saved.outputFolder()};
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Without a window there is no display to ask for: the command line runs
    // on the core application alone.
    if (wantsCommandLine(arguments)) {
        QCoreApplication app(argc, argv);
        return runCommandLine(arguments, commandLineSetup());
    }

    // The preview draws into X11 windows: on a Wayland desktop the program
    // runs through its X server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Video Converter"));
    // The preview library reads numbers the C way whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    setDesktop(std::make_unique<DesktopQt>());
    MainWindow window(runningProgram());
    endOnSignals(window);
    window.show();
    const int status = app.exec();
    return window.startedUp() ? status : 1;
}
