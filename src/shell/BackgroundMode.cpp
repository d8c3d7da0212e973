/*
 * Switches the window between being shown and living as a tray icon. The constructor builds the
 * icon's menu from a Show entry plus the window's own pause, stop and quit actions. goToBackground
 * shows the icon and hides the window, or only minimises the window when no tray exists. A click
 * on the icon, or the Show entry, brings the window back and hides the icon again, and
 * showBatchState appends a batch line to the fixed tip.
 */
#include "shell/BackgroundMode.h"

#include "platform/FixedTexts.h"
#include "platform/Guarded.h"

#include <QMenu>
#include <QWidget>

namespace {
const QString Tip = QStringLiteral("Vel Software");
} // namespace

BackgroundMode::BackgroundMode(QWidget* window, const QIcon& icon, const Commands& commands,
                               std::function<bool()> trayAvailable)
    : QObject(window), m_window(window), m_icon(icon), m_menu(new QMenu(window)),
      m_trayAvailable(std::move(trayAvailable))
{
    m_menu->setObjectName(QStringLiteral("tray_menu"));
    QAction* show = m_menu->addAction(translated(UI_TEXT("S&how")));
    show->setObjectName(QStringLiteral("tray_show"));
    connect(show, &QAction::triggered, this, guarded([this] { showWindow(); }));
    m_menu->addSeparator();
    m_menu->addAction(commands.pause);
    m_menu->addAction(commands.stop);
    m_menu->addSeparator();
    m_menu->addAction(commands.quit);
    m_icon.setContextMenu(m_menu);
    m_icon.setToolTip(Tip);
    connect(&m_icon, &QSystemTrayIcon::activated, this, guarded([this](QSystemTrayIcon::ActivationReason reason) {
                trayActivated(reason);
            }));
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
    // Only a plain click restores the window; other reasons, such as a context request, leave it
    // hidden.
    if (reason == QSystemTrayIcon::Trigger)
        showWindow();
}

void BackgroundMode::showWindow()
{
    m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
    m_icon.hide();
}

void BackgroundMode::showBatchState(const QString& state)
{
    // An empty state restores the fixed tip alone; otherwise the state goes on a second line below
    // it.
    m_icon.setToolTip(state.isEmpty() ? Tip : Tip + '\n' + state);
}
