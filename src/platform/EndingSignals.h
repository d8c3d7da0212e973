#pragma once

#include <QObject>

class QSocketNotifier;

// The signals with which a session or a user ends a program: SIGTERM (a
// logout, a shutdown, a plain kill), SIGHUP (the session or terminal gone)
// and SIGINT (Ctrl+C). While the one object of this class lives they no
// longer end the program at once: each is reported from the event loop, so
// that the program can end cleanly. The handler only writes the signal's
// number into a pipe; all the work happens on the GUI thread.
class EndingSignals final : public QObject {
    Q_OBJECT
public:
    explicit EndingSignals(QObject* parent = nullptr);
    // The signals end the program at once again.
    ~EndingSignals() override;
    Q_DISABLE_COPY_MOVE(EndingSignals)

signals:
    void received(int signal);

private:
    void readPipe();

    QSocketNotifier* m_notifier = nullptr;
};
