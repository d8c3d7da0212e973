#include "platform/DesktopQt.h"
#include "shell/AppWindows.h"
#include "shell/Application.h"
#include "shell/MainWindow.h"

int main(int argc, char** argv)
{
    Application app(argc, argv);
    setDesktop(std::make_unique<DesktopQt>());
    AppWindows windows(runningProgram());
    windows.main->show();
    return app.exec();
}
