#pragma once

#include "platform/Desktop.h"

class Console;

// The desktop of a run without a window: a message that the shared rules show
// in a box goes to standard error, a question is answered No, and there is no
// dialog, menu, folder, page or shutdown to offer.
class TerminalDesktop final : public Desktop {
public:
    explicit TerminalDesktop(Console& console) : m_console(console) {}

    bool message(Box box, const QString& text, Buttons buttons) override;
    QStringList openFiles(QWidget* parent, const OpenFilesRequest& request) override;
    int exec(QDialog& dialog) override;
    void popup(QMenu& menu, const QPoint& globalPos) override;
    bool openFolder(const QString& path) override;
    bool openUrl(const QString& url) override;
    void shutdownMachine() override;

private:
    Console& m_console;
};
