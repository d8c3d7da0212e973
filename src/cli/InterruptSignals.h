#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the signals that ask a command-line run to end (SIGINT from Ctrl+C,
// SIGTERM from a job scheduler, SIGHUP from a lost terminal) into
// interrupted() on the event loop. The handler itself only writes the
// signal's number into a pipe, the one thing it may safely do.
class InterruptSignals final : public QObject {
    Q_OBJECT
public:
    explicit InterruptSignals(QObject* parent = nullptr);
    // The signals end the process again, as they did before.
    ~InterruptSignals() override;
    Q_DISABLE_COPY_MOVE(InterruptSignals)

signals:
    void interrupted(int signal);

private:
    void readSignals();

    int m_readEnd = -1;
    QSocketNotifier* m_notifier = nullptr;
};
