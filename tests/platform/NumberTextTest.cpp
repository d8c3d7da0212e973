/*
 * Checks fixedText, which rounds a value once, and toInteger, which parses strict decimal text and
 * throws AppError.
 */
#include "platform/NumberText.h"
#include "platform/AppError.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberText, FixedTextRoundsOnceAtFiveDigitsOrTwoDecimals)
{
    // The two-decimal cases show one rounding: 12.874603 gives 12.87, not 12.88. Values that round
    // to 100000 or more switch to exponent form.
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
    // Only leading blanks and a sign are allowed around the digits; trailing blanks, decimals and
    // hex all throw.
    for (const char* bad : {"", " ", "96 ", "9a", "1.5", "N/A", "480i", "0x10"})
        EXPECT_THROW(toInteger(bad), AppError) << bad;
    try {
        toInteger("N/A");
    } catch (const AppError& error) {
        EXPECT_EQ(error.text(), "'N/A' is not a valid integer value");
    }
}

} // namespace
