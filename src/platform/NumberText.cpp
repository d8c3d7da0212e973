/*
 * Formats doubles with a computed number of decimals, or in exponent form, and parses integer
 * texts strictly, throwing AppError otherwise.
 */
#include "platform/NumberText.h"

#include "platform/AppError.h"

#include <algorithm>
#include <cmath>

namespace {

int digitsBeforePoint(double magnitude)
{
    // Counts the digits before the point: 0 below 1, else floor(log10) + 1, so 999.5 gives 3 and
    // 1000 gives 4.
    return magnitude < 1 ? 0 : int(std::floor(std::log10(magnitude))) + 1;
}

double roundHalfAway(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale; // std::round rounds halves away from zero
}

} // namespace

QString fixedText(double value, int precision, int digits, const QString& decimalPoint)
{
    // For example, (12.87460, 5, 2) has 2 digits before the point, which leaves 3 decimals;
    // clamped to 2, it rounds to 12.87.
    const int decimals = std::clamp(precision - digitsBeforePoint(std::fabs(value)), 0, digits);
    const double rounded = roundHalfAway(value, decimals);
    // Rounding can add a digit: 99999.6 with precision 5 rounds to 100000, which has six digits,
    // so exponent form is used.
    QString text = digitsBeforePoint(std::fabs(rounded)) > precision
                       ? QString::number(value, 'E', precision - 1)
                       : QString::number(rounded, 'f', digits);
    text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

int toInteger(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == QLatin1Char(' '))
        ++start;
    const QString number = text.mid(start);
    const qsizetype firstDigit = number.startsWith('-') || number.startsWith('+') ? 1 : 0;
    bool digitsOnly = number.size() > firstDigit;
    for (qsizetype i = firstDigit; i < number.size(); ++i)
        digitsOnly = digitsOnly && number[i] >= QLatin1Char('0') && number[i] <= QLatin1Char('9');
    bool ok = false;
    const int value = digitsOnly ? number.toInt(&ok) : 0;
    if (!ok)
        throw AppError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}
