// The measure for the program's start-up: a bare Qt window holding a list of
// five columns, as little as a window with the program's list can be.

#include <QApplication>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    auto* list = new QTreeWidget(&window);
    list->setHeaderLabels({QStringLiteral("Title"), QStringLiteral("Width * Height"), QStringLiteral("Time"),
                           QStringLiteral("Output Size"), QStringLiteral("Status")});
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(list);
    window.resize(781, 558);
    window.show();
    return app.exec();
}
