/*
 * Converts between clock texts and counts of time: whole seconds for the fixed-position "hh:mm:ss"
 * form, and milliseconds for the looser form with up to three decimals. The parsers give 0 or no
 * value on bad input instead of failing. The millisecond formatters clamp negative input to zero
 * before building text.
 */
#include "probe/TimeText.h"

#include <QList>

#include <algorithm>

namespace {

std::optional<int> pairValue(const QString& text, qsizetype from)
{
    // mid() yields fewer than two characters near the end, so a single trailing digit still
    // counts: "01:02:3" gives 3 seconds.
    const QString pair = text.mid(from, 2);
    if (pair.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const QChar c : pair) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

bool isDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Far beyond any media; whole seconds of it still fit an int.
constexpr qint64 MaxHours = 100000;

} // namespace

int TimeToSeconds(const QString& text)
{
    const auto hours = pairValue(text, 0);
    const auto minutes = pairValue(text, 3);
    const auto seconds = pairValue(text, 6);
    if (!hours || !minutes || !seconds)
        return 0;
    return *hours * 3600 + *minutes * 60 + *seconds;
}

QString SecondsToTime(int seconds)
{
    return QString::asprintf("%.2d:%.2d:%.2d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::optional<qint64> ClockMilliseconds(const QString& text)
{
    const qsizetype point = text.indexOf(u'.');
    const QStringView clock = point < 0 ? QStringView(text) : QStringView(text).left(point);
    const QStringView fraction = point < 0 ? QStringView() : QStringView(text).mid(point + 1);
    if (point >= 0 && (!isDigits(fraction) || fraction.size() > 3))
        return std::nullopt;
    // The parts combine in base 60. "1:30.25" splits into "1" and "30", giving 1*60+30 = 90
    // seconds, and the fraction "25" then adds 250 ms, for 90250. An empty text gives one empty
    // part, which fails isDigits.
    const QList<QStringView> parts = clock.split(u':');
    if (parts.size() > 3)
        return std::nullopt;
    qint64 seconds = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringView part = parts[i];
        if (!isDigits(part) || part.size() > 7)
            return std::nullopt;
        const qint64 value = part.toLongLong();
        if (i > 0 && value >= 60)
            return std::nullopt;
        seconds = seconds * 60 + value;
    }
    if (seconds >= MaxHours * 3600)
        return std::nullopt;
    qint64 milliseconds = seconds * 1000;
    if (!fraction.isEmpty())
        milliseconds += fraction.toLongLong() * (fraction.size() == 1 ? 100 : fraction.size() == 2 ? 10 : 1);
    return milliseconds;
}

QString MillisecondsToClock(qint64 milliseconds)
{
    const qint64 ms = std::max<qint64>(0, milliseconds);
    const qint64 seconds = ms / 1000;
    QString text = QString::asprintf("%.2lld:%.2lld:%.2lld", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    if (ms % 1000 != 0)
        text += QString::asprintf(".%.3lld", ms % 1000);
    return text;
}

QString ShownTime(qint64 milliseconds)
{
    // Adding 500 before dividing rounds to the nearest second: 1499 ms shows 00:00:01 and 1500 ms
    // shows 00:00:02.
    return SecondsToTime(int((std::max<qint64>(0, milliseconds) + 500) / 1000));
}

QString ShownLength(qint64 milliseconds)
{
    return milliseconds > 0 ? ShownTime(std::max<qint64>(milliseconds, 1000)) : ShownTime(0);
}
