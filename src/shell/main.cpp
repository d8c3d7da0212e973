#include "platform/DesktopQt.h"
#include "shell/MainWindow.h"
#include "shell/QtTranslations.h"
#include "shell/TerminalOptions.h"
#include "skin/Pictures.h"

#include <QApplication>
#include <QFileInfo>

#include <clocale>

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = answerTerminalOptions(argc, argv))
        return *answered;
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
    window.show();
    // Files named on the command line (a file manager's "Open with") are
    // added as if chosen in the add-files dialog; Qt has taken its own
    // options out already.
    QStringList files;
    for (const QString& argument : app.arguments().mid(1)) {
        if (!argument.startsWith('-'))
            files.append(QFileInfo(argument).absoluteFilePath());
    }
    if (window.startedUp())
        window.addGivenFiles(files);
    const int status = app.exec();
    return window.startedUp() ? status : 1;
}
