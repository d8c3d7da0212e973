/*
 * Turns a BatchOutcome into a plain-text log and writes it to a file under the user's generic data
 * folder. batchLogText builds the text, writeBatchLog creates a new file named from the end time,
 * and appendBatchLog adds text to a log already written; each reports failure by throwing
 * AppError.
 */
#include "conversion/BatchLog.h"

#include "conversion/Batch.h"
#include "platform/AppError.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

QString indented(const QString& lines)
{
    QString text;
    // Blank lines are dropped and each line is trimmed, then indented six spaces under its
    // heading.
    for (const QString& line : lines.split('\n', Qt::SkipEmptyParts))
        text += QStringLiteral("      ") + line.trimmed() + '\n';
    return text;
}

void writeWhole(QFile& file, const QString& text)
{
    // The flush is checked too, so an error held in the buffer is still reported.
    if (file.write(text.toUtf8()) < 0 || !file.flush())
        throw AppError(QStringLiteral("The batch's log %1 cannot be written: %2").arg(file.fileName(), file.errorString()));
}

} // namespace

QString batchLogText(const BatchOutcome& outcome, const QString& outputFolder, const QDateTime& ended)
{
    // Counts only entries with the Failed status.
    const qsizetype failed = outcome.failures().size();
    QString text = QStringLiteral("Batch %1 %2\n")
                       .arg(outcome.stopped ? QStringLiteral("stopped") : QStringLiteral("ended"),
                            ended.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    text += QStringLiteral("Output folder: %1\n").arg(outputFolder);
    text += QStringLiteral("Files: %1, converted: %2, failed: %3\n\n")
                .arg(outcome.files.size())
                .arg(outcome.converted())
                .arg(failed);
    for (const FileOutcome& file : outcome.files) {
        // Width -6 pads the status left-aligned: "Stop" becomes "Stop  ", keeping the paths in one
        // column.
        text += QStringLiteral("%1  %2\n").arg(file.status, -6).arg(file.sourcePath);
        if (file.status == Batch::Finished)
            text += QStringLiteral("      to %1\n").arg(file.outputFile);
        if (!file.reason.isEmpty())
            text += QStringLiteral("      Reason: %1\n").arg(file.reason);
        // Skipped when it equals the reason, as for a file whose job could not be prepared, where
        // both hold the same text.
        if (!file.details.isEmpty() && file.details != file.reason)
            text += QStringLiteral("      The encoder's last lines:\n") + indented(file.details);
    }
    return text;
}

QString batchLogFolder()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/Video Converter/batch logs"))
           + '/';
}

QString writeBatchLog(const QString& folder, const QString& text, const QDateTime& ended)
{
    if (!QDir().mkpath(folder))
        throw AppError(QStringLiteral("The folder %1 for the batch's log cannot be made").arg(folder));
    const QString stem = folder + QStringLiteral("batch ") + ended.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    // Two batches may end within one second; the second gets a number.
    for (int number = 1;; ++number) {
        const QString path = stem + (number == 1 ? QString() : QStringLiteral(" (%1)").arg(number)) + ".log";
        QFile file(path);
        // NewOnly refuses an existing file, so no log is overwritten; the next try adds " (2)",
        // then " (3)".
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Text)) {
            writeWhole(file, text);
            return path;
        }
        // A failed open with no file there is not a name clash, so it throws rather than looping
        // forever.
        if (!file.exists())
            throw AppError(QStringLiteral("The batch's log %1 cannot be written: %2").arg(path, file.errorString()));
    }
}

void appendBatchLog(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        throw AppError(QStringLiteral("The batch's log %1 cannot be written: %2").arg(path, file.errorString()));
    writeWhole(file, text);
}
