#pragma once

#include "platform/Desktop.h"

#include <QList>

// The desktop of the tests that need no window: message boxes are recorded
// and answered OK (or No to a question); anything else a desktop offers
// fails the test, since the rules tested without a window have no business
// opening a dialog, a folder or a page.
class RecordingDesktop final : public Desktop {
public:
    struct Message {
        Box box;
        QString text;
        Buttons buttons;
    };

    bool message(Box box, const QString& text, Buttons buttons) override;
    QStringList openFiles(QWidget* parent, const OpenFilesRequest& request) override;
    int exec(QDialog& dialog) override;
    void popup(QMenu& menu, const QPoint& globalPos) override;
    bool openFolder(const QString& path) override;
    bool openUrl(const QString& url) override;
    void shutdownMachine() override;

    QList<Message> messages;
    QStringList texts() const;
};

// Installs a fresh recording desktop for the lifetime of a test.
class RecordingDesktopScope {
public:
    RecordingDesktopScope();
    ~RecordingDesktopScope();
    RecordingDesktop* operator->() { return m_desktop; }

private:
    RecordingDesktop* m_desktop;
};
