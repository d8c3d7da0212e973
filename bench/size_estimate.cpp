// For every named profile with its default selections: the "Output Size" the
// file list shows for a clip (the planned output bitrate over the clip's
// length) beside the size of the file register.dat makes of the clip with
// that profile's command line.
// Usage: vc_bench_sizes PROGRAM_DIR CLIP OUTPUT_FOLDER [SLOT...]
// Prints one tab-separated row per profile: slot, kind, name, selections,
// planned kbit/s (video+audio), estimate, real size in MB, real / estimate.

#include "ProgramJob.h"

#include "joblist/OutputSizeText.h"
#include "profiles/ProfileCatalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>

namespace {

QString kindOf(const SelectedProfile& profile)
{
    if (isDiscTarget(profile.slot))
        return QStringLiteral("disc");
    return profile.makesVideo ? QStringLiteral("video") : QStringLiteral("audio");
}

// The megabytes of the estimate's text, written with the list's decimal point.
double megabytesOf(QString estimate)
{
    estimate.chop(2);
    return estimate.replace(',', '.').toDouble();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: vc_bench_sizes PROGRAM_DIR CLIP OUTPUT_FOLDER [SLOT...]\n");
        return 2;
    }
    const QString programDir = QFileInfo(args[0]).absoluteFilePath() + '/';
    // The encoder runs in the program folder: every path it gets is absolute.
    const QString clip = QFileInfo(args[1]).absoluteFilePath();
    const QString outputFolder = QFileInfo(args[2]).absoluteFilePath();
    QList<int> chosenSlots;
    for (const QString& slot : args.mid(3))
        chosenSlots.append(slot.toInt());
    if (chosenSlots.isEmpty()) {
        for (int slot = FirstSlot; slot <= LastSlot; ++slot) {
            if (hasName(slot))
                chosenSlots.append(slot);
        }
    }

    const ProbedFile file = listedFile(programDir, clip);
    const SourceFacts& info = file.info;
    std::printf("# clip %s: %s, %s, video %s kbit/s, audio %s kbit/s\n", qPrintable(clip),
                qPrintable(info.FrameSize), qPrintable(info.Duration), qPrintable(info.VideoBitrate),
                qPrintable(info.AudioBitrate));
    std::printf("slot\tkind\tname\tsize / video / audio / channels\tplanned kbit/s\testimate\treal\treal/estimate\n");
    int failures = 0;
    for (int slot : chosenSlots) {
        const ProgramJob job = defaultJob(slot, programDir, file, outputFolder);
        const QString estimate = EstimateOutputSize(job.planned.total(), file.times.lengthMs());

        QProcess encoder;
        encoder.setWorkingDirectory(programDir);
        encoder.setProcessChannelMode(QProcess::MergedChannels);
        encoder.start(job.command.first(), job.command.mid(1));
        encoder.waitForFinished(-1);
        const QString output = job.prepared.record.output_file;
        const double real = double(QFileInfo(output).size()) / 1048576;
        const bool failed = encoder.exitStatus() != QProcess::NormalExit || encoder.exitCode() != 0;
        if (failed) {
            ++failures;
            std::fprintf(stderr, "slot %d failed:\n%s\n", slot, encoder.readAll().right(2000).constData());
        }
        QFile::remove(output);

        const QString ratio = failed ? QStringLiteral("failed") : QString::number(real / megabytesOf(estimate), 'f', 3);
        std::printf("%d\t%s\t%s\t%s\t%d+%d\t%s\t%.2fMB\t%s\n", slot, qPrintable(kindOf(job.settings.profile)),
                    qPrintable(job.settings.profile.ProfileName), qPrintable(job.selections), job.planned.video,
                    job.planned.audio,
                    qPrintable(estimate), real, qPrintable(ratio));
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
