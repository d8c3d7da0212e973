/*
 * Records every desktop call in the public lists and answers each call that needs an answer from
 * the front of a script deque, consuming it; an empty script answers as a cancelling user would.
 */
#include "support/ScriptedDesktop.h"

#include <QDialog>
#include <QMenu>

bool ScriptedDesktop::message(Box box, const QString& text, Buttons buttons)
{
    messages.append({box, text, buttons});
    // Boxes with only an OK button answer true and take nothing from the script, so the scripted
    // answers line up with the Yes/No boxes alone.
    if (buttons == Buttons::Ok)
        return true;
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

QStringList ScriptedDesktop::openFiles(QWidget*, const OpenFilesRequest& request)
{
    fileRequests.append(request);
    if (fileChoices.empty())
        return {};
    QStringList choice = fileChoices.front();
    fileChoices.pop_front();
    return choice;
}

int ScriptedDesktop::exec(QDialog& dialog)
{
    execTitles.append(dialog.windowTitle());
    if (dialogSteps.empty())
        return QDialog::Rejected;
    // Popped before the step runs, so a dialog that the step itself opens takes the next step.
    auto step = std::move(dialogSteps.front());
    dialogSteps.pop_front();
    // Show the dialog as a modal loop would, so its show handlers run.
    dialog.show();
    const int result = step(dialog);
    dialog.hide();
    return result;
}

void ScriptedDesktop::popup(QMenu& menu, const QPoint& globalPos)
{
    popups.append({&menu, globalPos});
}

bool ScriptedDesktop::openFolder(const QString& path)
{
    if (nothingOpens)
        return false;
    openedFolders.append(path);
    return true;
}

bool ScriptedDesktop::openUrl(const QString& url)
{
    if (nothingOpens)
        return false;
    openedUrls.append(url);
    return true;
}

void ScriptedDesktop::shutdownMachine()
{
    ++shutdowns;
}

ScriptedDesktopScope::ScriptedDesktopScope()
{
    auto desktop = std::make_unique<ScriptedDesktop>();
    m_desktop = desktop.get();
    setDesktop(std::move(desktop));
}

ScriptedDesktopScope::~ScriptedDesktopScope()
{
    setDesktop(nullptr);
}
