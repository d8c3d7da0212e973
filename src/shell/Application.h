#pragma once

#include <QApplication>

// The application object. An error raised in any handler ends that handler and
// is shown in an error box; the program goes on.
class Application final : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows an error text the way the application reports every handler's error.
void reportError(const QString& text);
