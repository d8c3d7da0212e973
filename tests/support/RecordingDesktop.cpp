/*
 * A desktop for tests that records every message box and answers it, and fails the running test
 * through ADD_FAILURE for any file dialog, dialog, menu, folder, page or shutdown request.
 * RecordingDesktopScope installs one through setDesktop for its lifetime, keeps a pointer to it
 * for reading what was recorded, and removes it on destruction.
 */
#include "support/RecordingDesktop.h"

#include <gtest/gtest.h>

bool RecordingDesktop::message(Box box, const QString& text, Buttons buttons)
{
    messages.append({box, text, buttons});
    // Only a message whose buttons are exactly Ok is answered true.
    return buttons == Buttons::Ok;
}

QStringList RecordingDesktop::texts() const
{
    QStringList all;
    for (const Message& shown : messages)
        all.append(shown.text);
    return all;
}

QStringList RecordingDesktop::openFiles(QWidget*, const OpenFilesRequest& request)
{
    // ADD_FAILURE does not end the test, so an empty list is returned as if no file was chosen.
    ADD_FAILURE() << "a file dialog was opened: " << request.caption.toStdString();
    return {};
}

int RecordingDesktop::exec(QDialog&)
{
    ADD_FAILURE() << "a dialog was shown";
    return 0;
}

void RecordingDesktop::popup(QMenu&, const QPoint&)
{
    ADD_FAILURE() << "a menu was opened";
}

bool RecordingDesktop::openFolder(const QString& path)
{
    ADD_FAILURE() << "a folder was opened: " << path.toStdString();
    // Answers true so the caller goes on as though the folder had opened.
    return true;
}

bool RecordingDesktop::openUrl(const QString& url)
{
    ADD_FAILURE() << "a page was opened: " << url.toStdString();
    return true;
}

void RecordingDesktop::shutdownMachine()
{
    ADD_FAILURE() << "the machine was to be shut down";
}

RecordingDesktopScope::RecordingDesktopScope()
{
    auto desktop = std::make_unique<RecordingDesktop>();
    // The pointer is taken before ownership moves to setDesktop, and is read only while the scope
    // lasts.
    m_desktop = desktop.get();
    setDesktop(std::move(desktop));
}

RecordingDesktopScope::~RecordingDesktopScope()
{
    // Removes the recording desktop, so that nothing it recorded is reached after the scope ends.
    setDesktop(nullptr);
}
