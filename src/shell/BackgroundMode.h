#pragma once

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>

class QAction;
class QMenu;
class QWidget;

// "Run Background": the window gives way to an icon in the tray until the icon
// is clicked. Everything that runs goes on running; the icon's menu offers
// the batch's commands and its tip tells how the batch goes.
class BackgroundMode final : public QObject {
    Q_OBJECT
public:
    // The window's own commands, which the icon's menu offers as they stand.
    struct Commands {
        QAction* pause = nullptr; // "Pause" or "Continue"
        QAction* stop = nullptr;
        QAction* quit = nullptr;
    };

    BackgroundMode(QWidget* window, const QIcon& icon, const Commands& commands,
                   std::function<bool()> trayAvailable = &QSystemTrayIcon::isSystemTrayAvailable);

    void goToBackground();
    void trayActivated(QSystemTrayIcon::ActivationReason reason);
    // The window back in front, the icon gone.
    void showWindow();
    // A line on the batch for the icon's tip; empty when none runs.
    void showBatchState(const QString& state);

    bool iconShown() const { return m_icon.isVisible(); }
    QString toolTip() const { return m_icon.toolTip(); }
    QMenu* menu() const { return m_menu; }

private:
    QWidget* m_window;
    QSystemTrayIcon m_icon;
    QMenu* m_menu;
    std::function<bool()> m_trayAvailable;
};
