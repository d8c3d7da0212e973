// The encoder command the program runs for a clip under one profile with its
// default settings, for scripts that time or score what users get.
// Usage: vc_bench_command PROGRAM_DIR CLIP OUTPUT_FOLDER SLOT
// Prints the planned kbit/s as "planned VIDEO AUDIO" on the first line, then
// the command's arguments one to a line, the encoder's path first.

#include "ProgramJob.h"

#include "conversion/OutputName.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: vc_bench_command PROGRAM_DIR CLIP OUTPUT_FOLDER SLOT\n");
        return 2;
    }
    const QString programDir = QFileInfo(args[0]).absoluteFilePath() + '/';
    // The encoder runs in the program folder: every path it gets is absolute.
    const QString clip = QFileInfo(args[1]).absoluteFilePath();
    const QString outputFolder = QFileInfo(args[2]).absoluteFilePath();

    const ProgramJob job = defaultJob(args[3].toInt(), programDir, listedFile(programDir, clip), outputFolder);
    // The job reserved its output's name; nothing runs to take it.
    QFile::remove(partialOutputPath(job.prepared.record.output_file));
    std::printf("planned %d %d\n", job.planned.video, job.planned.audio);
    for (const QString& arg : job.command)
        std::printf("%s\n", qPrintable(arg));
    return 0;
}
