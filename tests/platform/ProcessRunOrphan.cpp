// Runs the command line it is given through ProcessRun and passes on what
// the child prints, so that a test can kill this program and watch the child
// go with it.

#include "platform/ProcessRun.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ProcessRun run(64);
    QObject::connect(&run, &ProcessRun::output, [](const QByteArray& piece) {
        std::fwrite(piece.constData(), 1, size_t(piece.size()), stdout);
        std::fflush(stdout);
    });
    run.start(app.arguments().value(1), QString());
    return app.exec();
}
