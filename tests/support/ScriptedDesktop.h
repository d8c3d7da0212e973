#pragma once

#include "platform/Desktop.h"

#include <QList>
#include <QPointer>

#include <deque>
#include <functional>

class QDialog;
class QMenu;

// A desktop that never blocks and never reaches the real one: message boxes
// answer from a script, dialogs run a scripted step instead of a modal loop,
// and folders, pages and shut-downs are only recorded.
class ScriptedDesktop final : public Desktop {
public:
    struct Message {
        Box box;
        QString text;
        Buttons buttons;
    };
    struct Popup {
        QPointer<QMenu> menu;
        QPoint globalPos;
    };

    bool message(Box box, const QString& text, Buttons buttons) override;
    QStringList openFiles(QWidget* parent, const OpenFilesRequest& request) override;
    int exec(QDialog& dialog) override;
    void popup(QMenu& menu, const QPoint& globalPos) override;
    bool openFolder(const QString& path) override;
    bool openUrl(const QString& url) override;
    void shutdownMachine() override;

    // Answers for Yes/No boxes, taken in order; an empty script answers No.
    std::deque<bool> answers;
    // File dialog results, taken in order; an empty script cancels.
    std::deque<QStringList> fileChoices;
    // Steps run in place of a modal dialog's loop, taken in order; each gets
    // the dialog and returns its result code. An empty script rejects.
    std::deque<std::function<int(QDialog&)>> dialogSteps;
    QList<OpenFilesRequest> fileRequests;
    // As on a desktop without a file manager or a browser: nothing opens.
    bool nothingOpens = false;

    QList<Message> messages;
    QList<Popup> popups;
    QStringList openedFolders;
    QStringList openedUrls;
    QList<QString> execTitles;
    int shutdowns = 0;
};

// Installs a fresh scripted desktop for the lifetime of a test and hands it out.
class ScriptedDesktopScope {
public:
    ScriptedDesktopScope();
    ~ScriptedDesktopScope();
    ScriptedDesktop& operator*() { return *m_desktop; }
    ScriptedDesktop* operator->() { return m_desktop; }

private:
    ScriptedDesktop* m_desktop;
};
