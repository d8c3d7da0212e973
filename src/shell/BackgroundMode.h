#pragma once

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>

class QWidget;

// "Run Background": the window gives way to an icon in the tray until the icon
// is clicked. Everything that runs goes on running.
class BackgroundMode final : public QObject {
    Q_OBJECT
public:
    BackgroundMode(QWidget* window, const QIcon& icon,
                   std::function<bool()> trayAvailable = &QSystemTrayIcon::isSystemTrayAvailable);

    void goToBackground();
    void trayActivated(QSystemTrayIcon::ActivationReason reason);

    bool iconShown() const { return m_icon.isVisible(); }

private:
    QWidget* m_window;
    QSystemTrayIcon m_icon;
    std::function<bool()> m_trayAvailable;
};
