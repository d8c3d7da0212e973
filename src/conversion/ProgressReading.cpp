#include "conversion/ProgressReading.h"

#include <cmath>

int TimeReading(const QByteArray& text)
{
    static const QByteArray TimeKey("time=");
    const qsizetype time = text.indexOf(TimeKey);
    if (time < 0)
        return 0;
    const qsizetype bitrate = text.indexOf("bitrate=");
    if (bitrate < 0 || bitrate < time)
        return 0;
    const qsizetype start = time + TimeKey.size();
    qsizetype end = text.indexOf('.', start);
    if (end < 0 || end > bitrate)
        end = bitrate;
    bool ok = false;
    const qlonglong seconds = text.mid(start, end - start).trimmed().toLongLong(&ok);
    if (!ok || seconds < 0 || seconds > 100000)
        return 0;
    return int(seconds);
}

int ProgressValue(int readingSeconds, int durationSecs)
{
    if (durationSecs == 0)
        return -1;
    return int(std::llround(double(readingSeconds) * 10000.0 / durationSecs));
}
