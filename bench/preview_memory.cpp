// What the preview holds on to: plays a clip in a panel again and again, each
// time until it has played a few seconds, and prints the process's resident
// memory after each preview has closed, one figure (kB) a line.
// Usage: vc_bench_preview_memory <clip> <previews>

#include "preview/PreviewLibrary.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>

#include <clocale>
#include <cstdio>

namespace {
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Runs the event loop until the condition holds or the time runs out.
bool spinUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <clip> <previews>\n", argv[0]);
        return 2;
    }
    const QString clip = QString::fromLocal8Bit(argv[1]);
    const int previews = std::atoi(argv[2]);
    QWidget panel;
    panel.resize(385, 232);
    panel.show();
    PreviewLibrary library;
    double position = 0;
    QObject::connect(&library, &PreviewLibrary::positionChanged, [&](double seconds) { position = seconds; });
    std::printf("%ld\n", residentKb());
    for (int n = 0; n < previews; ++n) {
        position = 0;
        if (!library.play(panel, clip)) {
            std::fprintf(stderr, "%s\n", qPrintable(library.errorText()));
            return 1;
        }
        if (!spinUntil([&] { return position > 3; }, 20000)) {
            std::fprintf(stderr, "the clip did not play\n");
            return 1;
        }
        library.close();
        spinUntil([] { return false; }, 200);
        std::printf("%ld\n", residentKb());
        std::fflush(stdout);
    }
    return 0;
}
