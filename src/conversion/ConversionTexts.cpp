/*
 * Turns where a batch stands, and the encoder's latest status line, into the plain status and hint
 * lines the window shows. Progress comes in hundredths of a percent and is shown as whole percents
 * by integer division, and times go through SecondsToTime. A negative batchSecs means no estimate
 * yet, and each text then says it is estimating or leaves the time out. Paused is checked before
 * the time left, so the paused wording always wins.
 */
#include "conversion/ConversionTexts.h"

#include "platform/FixedTexts.h"
#include "probe/TimeText.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Reached only from batchStatusText for a whole batch with more than one file running; the wording
// follows the same order: paused, then estimating, then the time left.
QString severalFilesStatusText(const BatchPosition& position)
{
    const int first = position.fileNumber;
    const int last = position.lastFileNumber;
    const int count = position.fileCount;
    if (position.paused)
        return translated("Paused · files %1–%2 of %3").arg(first).arg(last).arg(count);
    if (position.left.batchSecs < 0)
        return translated("Files %1–%2 of %3 · estimating…").arg(first).arg(last).arg(count);
    return translated("Files %1–%2 of %3 · %4 left in all")
        .arg(first)
        .arg(last)
        .arg(count)
        .arg(SecondsToTime(position.left.batchSecs));
}

} // namespace

QString batchStatusText(const BatchPosition& position)
{
    // A file number of 0 or less means no batch runs, so the status is empty.
    if (position.fileNumber <= 0)
        return {};
    // A whole batch whose range holds one file, such as 3 to 3, takes the single-file wording
    // below.
    if (position.wholeBatch && position.lastFileNumber > position.fileNumber)
        return severalFilesStatusText(position);
    if (position.paused)
        return translated("Paused · file %1 of %2").arg(position.fileNumber).arg(position.fileCount);
    if (position.left.batchSecs < 0)
        return translated("File %1 of %2 · estimating the time left").arg(position.fileNumber).arg(position.fileCount);
    // "in all" is said only while files follow this one: file 2 of 7 says it, file 7 of 7 does
    // not.
    return (position.fileCount > position.fileNumber ? translated("File %1 of %2 · %3 left in all")
                                                     : translated("File %1 of %2 · %3 left"))
        .arg(position.fileNumber)
        .arg(position.fileCount)
        .arg(SecondsToTime(position.left.batchSecs));
}

QString encoderSpeed(const QString& statusLine)
{
    // The capture keeps the "x": "speed= 1.8x" gives "1.8x", while "speed=N/A" matches nothing and
    // gives an empty text.
    static const QRegularExpression speed(QStringLiteral("speed=\\s*(\\d+(?:\\.\\d+)?x)"));
    return speed.match(statusLine).captured(1);
}

QString conversionHint(const QString& fileName, int progress, const QString& statusLine, int fileSecsLeft)
{
    QStringList parts;
    // Progress -1 is left out; above 10000 it is held at 100 %, and 4299 shows as 42 %.
    if (progress >= 0)
        parts.append(QStringLiteral("%1 %").arg(std::min(progress, 10000) / 100));
    if (const QString speed = encoderSpeed(statusLine); !speed.isEmpty())
        parts.append(speed);
    if (fileSecsLeft >= 0)
        parts.append(translated("%1 left").arg(SecondsToTime(fileSecsLeft)));
    if (parts.isEmpty())
        return translated("Converting %1").arg(fileName);
    return translated("Converting %1: %2").arg(fileName, parts.join(QStringLiteral(", ")));
}

QString pausedHint(const QString& fileName, int progress)
{
    // Clamped so that a progress of -1 shows as 0 %.
    return translated("%1 paused at %2 %. Convert or Enter goes on.")
        .arg(fileName, QString::number(std::clamp(progress, 0, 10000) / 100));
}

QString wholeBatchHint(const BatchPosition& position)
{
    const int percent = std::clamp(position.progress, 0, 10000) / 100;
    if (position.paused)
        return translated("%1 file(s) paused at %2 %. Convert or Enter goes on.")
            .arg(position.runningFiles)
            .arg(percent);
    if (position.left.batchSecs < 0)
        return translated("Converting %1 file(s): %2 %").arg(position.runningFiles).arg(percent);
    return translated("Converting %1 file(s): %2 %, %3 left")
        .arg(position.runningFiles)
        .arg(percent)
        .arg(SecondsToTime(position.left.batchSecs));
}
