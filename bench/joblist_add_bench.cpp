// Adds a folder of clips through the real main window, offscreen, several
// times over, and sets the time per added file beside plain ffprobe and beside
// register.dat alone on the same files. The rounds take turns, and the list is
// not cleared between them, so the last round ends with rounds x files rows;
// the process's resident memory is read then.
// Usage: joblist_bench FOLDER [rounds]   (run by bench/joblist_add_cost.sh)

#include "joblist/FolderChooser.h"
#include "shell/MainWindow.h"
#include "support/ScriptedDesktop.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>

namespace {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Resident memory of this process, kB.
long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Milliseconds per file for running a program on every file in turn.
double runEach(const QString& program, const QStringList& before, const QStringList& files)
{
    QElapsedTimer clock;
    clock.start();
    for (const QString& file : files) {
        QProcess run;
        run.setStandardOutputFile(QProcess::nullDevice());
        run.setStandardErrorFile(QProcess::nullDevice());
        run.start(program, before + QStringList{file});
        run.waitForFinished(-1);
    }
    return double(clock.elapsed()) / files.size();
}

double addFolderThroughTheWindow(MainWindow& main, ScriptedDesktop& desktop, const QString& folder, int files)
{
    desktop.dialogSteps.push_back([folder](QDialog& dialog) {
        auto& chooser = static_cast<FolderChooser&>(dialog);
        chooser.tree->setCurrentItem(chooser.reveal(folder));
        chooser.okButton->click();
        return chooser.result();
    });
    // The add goes on in the application's own event loop, left once it is over.
    QTimer addOver;
    QObject::connect(&addOver, &QTimer::timeout, [&main] {
        if (!main.adder().isAdding())
            QCoreApplication::quit();
    });
    addOver.start(1);
    QElapsedTimer clock;
    clock.start();
    main.addFolder();
    QCoreApplication::exec();
    return double(clock.elapsed()) / files;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: joblist_bench FOLDER [rounds]\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    QStringList files;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        files.append(folder + '/' + name);

    TestSession session;
    ScriptedDesktopScope desktop;
    MainWindow main(testProgram());
    main.show();
    const long startKilobytes = residentKilobytes();
    const QString encoder = main.location().programDir + QStringLiteral("register.dat");

    QList<double> ours, ffprobe, registerDat;
    for (int round = 0; round < rounds; ++round) {
        // Taking turns at going first, so that neither side gains by the order.
        if (round % 2 == 0)
            ours.append(addFolderThroughTheWindow(main, *desktop, folder, int(files.size())));
        ffprobe.append(runEach(QStringLiteral("ffprobe"), {}, files));
        registerDat.append(runEach(encoder, {QStringLiteral("-i")}, files));
        if (round % 2 == 1)
            ours.append(addFolderThroughTheWindow(main, *desktop, folder, int(files.size())));
    }
    const int rows = main.files().count();
    const long endKilobytes = residentKilobytes();

    std::printf("adding %lld files through the folder command, medians of %d rounds, ms per file:\n",
                static_cast<long long>(files.size()), rounds);
    std::printf("  window add %.1f   ffprobe %.1f   register.dat -i %.1f   add / ffprobe %.2f\n", median(ours),
                median(ffprobe), median(registerDat), median(ours) / median(ffprobe));
    std::printf("resident memory: %ld kB with the window shown, %ld kB with %d rows (%.1f kB per row)\n",
                startKilobytes, endKilobytes, rows, double(endKilobytes - startKilobytes) / std::max(rows, 1));
    std::printf("not supported reports: %lld\n", static_cast<long long>(desktop->messages.size()));
    return 0;
}
