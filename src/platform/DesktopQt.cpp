#include "platform/DesktopQt.h"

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
    return QMessageBox::NoIcon;
}

QString titleFor(Desktop::Box box)
{
    switch (box) {
    case Desktop::Box::Warning: return QStringLiteral("Warning");
    case Desktop::Box::Confirmation: return QStringLiteral("Confirm");
    case Desktop::Box::Information: return QStringLiteral("Information");
    case Desktop::Box::Error: return QStringLiteral("Error");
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
    const int answer = dialog.exec();
    return answer == QMessageBox::Yes || answer == QMessageBox::Ok;
}

QStringList DesktopQt::openFiles(QWidget* parent, const OpenFilesRequest& request)
{
    QFileDialog dialog(parent, request.caption);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setNameFilters(request.filters);
    if (request.showHidden)
        dialog.setFilter(dialog.filter() | QDir::Hidden);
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

void DesktopQt::openFolder(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void DesktopQt::openUrl(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url));
}

void DesktopQt::shutdownMachine()
{
    if (!QProcess::startDetached(QStringLiteral("systemctl"), {QStringLiteral("poweroff")}))
        QProcess::startDetached(QStringLiteral("shutdown"), {QStringLiteral("-P"), QStringLiteral("now")});
}
