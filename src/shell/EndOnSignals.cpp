/*
 * Connects the ending-signal source to the window. On a signal, it records 128 plus the signal
 * number (SIGTERM, 15, gives 143), stops the batch, closes the window and exits the event loop
 * with that status.
 */
#include "shell/EndOnSignals.h"

#include "platform/EndingSignals.h"
#include "platform/Guarded.h"
#include "shell/MainWindow.h"

#include <QCoreApplication>

EndOnSignals::EndOnSignals(MainWindow& window) : m_signals(std::make_unique<EndingSignals>())
{
    QObject::connect(m_signals.get(), &EndingSignals::received, &window, guarded([this, &window](int signal) {
                         // The status is stored before exiting, so endingStatus can report it even
                         // when no event loop was running yet.
                         m_status = 128 + signal;
                         window.stopBatch();
                         window.close();
                         // Open dialogs, and an error box of the start-up, end with
                         // the program.
                         QCoreApplication::exit(*m_status);
                     }));
}

EndOnSignals::~EndOnSignals() = default;
