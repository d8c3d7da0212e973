/*
 * Tests the skin text format from both ends: parseSkin and loadSkinFile turn text into a
 * SkinDocument of forms and a palette, a SkinForm built from one form answers lookups by name or
 * by point, and followWindow moves its objects for a window size. SkinBar wraps one object and
 * rewrites its rectangle from a value. The fault cases pin the message format, the file and line
 * first and then the problem, so a maintainer changing a message must keep both parts.
 */
#include "platform/AppError.h"
#include "skin/SkinFile.h"
#include "skin/SkinForm.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

const QByteArray Good = R"(# a skin
colour accent #2f7de1
colour glass  #10203040

form main 300 200 fill=accent
  object title  panel  0 0 300 30 fill=glass action=drag
  object close  button 270 3 24 24 glyph=close action=close focus=1
  object hint   text   10 170 280 20 text="Hello there" align=right font=13 bold=1
  object pos    bar    10 150 200 4 fill=accent
  object seek   scrollbar 5 140 210 16 colour=accent on=0
end
form cutter 100 100
end
)";

TEST(SkinFile, ReadsFormsObjectsAndStyles)
{
    // The second argument is only the file name that fault messages quote; nothing is read from
    // disk here.
    const SkinDocument skin = parseSkin(Good, "good.skn");
    ASSERT_EQ(skin.forms.size(), 2);
    EXPECT_EQ(skin.forms[0].name, "main") << "the first form is the default form";
    EXPECT_EQ(skin.forms[0].size, QSize(300, 200));
    EXPECT_EQ(skin.palette.value("glass"), QColor(0x10, 0x20, 0x30, 0x40));

    const SkinForm form(*skin.form("main"));
    const SkinObject* hint = form.find("hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->kind(), SkinKind::Text);
    EXPECT_EQ(hint->rect(), QRect(10, 170, 280, 20));
    EXPECT_EQ(hint->text(), "Hello there");
    // The file only says align=right; vertical centring comes with it.
    EXPECT_EQ(hint->style().align, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_TRUE(hint->style().bold);
    EXPECT_EQ(form.find("close")->action(), SkinAction::Close);
    EXPECT_TRUE(form.find("close")->style().takesFocus);
    // An object without focus=1 takes no keyboard focus.
    EXPECT_FALSE(hint->style().takesFocus);
    EXPECT_FALSE(form.find("seek")->isOn());
    EXPECT_EQ(form.find("Hint"), nullptr) << "names are matched exactly";
    EXPECT_EQ(skin.form("nothing"), nullptr);
}

// Each text is malformed in one way and must throw AppError whose text begins "Skin file <path>,
// line N" and then names the problem; a case that parses counts as a failure.
TEST(SkinFile, FaultsNameTheFileAndTheLine)
{
    struct Case {
        const char* text;
        int line;
        const char* problem;
    };
    const Case cases[] = {
        {"form a 10 10\n  object x panel 0 0 1 1 sparkle=1\nend\n", 2, "unknown key \"sparkle\""},
        {"form a 10 10\n  object x blob 0 0 1 1\nend\n", 2, "unknown object kind \"blob\""},
        {"form a 10 10\n  object x panel 0 0 1\nend\n", 2, "an object line is"},
        {"form a 10 10\n  object x panel 0 zero 1 1\nend\n", 2, "\"zero\" is not a whole number"},
        {"form a 10 10\n  object x panel 0 0 1 1 fill=blue\nend\n", 2, "\"blue\" is no colour"},
        {"form a 10 10\n  object x text 0 0 1 1 text=\"open\nend\n", 2, "unclosed quote"},
        {"form a 10 10\n  object x panel 0 0 1 1\n  object x text 0 0 1 1\nend\n", 3, "appears twice"},
        {"object x panel 0 0 1 1\n", 1, "outside a form"},
        {"flavour sweet\n", 1, "unknown keyword \"flavour\""},
        {"form a 10 10\n  object x panel 0 0 1 1\n", 1, "form \"a\" has no end"},
        {"", 0, "no form"},
        {"form a 10 10\n  object p picture 0 0 1 1\nend\n", 2, "names no picture"},
        {"form a 10 10\n  object x button 0 0 1 1 action=explode\nend\n", 2, "action is minimize, maximize, close or drag"},
        {"form a 10 10\n  object x panel 0 0 1 1 follow=right,up\nend\n", 2, "follow is a list of"},
    };
    for (const Case& c : cases) {
        try {
            parseSkin(c.text, "/skins/bad.skn");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const AppError& error) {
            const QString text = error.text();
            EXPECT_TRUE(text.startsWith("Skin file /skins/bad.skn, line " + QString::number(c.line == 0 ? 1 : c.line)))
                << text.toStdString();
            EXPECT_TRUE(text.contains(c.problem)) << text.toStdString();
        }
    }
}

// The session's directory never receives skn.skn, so loading must fail, and the message must carry
// the full path.
TEST(SkinFile, MissingFileIsAClearError)
{
    TestSession session;
    try {
        loadSkinFile(session.path("skn.skn"));
        FAIL();
    } catch (const AppError& error) {
        EXPECT_TRUE(error.text().contains(session.path("skn.skn"))) << error.text().toStdString();
    }
}

TEST(SkinFile, TheShippedSkinLoads)
{
    // The first form of the shipped skin is its default form, and the cutter form must also be
    // present.
    const SkinDocument skin = loadSkinFile(QString(VC_PROGRAM_DIR) + "skn.skn");
    EXPECT_EQ(skin.forms.first().name, "zevadirararuvidir");
    ASSERT_NE(skin.form("cutter"), nullptr);
}

// Positions are held to 0..10000: -5 becomes 0 and 12000 becomes 10000, while both ends themselves
// are kept.
TEST(SkinObject, PositionsStayWithinTheScrollRange)
{
    SkinObject bar("seek", SkinKind::ScrollBar, {0, 0, 100, 10}, {}, SkinAction::None, true, {});
    for (const auto& [given, kept] : {std::pair{-5, 0}, {0, 0}, {5000, 5000}, {10000, 10000}, {12000, 10000}}) {
        bar.setPosition(given);
        EXPECT_EQ(bar.position(), kept) << given;
    }
}

// The width is value over 10000 of the length handed to SkinBar, not of the object's own width,
// rounded to the nearest pixel and held to 0..length: 3333 × 294 / 10000 = 97.99 gives 98, 7 × 715
// / 10000 = 0.5005 gives 1, 1 × 715 / 10000 gives 0, and 25000 stops at 715.
TEST(SkinBar, RightEdgeFollowsTheValueOverTheLength)
{
    struct Case {
        int value;
        int length;
        int width;
    };
    const Case cases[] = {
        {0, 715, 0},      {4000, 715, 286}, {10000, 715, 715}, {25000, 715, 715}, {-1, 715, 0},
        {5000, 210, 105}, {3333, 294, 98},  {1, 715, 0},       {7, 715, 1},
    };
    for (const Case& c : cases) {
        // A fresh object for each case, so one case's width never carries into the next.
        SkinObject object("convertpos", SkinKind::Bar, {33, 500, 715, 6}, {}, SkinAction::None, true, {});
        SkinBar bar(&object, c.length);
        bar.show(c.value);
        EXPECT_EQ(object.rect().left(), 33) << c.value;
        EXPECT_EQ(object.rect().width(), c.width) << c.value << " over " << c.length;
    }
}

TEST(SkinForm, ThePointerFindsTheObjectThatAnswersIt)
{
    // At (20, 10) the text label lies over the field button and the button answers; at (20, 80)
    // only the switched-off object covers the point, so nothing answers.
    const SkinDocument skin = parseSkin(R"(form f 100 100
  object field  button 0 0 100 30
  object label  text   10 0 60 30 text=Name
  object off    button 0 0 100 100 on=0
  object deco   panel  0 40 100 20
end
)", "f.skn");
    const SkinForm form(skin.forms.first());
    EXPECT_EQ(form.objectAt({20, 10})->name(), "field") << "a text on a button lets the button answer";
    EXPECT_EQ(form.objectAt({20, 50})->name(), "deco");
    EXPECT_EQ(form.objectAt({20, 80}), nullptr) << "switched-off objects are not there";
}

// A window grown past the form's size: each object keeps its distance to the
// edges its line names, grows with the window where it says so, and a
// centred one stays centred; a window smaller than the form changes nothing.
TEST(SkinForm, ObjectsFollowTheEdgesTheirLinesName)
{
    // Worked at 300x160, 100 wider and 60 higher: close follows the right edge to 170 + 100 = 270,
    // list grows to 250x120, and card, centred, moves by half the growth to (50 + 50, 40 + 30). At
    // 201x101 card does not move, since half of one pixel is dropped.
    const SkinDocument skin = parseSkin(R"(form f 200 100
  object fixed  panel  10 10 20 20
  object close  button 170 0 30 20 follow=right
  object list   panel  0 20 150 60 follow=width,height
  object status text   0 80 150 20 follow=bottom,width
  object corner button 160 80 40 20 follow=right,bottom
  object card   button 50 40 50 20 follow=centre,middle
  object fill   bar    10 85 100 4 follow=bottom
end
)", "f.skn");
    struct Case {
        QSize window;
        QRect close, list, status, corner, card;
    };
    const Case cases[] = {
        {{200, 100}, {170, 0, 30, 20}, {0, 20, 150, 60}, {0, 80, 150, 20}, {160, 80, 40, 20}, {50, 40, 50, 20}},
        {{201, 101}, {171, 0, 30, 20}, {0, 20, 151, 61}, {0, 81, 151, 20}, {161, 81, 40, 20}, {50, 40, 50, 20}},
        {{300, 160}, {270, 0, 30, 20}, {0, 20, 250, 120}, {0, 140, 250, 20}, {260, 140, 40, 20}, {100, 70, 50, 20}},
        {{150, 80}, {170, 0, 30, 20}, {0, 20, 150, 60}, {0, 80, 150, 20}, {160, 80, 40, 20}, {50, 40, 50, 20}},
    };
    SkinForm form(skin.forms.first());
    // The fill's full length is 100 pixels, so show(5000) makes it 50 wide.
    SkinBar fill(form.find("fill"), 100);
    // From size to size and back: each size lands where it would from the start.
    for (const Case& c : cases) {
        form.followWindow(c.window);
        const QString size = QStringLiteral("%1x%2").arg(c.window.width()).arg(c.window.height());
        EXPECT_EQ(form.find("fixed")->rect(), QRect(10, 10, 20, 20)) << size.toStdString();
        EXPECT_EQ(form.find("close")->rect(), c.close) << size.toStdString();
        EXPECT_EQ(form.find("list")->rect(), c.list) << size.toStdString();
        EXPECT_EQ(form.find("status")->rect(), c.status) << size.toStdString();
        EXPECT_EQ(form.find("corner")->rect(), c.corner) << size.toStdString();
        EXPECT_EQ(form.find("card")->rect(), c.card) << size.toStdString();
        fill.show(5000);
        // fill follows the bottom edge like status: at 300x160 status sits at 140, so the fill
        // sits at 145.
        EXPECT_EQ(form.find("fill")->rect(), QRect(10, c.status.top() + 5, 50, 4))
            << "a bar's fill starts where the bar has moved to, " << size.toStdString();
    }
}

} // namespace
