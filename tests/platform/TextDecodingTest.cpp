/*
 * Checks that decodeText reads bytes as UTF-8 when they are valid UTF-8 and otherwise as the
 * classic Windows code page, and that textLines splits text into lines.
 */
#include "platform/TextDecoding.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Every byte of the classic Windows code page's own row, 0x80 to 0x9F; the
// five it leaves undefined stay control characters.
QByteArray windowsRow()
{
    QByteArray bytes;
    for (int byte = 0x80; byte < 0xA0; ++byte)
        bytes += char(byte);
    return bytes;
}

TEST(TextDecoding, UnicodeOrTheClassicWindowsCodePage)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    // A byte-order mark is dropped under either reading. A UTF-8 sequence cut short makes the
    // whole text fall back to the code page.
    const Case cases[] = {
        {"UTF-8", "Bienvenue \xC3\xA0 bord \xE2\x80\x9C\xE2\x82\xAC\xE2\x80\x9D", QString::fromUtf8("Bienvenue à bord “€”")},
        {"UTF-8 after a byte-order mark", "\xEF\xBB\xBF" "caf\xC3\xA9", QString::fromUtf8("café")},
        {"Windows-1252", "Bienvenue \xE0 bord \x93\x80\x94", QString::fromUtf8("Bienvenue à bord “€”")},
        {"Windows-1252 after a byte-order mark", "\xEF\xBB\xBF" "caf\xE9", QString::fromUtf8("café")},
        {"a UTF-8 sequence cut short", "caf\xC3", QString::fromUtf8("cafÃ")},
        {"the code page's own row", windowsRow(),
         QString::fromUtf8("€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ")},
        {"nothing", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeText(c.bytes), c.text) << c.name;
}

TEST(TextDecoding, Lines)
{
    // Both LF and CR LF end a line, and a final line feed does not start an empty line.
    EXPECT_EQ(textLines("one\r\ntwo\nthree"), (QStringList{"one", "two", "three"}));
    EXPECT_EQ(textLines("one\n\n"), (QStringList{"one", ""})) << "an empty line before the last line feed counts";
    // Empty input gives no lines at all, not one empty line.
    EXPECT_EQ(textLines(""), QStringList());
}

} // namespace
