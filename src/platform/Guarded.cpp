/*
 * Catches whatever a command throws and shows its text in an error box, either at once or from the
 * event loop.
 */
#include "platform/Guarded.h"

#include "platform/Desktop.h"
#include "platform/FixedTexts.h"

#include <QCoreApplication>

#include <exception>

void reportError(const QString& text)
{
    desktop().message(Desktop::Box::Error, text, Desktop::Buttons::Ok);
}

void runGuarded(const std::function<void()>& command, ErrorReport report)
{
    QString error;
    try {
        command();
        return;
    } catch (const std::exception& e) {
        error = QString::fromStdString(e.what());
    } catch (...) {
        error = translated("Unknown error");
    }
    // Later queues the box, with its own copy of the text, on the application object's event loop.
    if (report == ErrorReport::Now)
        reportError(error);
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), [error] { reportError(error); }, Qt::QueuedConnection);
}
