#pragma once

#include <memory>
#include <optional>

class EndingSignals;
class MainWindow;

// Lets the program end cleanly when the session or the user ends it by a
// signal (SIGTERM at a logout, SIGHUP, SIGINT), without a question: a running
// batch is stopped, so that its encoder group ends and removes its partial
// file, the settings are saved as at a close, and the program quits with the
// status 128 + the signal. Lives as long as the window's event loop runs.
class EndOnSignals {
public:
    explicit EndOnSignals(MainWindow& window);
    ~EndOnSignals();
    EndOnSignals(const EndOnSignals&) = delete;
    EndOnSignals& operator=(const EndOnSignals&) = delete;

    // The status to end with, once a signal has come. A signal that comes
    // while an error box holds the start-up closes the box before the
    // program's event loop has begun: the program must then end with this
    // status rather than begin it.
    std::optional<int> endingStatus() const { return m_status; }

private:
    std::unique_ptr<EndingSignals> m_signals;
    std::optional<int> m_status;
};
