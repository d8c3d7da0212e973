/*
 * Answers the shared desktop calls for a run without a window: messages go to the console's error
 * stream, and every other request does nothing.
 */
#include "cli/TerminalDesktop.h"

#include "cli/Console.h"

bool TerminalDesktop::message(Box, const QString& text, Buttons buttons)
{
    m_console.error(text);
    // Only an Ok-only message counts as accepted; any other set of buttons returns false, so a
    // question is answered No.
    return buttons == Buttons::Ok;
}

QStringList TerminalDesktop::openFiles(QWidget*, const OpenFilesRequest&) { return {}; }

// QDialog::Rejected, without the widgets library.
int TerminalDesktop::exec(QDialog&) { return 0; }

void TerminalDesktop::popup(QMenu&, const QPoint&) {}
bool TerminalDesktop::openFolder(const QString&) { return false; }
bool TerminalDesktop::openUrl(const QString&) { return false; }
void TerminalDesktop::shutdownMachine() {}
