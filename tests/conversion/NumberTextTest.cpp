/*
 * Checks the number-to-text helpers by exact strings: fixed-point texts, integer parsing with its
 * error text, output size estimates and progress percentages.
 */
#include "platform/NumberText.h"
#include "joblist/OutputSizeText.h"
#include "joblist/ProgressText.h"
#include "platform/AppError.h"

#include <QLocale>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberText, FixedTextRoundsOnceAtFiveDigitsOrTwoDecimals)
{
    // Rounding happens once, at whichever of five significant digits or two decimals is coarser:
    // 12.874603 becomes 12.87, not 12.88, and 1234.567 becomes 1234.6, shown as 1234.60. A value
    // that rounds to six digits, 99999.6 to 100000, switches to exponent form.
    const std::pair<double, const char*> cases[] = {
        {12.874603, "12.87"}, {1234.567, "1234.60"}, {0.125, "0.13"},     {0.004, "0.00"},
        {99999.4, "99999.00"}, {12345.5, "12346.00"}, {99999.6, "1.0000E+05"}, {123456.7, "1.2346E+05"},
        {0, "0.00"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(fixedText(value, 5, 2, "."), text) << value;
    EXPECT_EQ(fixedText(4.0 / 3.0, 5, 4, "."), "1.3333");
    EXPECT_EQ(fixedText(16.0 / 9.0, 5, 4, "."), "1.7778");
    EXPECT_EQ(fixedText(12.34567, 5, 4, "."), "12.3460");
}

TEST(NumberText, IntegerTexts)
{
    EXPECT_EQ(toInteger("1072"), 1072);
    EXPECT_EQ(toInteger("  96"), 96);
    EXPECT_EQ(toInteger("-5"), -5);
    // Only leading blanks are allowed; trailing blanks, fractions, hex and suffixes throw.
    for (const char* bad : {"", " ", "96 ", "9a", "1.5", "N/A", "480i", "0x10"})
        EXPECT_THROW(toInteger(bad), AppError) << bad;
    try {
        toInteger("N/A");
    } catch (const AppError& error) {
        EXPECT_EQ(error.text(), "'N/A' is not a valid integer value");
    }
}

TEST(OutputSize, EstimateTexts)
{
    QLocale::setDefault(QLocale::c());
    // The size is kilobits per second times seconds, at 125 bytes a kilobit, over 2^20: 1200 x 90
    // gives 13,500,000 bytes, 12.87MB. A zero rate or length gives 0.00MB.
    const std::tuple<int, int, const char*> cases[] = {
        {1200, 90, "12.87MB"}, {0, 90, "0.00MB"}, {1393, 0, "0.00MB"}, {128, 1, "0.02MB"},
        {3222, 7200, "2765.50MB"}, {3222, 360000, "1.3827E+05MB"},
        {100000, 100000, "1.1921E+06MB"}, // beyond 32 bits of kilobits
    };
    for (const auto& [kbps, seconds, text] : cases)
        EXPECT_EQ(EstimateOutputSize(kbps, seconds), text) << kbps << " x " << seconds;
    // The decimal separator follows the default locale, so the C locale is restored afterwards for
    // the tests that follow.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(EstimateOutputSize(1200, 90), "12,87MB") << "the user's decimal separator";
    QLocale::setDefault(QLocale::c());
}

TEST(ProgressText, HundredthsOfAPercent)
{
    // Values are hundredths, zero-padded to two integer digits and clamped to 0–100 %.
    const std::pair<int, const char*> cases[] = {
        {0, "00.00%"},    {5, "00.05%"},     {1234, "12.34%"}, {999, "09.99%"}, {10000, "100.00%"},
        {-40, "00.00%"},  {10400, "100.00%"},
    };
    for (const auto& [progress, text] : cases)
        EXPECT_EQ(ProgressStatusText(progress), text) << progress;
}

} // namespace
