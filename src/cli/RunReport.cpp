/*
 * Formats the progress and results of a command-line run, as text lines for a terminal and as
 * compact JSON objects for tools. Progress values count hundredths of a percent, up to
 * FullProgress. paceOf turns a value, a length and the elapsed time into a speed and the time
 * left, which both progressText and progressJson use. Figures that are not known become JSON null
 * through textOrNull and numberOrNull.
 */
#include "cli/RunReport.h"

#include "joblist/ProgressText.h"
#include "probe/TimeText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace {
constexpr int FullProgress = 10000;
constexpr double BytesPerMegabyte = 1048576.0;
const QString Ellipsis = QStringLiteral("...");

QJsonValue textOrNull(const QString& text) { return text.isEmpty() ? QJsonValue() : QJsonValue(text); }
QJsonValue numberOrNull(const std::optional<qint64>& number) { return number ? QJsonValue(*number) : QJsonValue(); }
// Milliseconds are what the figures are exact to.
double toMilliseconds(double seconds) { return std::round(seconds * 1000) / 1000; }
} // namespace

std::optional<Pace> paceOf(int value, double durationSecs, qint64 elapsedMs)
{
    // Example: a value of 2500 over a 120 s length gives 30 s done; after 10000 ms the speed is
    // 3.0, and the 90 s still to go take 30 s.
    const double done = double(value) / FullProgress * durationSecs;
    // There is no pace in the first second or before anything is done; the done check also keeps
    // speed from being zero in the division below.
    if (elapsedMs < 1000 || done <= 0)
        return std::nullopt;
    const double speed = done / (double(elapsedMs) / 1000.0);
    // max keeps the time left at zero when value passes FullProgress.
    return Pace{speed, std::max(0.0, durationSecs - done) / speed};
}

QString progressText(int value, double durationSecs, qint64 elapsedMs)
{
    const QString text = ProgressStatusText(value);
    const std::optional<Pace> pace = paceOf(value, durationSecs, elapsedMs);
    if (!pace)
        return text;
    // The time left is rounded to whole seconds before it is turned into clock text.
    return text
           + QStringLiteral("  %1x  %2 left")
                 .arg(pace->speed, 0, 'f', 1)
                 .arg(SecondsToTime(int(std::lround(pace->secondsLeft))));
}

QString resultLine(const FileResult& result)
{
    // A reason always selects the short form, whatever the status.
    if (!result.reason.isEmpty())
        return QStringLiteral("%1  %2: %3").arg(result.status, result.source, result.reason);
    // A missing size prints as 0.00 MB.
    return QStringLiteral("%1  %2 -> %3  (%4 s, %5 MB)")
        .arg(result.status, result.source, result.output, QString::number(result.seconds, 'f', 1),
             QString::number(double(result.size.value_or(0)) / BytesPerMegabyte, 'f', 2));
}

QByteArray resultJson(const FileResult& result, const RunProfile& profile)
{
    const std::optional<qint64> durationMs = result.facts.durationMs;
    // source_seconds turns the millisecond length into seconds, for example 90500 into 90.5.
    const QJsonObject object{
        {QStringLiteral("type"), QStringLiteral("result")},
        {QStringLiteral("source"), result.source},
        {QStringLiteral("source_seconds"), durationMs ? QJsonValue(double(*durationMs) / 1000) : QJsonValue()},
        {QStringLiteral("source_size"), numberOrNull(result.facts.bytes)},
        {QStringLiteral("profile"),
         QJsonObject{{QStringLiteral("slot"), profile.slot}, {QStringLiteral("name"), profile.name}}},
        {QStringLiteral("output"), textOrNull(result.output)},
        {QStringLiteral("status"), result.status},
        {QStringLiteral("seconds"), toMilliseconds(result.seconds)},
        {QStringLiteral("planned_size"), numberOrNull(result.facts.plannedSize)},
        {QStringLiteral("size"), numberOrNull(result.size)},
        {QStringLiteral("reason"), textOrNull(result.reason)},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray progressJson(const ProgressFacts& progress)
{
    const std::optional<Pace> pace = paceOf(progress.value, progress.durationSecs, progress.elapsedMs);
    // percent clamps value to 0..10000 and divides by 100, so 4217 gives 42.17; speed keeps two
    // decimals and seconds_left is rounded to whole seconds.
    const QJsonObject object{
        {QStringLiteral("type"), QStringLiteral("progress")},
        {QStringLiteral("sources"), QJsonArray::fromStringList(progress.sources)},
        {QStringLiteral("scope"), progress.wholeBatch ? QStringLiteral("batch") : QStringLiteral("file")},
        {QStringLiteral("percent"), double(std::clamp(progress.value, 0, FullProgress)) / 100},
        {QStringLiteral("speed"), pace ? QJsonValue(std::round(pace->speed * 100) / 100) : QJsonValue()},
        {QStringLiteral("seconds_left"), pace ? QJsonValue(std::round(pace->secondsLeft)) : QJsonValue()},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString fitToWidth(const QString& line, int columns)
{
    // A width of zero or less means no width is known, so the line stays whole.
    if (columns <= 0 || line.size() <= columns)
        return line;
    // When even the ellipsis does not fit, only the last columns characters remain. Otherwise a
    // 20-character line cut to 10 columns becomes "..." plus its last 7 characters.
    if (columns <= Ellipsis.size())
        return line.right(columns);
    return Ellipsis + line.right(columns - Ellipsis.size());
}
