/*
 * Checks the list's two text formats against fixed cases. Output sizes are kbit/s times
 * milliseconds in bits, shown in MB of 1048576 bytes with the locale's decimal separator. Progress
 * is hundredths of a percent shown as a two-digit percent.
 */
#include "joblist/OutputSizeText.h"
#include "joblist/ProgressText.h"

#include <QLocale>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(OutputSize, EstimateTexts)
{
    // The C locale makes the decimal point a dot, whatever the machine's locale is; it is set back
    // at the end so later tests are not affected.
    QLocale::setDefault(QLocale::c());
    // The length is in milliseconds: a part of a second counts.
    const std::tuple<int, qint64, const char*> cases[] = {
        {1200, 90000, "12.87MB"}, {0, 90000, "0.00MB"}, {1393, 0, "0.00MB"}, {128, 1000, "0.02MB"},
        {3222, 7200000, "2765.50MB"}, {3222, 360000000, "1.3827E+05MB"},
        {100000, 100000000, "1.1921E+06MB"}, // beyond 32 bits of kilobits
        {8000, 5960, "5.68MB"}, {8000, 5000, "4.77MB"}, {8000, 900, "0.86MB"},
    };
    // For example, 1200 kbit/s over 90000 ms is 108000000 bits, which is 13500000 bytes, or 12.87
    // MB; 8000 over 5960 ms gives 5.68, not the 4.77 of 5000 ms. Very large results switch to
    // four-digit exponent form.
    for (const auto& [kbps, ms, text] : cases)
        EXPECT_EQ(EstimateOutputSize(kbps, ms), text) << kbps << " x " << ms << " ms";
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(EstimateOutputSize(1200, 90000), "12,87MB") << "the user's decimal separator";
    QLocale::setDefault(QLocale::c());
}

TEST(ProgressText, HundredthsOfAPercent)
{
    const std::pair<int, const char*> cases[] = {
        {0, "00.00%"},    {5, "00.05%"},     {1234, "12.34%"}, {999, "09.99%"}, {10000, "100.00%"},
        {-40, "00.00%"},  {10400, "100.00%"},
    };
    // Values are clamped to 0 to 10000: -40 shows as 00.00% and 10400 as 100.00%.
    for (const auto& [progress, text] : cases)
        EXPECT_EQ(ProgressStatusText(progress), text) << progress;
}

} // namespace
