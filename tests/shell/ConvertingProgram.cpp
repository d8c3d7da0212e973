// The program as a user runs it, converting: its main window with its own
// reaction to ending signals, a file added and its batch started, into the
// folder "~/out". Prints "converting" once the batch runs. Argument: the
// clip to convert.

#include "shell/EndOnSignals.h"
#include "shell/MainWindow.h"
#include "support/ScriptedDesktop.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLineEdit>

#include <clocale>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (argc != 2)
        return 2;
    ScriptedDesktopScope desktop;
    desktop->fileChoices.push_back({QString::fromLocal8Bit(argv[1])});
    MainWindow window(testProgram());
    const EndOnSignals ending(window);
    window.show();
    window.findChild<QLineEdit*>(QStringLiteral("ed_output"))->setText(QStringLiteral("~/out"));
    window.addFiles();
    if (!waitUntil([&] { return !window.adder().isAdding(); }, 60000) || window.files().count() != 1)
        return 3;
    window.startBatch();
    if (!window.batch().isRunning())
        return 4;
    std::puts("converting");
    std::fflush(stdout);
    return app.exec();
}
