/*
 * Turns the encoder's progress text into a position in milliseconds, and a position into
 * hundredths of a percent of a job's length. The two functions share no state; ProgressUpdate
 * calls both at each line end.
 */
#include "conversion/ProgressReading.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Readings above this are treated as no reading; the six-digit cap below already keeps seconds *
// 1000 far from overflowing.
constexpr qint64 MaxReadingSeconds = 100000;

bool isDigits(const QByteArray& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

qint64 TimeReading(const QByteArray& text)
{
    static const QByteArray TimeKey("time=");
    const qsizetype time = text.indexOf(TimeKey);
    if (time < 0)
        return 0;
    const qsizetype bitrate = text.indexOf("bitrate=");
    // Only the first "bitrate=" is looked at, so if it stands before the time field there is no
    // reading, even when a later one follows.
    if (bitrate < 0 || bitrate < time)
        return 0;
    const qsizetype start = time + TimeKey.size();
    const QByteArray field = text.mid(start, bitrate - start).trimmed();
    const qsizetype point = field.indexOf('.');
    const QByteArray whole = point < 0 ? field : field.left(point);
    const QByteArray fraction = point < 0 ? QByteArray() : field.mid(point + 1);
    if (!isDigits(whole) || whole.size() > 6 || (!fraction.isEmpty() && !isDigits(fraction)))
        return 0;
    const qint64 seconds = whole.toLongLong();
    if (seconds > MaxReadingSeconds)
        return 0;
    // The fraction is cut or padded to three digits: "83.4" gives 83400, and "83.40567" gives
    // 83405.
    return seconds * 1000 + fraction.left(3).leftJustified(3, '0').toLongLong();
}

int ProgressValue(qint64 readingMs, qint64 durationMs)
{
    if (durationMs <= 0)
        return -1;
    // For example, 30000 ms of 120000 ms gives 2500; readings past the length exceed 10000, and
    // the min only guards the cast to int.
    const long long value = std::llround(double(readingMs) * 10000.0 / double(durationMs));
    return int(std::min<long long>(value, std::numeric_limits<int>::max()));
}
