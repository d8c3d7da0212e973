#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

// What the desktop learns of a batch: the launcher shows its progress, the
// machine does not go to sleep under it, and a notification tells its end to
// a user who is looking elsewhere. Each desktop service is asked without
// waiting for it; a desktop that lacks one (no session bus, no logind, no
// notification daemon) simply goes without.
class DesktopSession final : public QObject {
    Q_OBJECT
public:
    // The launcher and the notifications are on the session bus, logind on
    // the system bus.
    DesktopSession(const QDBusConnection& sessionBus, const QDBusConnection& systemBus, QObject* parent = nullptr);
    ~DesktopSession() override;

    // Speaks on other buses from now on (a test's private one).
    void setBuses(const QDBusConnection& sessionBus, const QDBusConnection& systemBus);

    void batchStarted();
    // How much of the batch is done, 0 to 1.
    void batchProgressed(double done);
    // Over or stopped: the launcher's bar goes and the machine may sleep again.
    void batchEnded();
    void notify(const QString& summary, const QString& body);

    // The machine is kept awake: logind's inhibitor is held.
    bool keepsAwake() const { return m_inhibitor.isValid(); }

private:
    void askToStayAwake();
    void showOnLauncher(double done, bool visible);

    QDBusConnection m_sessionBus;
    QDBusConnection m_systemBus;
    // Closing it (by letting it go) is how logind learns the batch is over.
    QDBusUnixFileDescriptor m_inhibitor;
    // Counts the batches, so that an inhibitor granted after its batch ended is let go at once.
    int m_batchNumber = 0;
    bool m_running = false;
    int m_shownPercent = -1;
};
