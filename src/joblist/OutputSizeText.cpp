/*
 * Turns kbps times milliseconds into megabytes: 1000 kbps over 1000 ms is 125 kilobytes, about
 * 0.12MB.
 */
#include "joblist/OutputSizeText.h"

#include "platform/NumberText.h"

#include <QLocale>

QString EstimateOutputSize(int kbps, qint64 milliseconds)
{
    const double kilobits = double(kbps) * double(milliseconds) / 1000;
    const double megabytes = kilobits / 8 / 1024 * 1000 / 1024;
    return fixedText(megabytes, 5, 2, QLocale().decimalPoint()) + QStringLiteral("MB");
}
