#include "cli/CommandLineMode.h"
#include "cli/CommandLineOptions.h"
#include "platform/DesktopQt.h"
#include "platform/FixedTexts.h"
#include "platform/Guarded.h"
#include "platform/SingleInstance.h"
#include "shell/EndOnSignals.h"
#include "shell/MainSettings.h"
#include "shell/MainWindow.h"
#include "shell/ProgramNames.h"
#include "shell/QtTranslations.h"
#include "shell/WindowPlacement.h"
#include "skin/Pictures.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>

#include <xcb/xcb.h>

#include <clocale>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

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

// Files named on the command line (a file manager's "Open with"); Qt has
// taken its own options out already, and after "--" every argument is a file.
QStringList givenFiles(const QStringList& arguments)
{
    QStringList files;
    bool optionsOver = false;
    for (const QString& argument : arguments.mid(1)) {
        if (!optionsOver && argument == QLatin1String("--"))
            optionsOver = true;
        else if (optionsOver || !argument.startsWith('-'))
            files.append(QFileInfo(argument).absoluteFilePath());
    }
    return files;
}

// The application object, drawing at the user's scale where the window fits
// the screen at it, else at the largest scale at which it does: Qt takes
// the scale only when the object is made, so a second one is made for it.
// Qt takes its own options out of the arguments it is given: each object
// gets a copy of them.
struct Application {
    int argc;
    std::vector<char*> argv;
    std::unique_ptr<QApplication> app;

    Application(int givenArgc, char** givenArgv) : argc(givenArgc), argv(givenArgv, givenArgv + givenArgc + 1)
    {
        app = std::make_unique<QApplication>(argc, argv.data());
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const qreal drawn = screen->devicePixelRatio();
        const QSize available = (QSizeF(screen->availableGeometry().size()) * drawn).toSize();
        const qreal fitting = fittingScaleFactor(MainWindow::canvasSize(), available, drawn);
        if (fitting >= drawn)
            return;
        const qreal asked = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1;
        app.reset();
        qputenv("QT_SCALE_FACTOR", QByteArray::number((asked > 0 ? asked : 1) * fitting / drawn, 'f', 4));
        argc = givenArgc;
        argv.assign(givenArgv, givenArgv + givenArgc + 1);
        app = std::make_unique<QApplication>(argc, argv.data());
    }
};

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
    Application application(argc, argv);
    QApplication& app = *application.app;
    app.setApplicationName(QStringLiteral("Video Converter"));
    app.setDesktopFileName(QStringLiteral("videoconverter"));
    // The preview library reads numbers the C way whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    installQtTranslations(app);
    const ProgramLocation program = runningProgram();
    const QStringList files = givenFiles(app.arguments());
    // A window of this program already runs for this user: it adds the
    // files, and only it ever writes the settings.
    SingleInstance instance(settingsFolder() + mainSettingsFileName(appBaseName(program.exeFileName)));
    switch (instance.claim(files)) {
    case SingleInstance::Start::HandedOver:
        return 0;
    case SingleInstance::Start::NoAnswer:
        qCritical("The running window does not answer; the files were not added.");
        return 1;
    case SingleInstance::Start::First:
        break;
    }
    setDesktop(std::make_unique<DesktopQt>());
    app.setWindowIcon(programIcon(program.programDir));
    MainWindow window(program);
    const EndOnSignals ending(window);
    window.show();
    // A signal that came while a start-up error box was open closed the box.
    if (const std::optional<int> status = ending.endingStatus())
        return *status;
    // Files named at the start are added as if chosen in the add-files dialog.
    if (window.startedUp())
        window.addGivenFiles(files);
    QObject::connect(&instance, &SingleInstance::filesHandedOver, &window,
                     guarded([&window](const QStringList& handed) { window.takeHandedFiles(handed); }));
    const int status = app.exec();
    return window.startedUp() ? status : 1;
}
