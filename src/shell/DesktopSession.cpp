#include "shell/DesktopSession.h"

#include "platform/Guarded.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {
// The desktop entry the launcher knows the program by.
const QString LauncherApp = QStringLiteral("application://videoconverter.desktop");
const QString AppName = QStringLiteral("Video Converter");
// Notifications that stay until the user dismisses them, so a batch that
// ends at night is still told in the morning.
constexpr int NeverExpires = 0;
} // namespace

DesktopSession::DesktopSession(const QDBusConnection& sessionBus, const QDBusConnection& systemBus, QObject* parent)
    : QObject(parent), m_sessionBus(sessionBus), m_systemBus(systemBus)
{
}

// A launcher bar left showing would stay after the program has gone.
DesktopSession::~DesktopSession()
{
    if (m_running)
        showOnLauncher(0, false);
}

void DesktopSession::setBuses(const QDBusConnection& sessionBus, const QDBusConnection& systemBus)
{
    m_sessionBus = sessionBus;
    m_systemBus = systemBus;
}

void DesktopSession::batchStarted()
{
    ++m_batchNumber;
    m_running = true;
    m_shownPercent = -1;
    batchProgressed(0);
    askToStayAwake();
}

// The encoders report many times a second; the launcher hears of whole percents.
void DesktopSession::batchProgressed(double done)
{
    if (!m_running)
        return;
    const int percent = static_cast<int>(std::floor(std::clamp(done, 0.0, 1.0) * 100));
    if (percent == m_shownPercent)
        return;
    m_shownPercent = percent;
    showOnLauncher(percent / 100.0, true);
}

void DesktopSession::batchEnded()
{
    if (!m_running)
        return;
    m_running = false;
    m_inhibitor = QDBusUnixFileDescriptor();
    showOnLauncher(0, false);
}

void DesktopSession::notify(const QString& summary, const QString& body)
{
    if (!m_sessionBus.isConnected())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                       QStringLiteral("/org/freedesktop/Notifications"),
                                       QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    call << AppName << 0U << QStringLiteral("videoconverter") << summary << body << QStringList()
         << QVariantMap{{QStringLiteral("desktop-entry"), QStringLiteral("videoconverter")}} << NeverExpires;
    m_sessionBus.asyncCall(call);
}

// logind keeps the machine awake for as long as the descriptor it hands out
// stays open.
void DesktopSession::askToStayAwake()
{
    if (!m_systemBus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep:idle") << AppName << QStringLiteral("Converting videos") << QStringLiteral("block");
    auto* watcher = new QDBusPendingCallWatcher(m_systemBus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            guarded([this, batch = m_batchNumber](QDBusPendingCallWatcher* answered) {
                answered->deleteLater();
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *answered;
                if (reply.isValid() && m_running && batch == m_batchNumber)
                    m_inhibitor = reply.value();
            }));
}

void DesktopSession::showOnLauncher(double done, bool visible)
{
    if (!m_sessionBus.isConnected())
        return;
    // Any path of the launcher's will do; one per process keeps two
    // programs' signals apart.
    QDBusMessage update = QDBusMessage::createSignal(
        QStringLiteral("/com/canonical/unity/launcherentry/%1").arg(QCoreApplication::applicationPid()),
        QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    update << LauncherApp
           << QVariantMap{{QStringLiteral("progress"), done}, {QStringLiteral("progress-visible"), visible}};
    m_sessionBus.send(update);
}
