#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

class QDialog;
class QMenu;
class QWidget;

// Everything that talks to the user or to the desktop goes through here, so
// that tests can put a scripted desktop in its place: no test may ever block on
// a dialog, open a browser or shut the machine down.
class Desktop {
public:
    enum class Box { Warning, Confirmation, Information, Error };
    enum class Buttons { Ok, YesNo };

    virtual ~Desktop() = default;

    // Returns true for OK or Yes.
    virtual bool message(Box box, const QString& text, Buttons buttons) = 0;

    struct OpenFilesRequest {
        QString caption;
        QStringList filters; // "Description (patterns)" entries, in order
        bool showHidden = true;
        QString folder; // where the dialog opens; empty for the dialog's own choice
    };
    // The chosen files in the dialog's order; empty when cancelled.
    virtual QStringList openFiles(QWidget* parent, const OpenFilesRequest& request) = 0;

    // Shows a modal dialog of the program and returns its result code.
    virtual int exec(QDialog& dialog) = 0;
    // Opens a popup menu at a global screen position.
    virtual void popup(QMenu& menu, const QPoint& globalPos) = 0;

    // False when nothing could be started to show the folder or the page.
    virtual bool openFolder(const QString& path) = 0;
    virtual bool openUrl(const QString& url) = 0;
    virtual void shutdownMachine() = 0;
};

// The desktop in use. The program starts with the real one; tests install theirs.
Desktop& desktop();
void setDesktop(std::unique_ptr<Desktop> replacement);

// Shows the folder in the user's file manager, the file in the program the
// desktop opens it with, or the page in the browser; when none can be started, tells the user the path or address to open by
// hand instead of doing nothing.
void showFolder(const QString& path);
void showFile(const QString& path);
void showPage(const QString& url);
