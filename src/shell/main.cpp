#include "platform/DesktopQt.h"
#include "shell/AppWindows.h"
#include "shell/Application.h"
#include "shell/MainWindow.h"

#include <clocale>

int main(int argc, char** argv)
{
    // The preview draws into X11 windows: on a Wayland desktop the program
    // runs through its X server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    Application app(argc, argv);
    // The preview library reads numbers the C way whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    setDesktop(std::make_unique<DesktopQt>());
    AppWindows windows(runningProgram());
    windows.main->show();
    return app.exec();
}
