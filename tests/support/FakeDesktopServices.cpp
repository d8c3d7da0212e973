/*
 * Brings up the fake notification daemon, logind and launcher watch on one named connection to a
 * private bus. The constructor registers both objects and both service names and listens for
 * launcher updates, and ready() reports whether every step succeeded. The destructor drops the
 * named connection, and launcherShows reads only the last recorded update.
 */
#include "support/FakeDesktopServices.h"

#include <QtMath>

namespace {
// Qt hands back an existing connection for a name already in use, so two live instances would
// share this one.
const QString ConnectionName = QStringLiteral("fake desktop services");
} // namespace

FakeDesktopServices::FakeDesktopServices(const PrivateBus& bus) : connection(bus.connect(ConnectionName))
{
    // An empty address means the daemon never printed one. The chain stops at the first step that
    // fails and leaves ready false.
    m_ready = !bus.address().isEmpty() && connection.isConnected() &&
              connection.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
                                        QDBusConnection::ExportAllSlots) &&
              connection.registerObject(QStringLiteral("/org/freedesktop/login1"), &logind,
                                        QDBusConnection::ExportAllSlots) &&
              connection.registerService(QStringLiteral("org.freedesktop.Notifications")) &&
              connection.registerService(QStringLiteral("org.freedesktop.login1")) &&
              connection.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                 QStringLiteral("Update"), &launcher, SLOT(Update(QString, QVariantMap)));
}

FakeDesktopServices::~FakeDesktopServices()
{
    QDBusConnection::disconnectFromBus(ConnectionName);
}

bool FakeDesktopServices::launcherShows(double progress, bool visible) const
{
    // False while no update has come; progress is compared within 1e-9 rather than exactly.
    return !launcher.updates.isEmpty() && qAbs(launcher.updates.last().progress - progress) < 1e-9 &&
           launcher.updates.last().visible == visible;
}
