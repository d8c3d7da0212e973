#include "shell/EndOnSignals.h"

#include "platform/EndingSignals.h"
#include "platform/Guarded.h"
#include "shell/MainWindow.h"

#include <QCoreApplication>

void endOnSignals(MainWindow& window)
{
    auto* ending = new EndingSignals(&window);
    QObject::connect(ending, &EndingSignals::received, &window, guarded([&window](int signal) {
                         window.stopBatch();
                         window.close();
                         // Open dialogs end with the program.
                         QCoreApplication::exit(128 + signal);
                     }));
}
