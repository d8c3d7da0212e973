#include "joblist/OutputSizeText.h"

#include "platform/NumberText.h"

#include <QLocale>

QString EstimateOutputSize(int kbps, int seconds)
{
    // 64 bits: a long film at a high rate would overflow 32.
    const qint64 kilobits = qint64(kbps) * seconds;
    const double megabytes = double(kilobits) / 8 / 1024 * 1000 / 1024;
    return fixedText(megabytes, 5, 2, QLocale().decimalPoint()) + QStringLiteral("MB");
}
