#include "shell/BackgroundMode.h"

#include <QWidget>

BackgroundMode::BackgroundMode(QWidget* window, const QIcon& icon, std::function<bool()> trayAvailable)
    : QObject(window), m_window(window), m_icon(icon), m_trayAvailable(std::move(trayAvailable))
{
    m_icon.setToolTip(QStringLiteral("Vel Software"));
    connect(&m_icon, &QSystemTrayIcon::activated, this, &BackgroundMode::trayActivated);
}

void BackgroundMode::goToBackground()
{
    // Many desktops have no tray: hiding the window there would leave no way
    // back to it (or to a running batch), so it is only minimised.
    if (!m_trayAvailable()) {
        m_window->showMinimized();
        return;
    }
    m_icon.show();
    m_window->hide();
}

void BackgroundMode::trayActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::Trigger)
        return;
    m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
    m_icon.hide();
}
