#include "cli/TerminalDesktop.h"

#include "cli/Console.h"

bool TerminalDesktop::message(Box, const QString& text, Buttons buttons)
{
    m_console.error(text);
    return buttons == Buttons::Ok;
}

QStringList TerminalDesktop::openFiles(QWidget*, const OpenFilesRequest&) { return {}; }

// QDialog::Rejected, without the widgets library.
int TerminalDesktop::exec(QDialog&) { return 0; }

void TerminalDesktop::popup(QMenu&, const QPoint&) {}
void TerminalDesktop::openFolder(const QString&) {}
void TerminalDesktop::openUrl(const QString&) {}
void TerminalDesktop::shutdownMachine() {}
