#pragma once

#include "platform/Desktop.h"

// The desktop of a real session: standard message boxes and file dialog, the
// user's file manager and browser, and the system's power-off command.
class DesktopQt final : public Desktop {
public:
    bool message(Box box, const QString& text, Buttons buttons) override;
    QStringList openFiles(QWidget* parent, const OpenFilesRequest& request) override;
    int exec(QDialog& dialog) override;
    void popup(QMenu& menu, const QPoint& globalPos) override;
    bool openFolder(const QString& path) override;
    bool openUrl(const QString& url) override;
    void shutdownMachine() override;
};
