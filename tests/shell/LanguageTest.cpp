#include "platform/AppError.h"
#include "shell/Language.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

struct Fixture {
    explicit Fixture(const QByteArray& language)
    {
        if (!language.isNull())
            session.writeFile("language.info", language);
    }
    TestSession session;
    bool converting = false;
    QStringList hints;
    Messages messages{session.home(), "MyConv", [this] { return converting; },
                      [this](const QString& text) { hints.append(text); }};
};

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

TEST(Language, LoneLineFeedsAndEmptyLines)
{
    Fixture f("one\n\nthree\r\nfour");
    EXPECT_EQ(f.messages.text(2), "");
    EXPECT_EQ(f.messages.text(3), "three");
    EXPECT_EQ(f.messages.text(4), "four");
}

TEST(Language, ReadAfreshAtEveryCall)
{
    Fixture f("old\n");
    EXPECT_EQ(f.messages.text(1), "old");
    f.session.writeFile("language.info", "new\n");
    EXPECT_EQ(f.messages.text(1), "new");
}

TEST(Language, WhileConvertingOnly26IsLookedUp)
{
    Fixture f(numberedLines(37));
    f.converting = true;
    QString text = "untouched";
    f.messages.get(10, text);
    EXPECT_EQ(text, "untouched");
    f.messages.showHintFor("remove");
    EXPECT_EQ(f.messages.text(37), "") << "the folder chooser then gets an empty caption";
    EXPECT_EQ(f.messages.text(26), "line 26");
    EXPECT_TRUE(f.hints.isEmpty());
}

TEST(Language, ShortFileKeepsTheTextAndHintsTheLastLine)
{
    Fixture f("first\nlast\n");
    QString text = "kept";
    f.messages.get(30, text);
    EXPECT_EQ(text, "kept");
    f.messages.get(25, text);
    EXPECT_EQ(text, "kept");
    f.messages.get(12, text);
    EXPECT_EQ(f.hints, (QStringList{"last MyConv.", "last"}));
}

TEST(Language, MissingFileRaisesAnError)
{
    Fixture f{QByteArray()};
    EXPECT_THROW(f.messages.text(26), AppError);
}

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

TEST(Language, ShippedFileHasATextForEveryNumberInUse)
{
    Messages messages(VC_PROGRAM_DIR, "VideoConverter", [] { return false; }, [](const QString&) {});
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 29, 30, 37})
        EXPECT_FALSE(messages.text(n).trimmed().isEmpty()) << n;
}

} // namespace
