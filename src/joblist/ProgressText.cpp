/*
 * Formats a clamped progress as two zero-padded parts around a dot.
 */
#include "joblist/ProgressText.h"

#include <algorithm>

QString ProgressStatusText(int progress)
{
    const int v = std::clamp(progress, 0, 10000);
    return QStringLiteral("%1.%2%").arg(v / 100, 2, 10, QChar('0')).arg(v % 100, 2, 10, QChar('0'));
}
