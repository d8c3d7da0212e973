#pragma once

#include <QDialog>
#include <QStringList>
#include <QTimer>

class QLabel;
class QPushButton;

// The last word before the computer is shut down after a batch in which
// files failed: the user has a while to see what failed and keep the
// computer on. When the time is up the dialog is accepted as if "Shut down
// now" had been pressed; Cancel, Esc and the close box keep the computer on.
class ShutdownCountdown final : public QDialog {
    Q_OBJECT
public:
    // `failures` are "name: reason" lines; one second lasts `tickMs`.
    ShutdownCountdown(const QStringList& failures, int seconds, QWidget* parent, int tickMs = 1000);

    int secondsLeft() const { return m_secondsLeft; }

    QLabel* message;
    QPushButton* shutDownButton;
    QPushButton* cancelButton;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void tick();
    void showSecondsLeft();

    const qsizetype m_failed;
    int m_secondsLeft;
    QTimer m_timer;
};
