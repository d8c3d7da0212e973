#pragma once

#include <QString>
#include <stdexcept>

// The one error type the program raises from a handler. It travels up to the
// application's error report, which shows its text and lets the program go on.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};
