#include "probe/TimeText.h"

#include <optional>

namespace {

std::optional<int> pairValue(const QString& text, qsizetype from)
{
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
