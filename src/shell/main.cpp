#include "cli/CommandLineMode.h"
#include "cli/CommandLineOptions.h"
#include "platform/DesktopQt.h"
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

#include <clocale>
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

// The factor to draw the window at on this screen, when the one Qt chose
// would make the canvas larger than the screen; none when it fits.
std::optional<qreal> scaleFactorToFit()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const qreal factor = screen->devicePixelRatio();
    const qreal fitting = fittingScaleFactor(MainWindow::canvasSize(), (QSizeF(screen->availableGeometry().size()) * factor).toSize(), factor);
    if (fitting >= factor)
        return std::nullopt;
    return fitting;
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

    // The preview draws into X11 windows: on a Wayland desktop the program
    // runs through its X server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt takes its own options out of the arguments: a second application
    // object gets them whole again.
    int qtArgc = argc;
    std::vector<char*> qtArgv(argv, argv + argc + 1);
    auto application = std::make_unique<QApplication>(qtArgc, qtArgv.data());
    // At the user's scale the window would not fit the screen: the program
    // draws at the scale at which it does, which Qt takes only at the start.
    if (const std::optional<qreal> fitting = scaleFactorToFit()) {
        const qreal asked = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1;
        const qreal drawn = QGuiApplication::primaryScreen()->devicePixelRatio();
        application.reset();
        qputenv("QT_SCALE_FACTOR", QByteArray::number((asked > 0 ? asked : 1) * *fitting / drawn, 'f', 4));
        qtArgc = argc;
        qtArgv.assign(argv, argv + argc + 1);
        application = std::make_unique<QApplication>(qtArgc, qtArgv.data());
    }
    QApplication& app = *application;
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
