#include "cli/RunReport.h"

#include "joblist/ProgressText.h"
#include "probe/TimeText.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace {
constexpr int FullProgress = 10000;
constexpr double BytesPerMegabyte = 1048576.0;
const QString Ellipsis = QStringLiteral("...");

QJsonValue textOrNull(const QString& text) { return text.isEmpty() ? QJsonValue() : QJsonValue(text); }
} // namespace

QString progressText(int value, double durationSecs, qint64 elapsedMs)
{
    QString text = ProgressStatusText(value);
    const double done = double(value) / FullProgress * durationSecs;
    if (elapsedMs < 1000 || done <= 0)
        return text;
    const double speed = done / (double(elapsedMs) / 1000.0);
    const double left = std::max(0.0, durationSecs - done) / speed;
    return text + QStringLiteral("  %1x  %2 left").arg(speed, 0, 'f', 1).arg(SecondsToTime(int(std::lround(left))));
}

QString resultLine(const FileResult& result)
{
    if (!result.failure.isEmpty())
        return QStringLiteral("%1  %2: %3").arg(result.status, result.source, result.failure);
    return QStringLiteral("%1  %2 -> %3  (%4 s, %5 MB)")
        .arg(result.status, result.source, result.output, QString::number(result.seconds, 'f', 1),
             QString::number(double(result.size.value_or(0)) / BytesPerMegabyte, 'f', 2));
}

QByteArray resultJson(const FileResult& result)
{
    const QJsonObject object{
        {QStringLiteral("source"), result.source},
        {QStringLiteral("output"), textOrNull(result.output)},
        {QStringLiteral("status"), result.status},
        {QStringLiteral("seconds"), std::round(result.seconds * 1000) / 1000},
        {QStringLiteral("size"), result.size ? QJsonValue(*result.size) : QJsonValue()},
        {QStringLiteral("failure"), textOrNull(result.failure)},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString fitToWidth(const QString& line, int columns)
{
    if (columns <= 0 || line.size() <= columns)
        return line;
    if (columns <= Ellipsis.size())
        return line.right(columns);
    return Ellipsis + line.right(columns - Ellipsis.size());
}
