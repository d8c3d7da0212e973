/*
 * Wraps Qt's event dispatch so that an exception from any handler is caught and shown through
 * reportError, and the event counts as unhandled while the event loop goes on.
 */
#include "shell/Application.h"

#include "platform/AppError.h"
#include "platform/Desktop.h"

#include <exception>

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Video Converter"));
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        reportError(QString::fromStdString(error.what()));
    } catch (...) {
        reportError(QStringLiteral("Unknown error"));
    }
    // Reached only after a caught exception; false tells Qt the event was not handled.
    return false;
}

void reportError(const QString& text)
{
    desktop().message(Desktop::Box::Error, text, Desktop::Buttons::Ok);
}
