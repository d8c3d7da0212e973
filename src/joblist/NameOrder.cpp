/*
 * Compares two names character by character with case folded, but reads each run of digits as one
 * number: the shorter run, once leading zeros are dropped, is smaller, and runs of equal length
 * compare digit by digit.
 */
#include "joblist/NameOrder.h"

namespace {

// The digits from `at` on, without leading zeros; `at` moves past them.
QStringView digitsFrom(const QString& text, qsizetype& at)
{
    // Leading zeros are skipped but not the last digit, so "007" gives "7" and "000" gives "0".
    while (at < text.size() && text[at] == '0' && at + 1 < text.size() && text[at + 1].isDigit())
        ++at;
    const qsizetype start = at;
    while (at < text.size() && text[at].isDigit())
        ++at;
    return QStringView(text).mid(start, at - start);
}

} // namespace

bool comesBefore(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const QStringView x = digitsFrom(a, i);
            const QStringView y = digitsFrom(b, j);
            if (x.size() != y.size())
                return x.size() < y.size();
            if (const int order = x.compare(y); order != 0)
                return order < 0;
            continue;
        }
        const QChar x = a[i].toCaseFolded();
        const QChar y = b[j].toCaseFolded();
        if (x != y)
            return x < y;
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j))
        return a.size() - i < b.size() - j;
    // Names that read alike still have one order.
    return a < b;
}
