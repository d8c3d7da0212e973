/*
 * Implements Desktop with Qt widgets and services. message maps the box kind to an icon and a
 * translated title and returns the user's answer, and openFiles runs a file dialog for existing
 * files. Folders, files and pages go to QDesktopServices, and power-off is started as a detached
 * system command. Nothing here keeps state between calls; each dialog is built on the stack and
 * destroyed when it returns.
 */
#include "platform/DesktopQt.h"

#include "platform/FixedTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

namespace {
QMessageBox::Icon iconFor(Desktop::Box box)
{
    switch (box) {
    case Desktop::Box::Warning: return QMessageBox::Warning;
    case Desktop::Box::Confirmation: return QMessageBox::Question;
    case Desktop::Box::Information: return QMessageBox::Information;
    case Desktop::Box::Error: return QMessageBox::Critical;
    }
    // Reached only for a value outside the enum, since the switch covers every named kind.
    return QMessageBox::NoIcon;
}

QString titleFor(Desktop::Box box)
{
    switch (box) {
    case Desktop::Box::Warning: return translated("Warning");
    case Desktop::Box::Confirmation: return translated("Confirm");
    case Desktop::Box::Information: return translated("Information");
    case Desktop::Box::Error: return translated("Error");
    }
    return {};
}
} // namespace

bool DesktopQt::message(Box box, const QString& text, Buttons buttons)
{
    QMessageBox dialog(iconFor(box), titleFor(box), text,
                       buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                       QApplication::activeWindow());
    // Every Yes/No question asks before something is lost (the list, a
    // running conversion): Enter alone must not say yes.
    if (buttons == Buttons::YesNo)
        dialog.setDefaultButton(QMessageBox::No);
    // Standard buttons carry Qt's own texts, so each button present in this box is given the
    // program's translation instead; absent buttons are skipped.
    const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Yes, UI_TEXT("Yes")}, {QMessageBox::No, UI_TEXT("No")}, {QMessageBox::Ok, UI_TEXT("OK")}};
    for (const auto& [button, caption] : captions) {
        if (QAbstractButton* shown = dialog.button(button))
            shown->setText(translated(caption));
    }
    // A path or address in a message is there to be copied.
    dialog.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    const int answer = dialog.exec();
    // Only Yes or OK count as agreement; any other result, No included, gives false.
    return answer == QMessageBox::Yes || answer == QMessageBox::Ok;
}

QStringList DesktopQt::openFiles(QWidget* parent, const OpenFilesRequest& request)
{
    QFileDialog dialog(parent, request.caption);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setNameFilters(request.filters);
    // Hidden entries are added to the dialog's current filter rather than replacing it.
    if (request.showHidden)
        dialog.setFilter(dialog.filter() | QDir::Hidden);
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    // A cancelled dialog gives an empty list.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

int DesktopQt::exec(QDialog& dialog)
{
    return dialog.exec();
}

void DesktopQt::popup(QMenu& menu, const QPoint& globalPos)
{
    menu.popup(globalPos);
}

bool DesktopQt::openFolder(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool DesktopQt::openUrl(const QString& url)
{
    return QDesktopServices::openUrl(QUrl(url));
}

void DesktopQt::shutdownMachine()
{
    // The fallback runs only when systemctl could not be started at all, not when it started and
    // then failed.
    if (!QProcess::startDetached(QStringLiteral("systemctl"), {QStringLiteral("poweroff")}))
        QProcess::startDetached(QStringLiteral("shutdown"), {QStringLiteral("-P"), QStringLiteral("now")});
}
