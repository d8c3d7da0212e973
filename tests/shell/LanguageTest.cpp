/*
 * Tests how numbered messages are read from the language files in the session home and from the
 * program folder. A Messages object returns line N of a file as message N. It reads the file again
 * on every call. It passes messages 1 to 25 to a hint sink as well, and while a conversion runs it
 * looks up only message 26. Each line falls back on its own, from the language's own file to
 * language.info to the built-in English. The tests also cover how object names map to hint numbers
 * and whether every shipped language file is complete.
 */
#include "shell/Language.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so the session and both fields the lambdas capture exist
// before Messages is constructed from session.home().
struct Fixture {
    explicit Fixture(const QByteArray& language)
    {
        // A null array means no language.info at all, which is not the same as an empty file.
        if (!language.isNull())
            session.writeFile("language.info", language);
    }
    TestSession session;
    bool converting = false;
    QStringList hints;
    // The hint sink records every text Messages shows in the hint line, so tests can check which
    // lookups also reached it.
    Messages messages{session.home(), "MyConv", [this] { return converting; },
                      [this](const QString& text) { hints.append(text); }};
};

// A line of the English file the build ships, which the program also
// carries built in.
QString shippedLine(int number)
{
    return readLanguageLine(QStringLiteral(VC_PROGRAM_DIR "language.info"), number).line;
}

QByteArray numberedLines(int count)
{
    QByteArray text;
    for (int n = 1; n <= count; ++n)
        text += "line " + QByteArray::number(n) + "\r\n";
    return text;
}

TEST(Language, MessagesAreLinesByNumber)
{
    Fixture f(numberedLines(37));
    EXPECT_EQ(f.messages.text(26), "line 26");
    EXPECT_EQ(f.messages.text(37), "line 37");
    EXPECT_TRUE(f.hints.isEmpty()) << "numbers above 25 leave the hint line alone";

    EXPECT_EQ(f.messages.text(3), "line 3");
    EXPECT_EQ(f.messages.text(25), "line 25");
    EXPECT_EQ(f.hints, (QStringList{"line 3", "line 25 MyConv."}));
}

TEST(Language, LoneLineFeedsEndLinesToo)
{
    // The last line has no line ending and is still read as message 3.
    Fixture f("one\ntwo\r\nthree");
    EXPECT_EQ(f.messages.text(1), "one");
    EXPECT_EQ(f.messages.text(2), "two");
    EXPECT_EQ(f.messages.text(3), "three");
}

// A file written on Windows in its classic code page shows its letters; a
// byte-order mark is no part of the first message.
TEST(Language, ClassicWindowsFilesAndByteOrderMarks)
{
    Fixture classic("Bienvenue \xE0 bord \x96 \x93Vid\xE9o\x94\r\n\x80 2\r\n");
    EXPECT_EQ(classic.messages.text(1), QString::fromUtf8("Bienvenue à bord – “Vidéo”"));
    EXPECT_EQ(classic.messages.text(2), QString::fromUtf8("€ 2"));
    // A UTF-8 file with a byte-order mark is read as UTF-8, and the mark is dropped from message
    // 1.
    Fixture marked("\xEF\xBB\xBF" "Bienvenue \xC3\xA0 bord\r\n");
    EXPECT_EQ(marked.messages.text(1), QString::fromUtf8("Bienvenue à bord"));
}

TEST(Language, ReadAfreshAtEveryCall)
{
    Fixture f("old\n");
    EXPECT_EQ(f.messages.text(1), "old");
    // Rewriting the file between calls shows that nothing is cached.
    f.session.writeFile("language.info", "new\n");
    EXPECT_EQ(f.messages.text(1), "new");
}

TEST(Language, WhileConvertingOnly26IsLookedUp)
{
    Fixture f(numberedLines(37));
    // While converting, get() leaves its output untouched for number 10, showHintFor() adds no
    // hint, and text(37) yields an empty string. Number 26 is still read.
    f.converting = true;
    QString text = "untouched";
    f.messages.get(10, text);
    EXPECT_EQ(text, "untouched");
    f.messages.showHintFor("remove");
    EXPECT_EQ(f.messages.text(37), "") << "the folder chooser then gets an empty caption";
    EXPECT_EQ(f.messages.text(26), "line 26");
    EXPECT_TRUE(f.hints.isEmpty());
}

// Each message is taken from the first file that has it: the language's own,
// then "language.info", then the English texts built into the program. A
// missing file, a short one or an empty line gives way to the next, so no
// question is ever asked with an empty box.
TEST(Language, EachLineFallsBackOnItsOwn)
{
    const QByteArray german = numberedLines(37).replace("line", "Zeile");
    QByteArray germanWithAGap = german;
    germanWithAGap.replace("Zeile 29\r\n", "\r\n");
    struct Case {
        const char* name;
        UiLanguage language;
        QByteArray ownFile; // null: no such file
        QByteArray englishFile;
        int number;
        QString expected;
    };
    const Case cases[] = {
        {"the language's own line", UiLanguage::German, german, numberedLines(37), 29, "Zeile 29"},
        {"no file of the language", UiLanguage::German, {}, numberedLines(37), 29, "line 29"},
        {"a short file of the language", UiLanguage::German, numberedLines(3), numberedLines(37), 29, "line 29"},
        {"within the short file", UiLanguage::German, numberedLines(3).replace("line", "Zeile"), numberedLines(37), 3,
         "Zeile 3"},
        {"an empty line of the language", UiLanguage::German, germanWithAGap, numberedLines(37), 29, "line 29"},
        {"no language file at all", UiLanguage::German, {}, {}, 29, shippedLine(29)},
        {"a short English file", UiLanguage::German, {}, numberedLines(20), 26, shippedLine(26)},
        {"an empty English line", UiLanguage::English, {}, "\r\n", 1, shippedLine(1)},
        {"a hint, no file of the language", UiLanguage::French, {}, numberedLines(37), 7, "line 7"},
    };
    // Each case gets a fresh session and UI language, so no file from an earlier case leaks in.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiLanguageScope language(c.language);
        TestSession session;
        if (!c.englishFile.isNull())
            session.writeFile("language.info", c.englishFile);
        if (!c.ownFile.isNull())
            session.writeFile(QStringLiteral("language.%1.info").arg(languageTag(c.language)), c.ownFile);
        QStringList hints;
        const Messages messages(session.home(), "MyConv", [] { return false; },
                                [&hints](const QString& text) { hints.append(text); });
        QString text = "untouched";
        messages.get(c.number, text);
        EXPECT_EQ(text, c.expected);
        // Hint numbers must reach the sink with the same fallen-back text that get() returns.
        if (c.number <= Messages::GeneralHint) {
            EXPECT_EQ(hints, QStringList{c.expected});
        }
    }
}

TEST(Language, TheGreetingOfTheHintLineFallsBackToo)
{
    UiLanguageScope german(UiLanguage::German);
    // Braces avoid the vexing parse: with parentheses, Fixture f(QByteArray()) would declare a
    // function. The null array means no language.info exists.
    Fixture f{QByteArray()};
    f.messages.showHintFor("no such object");
    EXPECT_EQ(f.hints, QStringList{shippedLine(25) + " MyConv."});
}

// Matching is case-sensitive: "Clear" gets 25, as does an unknown or empty name. Several names can
// share a number, as "profiles" and "profilestext" both give 3.
TEST(Language, HintNumbersByObjectName)
{
    EXPECT_EQ(hintNumberForObject("dvdopen"), 1);
    EXPECT_EQ(hintNumberForObject("profiles"), 3);
    EXPECT_EQ(hintNumberForObject("profilestext"), 3);
    EXPECT_EQ(hintNumberForObject("stopplay"), 12);
    EXPECT_EQ(hintNumberForObject("stop"), 25) << "the click name of the stop object has no hint of its own";
    EXPECT_EQ(hintNumberForObject("clear"), 24);
    EXPECT_EQ(hintNumberForObject("Clear"), 25);
    EXPECT_EQ(hintNumberForObject(""), 25);
}

// Every language's own file has each message in use, so none of them falls
// back to English.
TEST(Language, ShippedFilesHaveATextForEveryNumberInUse)
{
    // The first entry of languageFiles() is the language's own file. Lines that hold only blanks
    // count as empty because of trimmed().
    for (const UiLanguage language : AllUiLanguages) {
        const QString file = languageFiles(VC_PROGRAM_DIR, language).first();
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                      27, 29, 30, 37})
            EXPECT_FALSE(readLanguageLine(file, n).line.trimmed().isEmpty()) << file.toStdString() << " " << n;
    }
}

} // namespace
