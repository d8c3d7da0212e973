#include "platform/DesktopQt.h"
#include "shell/AppWindows.h"
#include "shell/Application.h"
#include "shell/MainWindow.h"

#include <clocale>

int main(int argc, char** argv)
{
    Application app(argc, argv);
    // The preview library reads numbers the C way whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    setDesktop(std::make_unique<DesktopQt>());
    AppWindows windows(runningProgram());
    windows.main->show();
    return app.exec();
}
