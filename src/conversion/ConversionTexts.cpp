#include "conversion/ConversionTexts.h"

#include "platform/FixedTexts.h"
#include "probe/TimeText.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QString severalFilesStatusText(const BatchPosition& position)
{
    const int first = position.fileNumber;
    const int last = position.lastFileNumber;
    const int count = position.fileCount;
    if (position.paused)
        return translated("Paused · files %1–%2 of %3").arg(first).arg(last).arg(count);
    if (position.left.batchSecs < 0)
        return translated("Files %1–%2 of %3 · estimating the time left").arg(first).arg(last).arg(count);
    return translated("Files %1–%2 of %3 · %4 left in all")
        .arg(first)
        .arg(last)
        .arg(count)
        .arg(SecondsToTime(position.left.batchSecs));
}

} // namespace

QString batchStatusText(const BatchPosition& position)
{
    if (position.fileNumber <= 0)
        return {};
    if (position.wholeBatch && position.lastFileNumber > position.fileNumber)
        return severalFilesStatusText(position);
    const QString which = QStringLiteral("file %1 of %2").arg(position.fileNumber).arg(position.fileCount);
    if (position.paused)
        return QStringLiteral("Paused · ") + which;
    const QString text = which.at(0).toUpper() + which.mid(1);
    if (position.left.batchSecs < 0)
        return text + QStringLiteral(" · estimating the time left");
    return text + QStringLiteral(" · %1 left%2")
                      .arg(SecondsToTime(position.left.batchSecs),
                           position.fileCount > position.fileNumber ? QStringLiteral(" in all") : QString());
}

QString encoderSpeed(const QString& statusLine)
{
    static const QRegularExpression speed(QStringLiteral("speed=\\s*(\\d+(?:\\.\\d+)?x)"));
    return speed.match(statusLine).captured(1);
}

QString conversionHint(const QString& fileName, int progress, const QString& statusLine, int fileSecsLeft)
{
    QString text = QStringLiteral("Converting ") + fileName;
    QStringList parts;
    if (progress >= 0)
        parts.append(QStringLiteral("%1 %").arg(std::min(progress, 10000) / 100));
    if (const QString speed = encoderSpeed(statusLine); !speed.isEmpty())
        parts.append(speed);
    if (fileSecsLeft >= 0)
        parts.append(SecondsToTime(fileSecsLeft) + QStringLiteral(" left"));
    if (!parts.isEmpty())
        text += QStringLiteral(": ") + parts.join(QStringLiteral(", "));
    return text;
}

QString pausedHint(const QString& fileName, int progress)
{
    return QStringLiteral("%1 paused at %2 %. Convert or Enter goes on.")
        .arg(fileName)
        .arg(std::clamp(progress, 0, 10000) / 100);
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
