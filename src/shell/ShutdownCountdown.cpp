/*
 * Builds the countdown dialog, whose timer runs only while it is shown and takes one second off
 * per tick, rewriting the message each time; reaching zero accepts the dialog, the same result as
 * the shut-down button.
 */
#include "shell/ShutdownCountdown.h"

#include "platform/FixedTexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ShutdownCountdown::ShutdownCountdown(const QStringList& failures, int seconds, QWidget* parent, int tickMs)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_failed(failures.size()),
      m_secondsLeft(seconds)
{
    setObjectName(QStringLiteral("fm_shutdown"));
    setWindowTitle(translated("Shut down"));
    setMinimumWidth(420);

    message = new QLabel(this);
    message->setObjectName(QStringLiteral("countdown"));
    message->setWordWrap(true);
    auto* failed = new QLabel(failures.join('\n'), this);
    failed->setWordWrap(true);
    failed->setTextInteractionFlags(Qt::TextSelectableByMouse);

    shutDownButton = new QPushButton(translated("&Shut down now"), this);
    cancelButton = new QPushButton(translated("&Cancel"), this);
    // Enter keeps the computer on: the focus and the default are Cancel's.
    shutDownButton->setAutoDefault(false);
    cancelButton->setDefault(true);
    cancelButton->setFocus(Qt::OtherFocusReason);
    connect(shutDownButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(shutDownButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message);
    layout->addWidget(failed);
    layout->addLayout(buttons);

    m_timer.setInterval(tickMs);
    connect(&m_timer, &QTimer::timeout, this, &ShutdownCountdown::tick);
    showSecondsLeft();
}

void ShutdownCountdown::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Counting starts only when the dialog appears, and hideEvent stops it, so a hidden dialog
    // never counts down.
    m_timer.start();
}

void ShutdownCountdown::hideEvent(QHideEvent* event)
{
    m_timer.stop();
    QDialog::hideEvent(event);
}

void ShutdownCountdown::tick()
{
    --m_secondsLeft;
    showSecondsLeft();
    // With seconds = 10 the tenth tick brings it to 0 and accepts; a start value of 0 or less
    // accepts at the first tick.
    if (m_secondsLeft <= 0)
        accept();
}

void ShutdownCountdown::showSecondsLeft()
{
    const QString text =
        m_failed == 1
            ? translated("1 file of the batch failed. The computer shuts down in %1 s unless you cancel.")
            : translated("%1 files of the batch failed. The computer shuts down in %2 s unless you cancel.").arg(m_failed);
    message->setText(text.arg(m_secondsLeft));
}
