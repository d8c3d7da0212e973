/*
 * Tests splitCommandLine against table cases and QuotePath against fixed expectations and a round
 * trip. Splitting follows the C runtime's argument rules: blanks and tabs separate arguments,
 * quotes group them, a pair of quotes inside quotes gives one literal quote, and backslashes
 * matter only before a quote. The round trip puts each path, quoted, into an encoder command line
 * twice and requires that splitting gives back exactly five arguments, with both paths unchanged.
 */
#include "platform/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitCommandLine, FollowsTheCRuntimeRules)
{
    struct Case {
        const char* text;
        QStringList args;
    };
    // Backslash rule worked through: a\\"b c" gives one backslash for the pair, and the quote then
    // opens a group, so the result is the single argument a\b c; with three backslashes, a\\\"b
    // gives a\"b. An unclosed quote runs to the end.
    const Case cases[] = {
        {"", {}},
        {" \t ", {}},
        {"prog  -i\tclip.avi ", {"prog", "-i", "clip.avi"}},
        {R"("C:/Program Files/x.exe" -y)", {"C:/Program Files/x.exe", "-y"}},
        {R"(a"b c"d e)", {"ab cd", "e"}},
        {R"("" x)", {"", "x"}},
        {R"("a""b" c)", {"a\"b", "c"}},
        {R"(a\b\\c)", {R"(a\b\\c)"}},
        {R"(a\"b)", {"a\"b"}},
        {R"(a\\"b c")", {R"(a\b c)"}},
        {R"(a\\\"b)", {R"(a\"b)"}},
        {R"("a b\\" c)", {R"(a b\)", "c"}},
        {R"("open quote runs to the end)", {"open quote runs to the end"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitCommandLine(c.text), c.args) << c.text;
}

TEST(QuotePath, QuotesOnlyWhatNeedsIt)
{
    EXPECT_EQ(QuotePath("/video/clip.avi"), "/video/clip.avi");
    // Shell metacharacters and backslashes are left alone, since only blanks and quotes affect the
    // split.
    EXPECT_EQ(QuotePath(R"(/v/it's;$*&|<>\x.avi)"), R"(/v/it's;$*&|<>\x.avi)");
    EXPECT_EQ(QuotePath("/My Video/clip.avi"), "\"/My Video/clip.avi\"");
    EXPECT_EQ(QuotePath(R"(/v/a"b.avi)"), R"("/v/a\"b.avi")");
}

// A path must come back as exactly the one argument it was, whatever it holds;
// otherwise a file name could add options to the encoder's command.
TEST(QuotePath, EveryPathComesBackAsOneArgument)
{
    const QString paths[] = {
        "/v/clip.avi",
        "/My Video/clip 1.avi",
        "/v/a\"b.avi",
        "/v/x\" -f image2 \"/tmp/evil.bmp",
        "/v/\" -i /etc/passwd \"",
        "/v/tab\there.avi",
        "/v/back\\slash.avi",
        "/v/dir with blank\\",
        "/v/dir with blank\\\\",
        "/v/quote after backslash\\\"x",
        "/v/two\\\\\"quotes\"\"",
        "\"",
        "\"\"",
        "\\\"",
        "",
        " ",
        "-y",
        "/v/new\nline.avi",
        QString::fromUtf8("/v/ünïcödé ✓.avi"),
    };
    for (const QString& path : paths) {
        // Each path appears twice, so a quoting fault in the first copy would shift the arguments
        // after it and show in the comparison.
        const QString line = "/opt/VC/register.dat -i " + QuotePath(path) + " -y " + QuotePath(path);
        // Paths ending in backslashes must come back whole, so the backslashes before the closing
        // quote have to be doubled; the empty path must come back as an empty argument.
        EXPECT_EQ(splitCommandLine(line), QStringList({"/opt/VC/register.dat", "-i", path, "-y", path}))
            << line.toStdString();
    }
}

} // namespace
