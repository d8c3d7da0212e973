#include "platform/DesktopQt.h"
#include "shell/EndOnSignals.h"
#include "shell/MainWindow.h"

#include <QApplication>

#include <clocale>

int main(int argc, char** argv)
{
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
