/*
 * Checks the words that skin objects show: that each fits inside the area SkinSurface draws text
 * into, measured with its textFont and textArea, that menu captions wider than their slot push the
 * later captions of the same strip along, and that a caption cut short draws without its mnemonic
 * mark. The last two read positions from a loaded SkinForm and compare pixels grabbed from the
 * surface.
 */
#include "skin/Skin.h"
#include "skin/SkinSurface.h"
#include "support/TestEnvironment.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The shipped skin in every language: each word has room within its object,
// since a word cut short hides what a button does. Menu captions make room
// for longer words by pushing the captions after them along the strip.
TEST(SkinWords, EveryWordHasRoomInEveryLanguage)
{
    // A new SkinControl is made and loaded inside each language's scope, once per language.
    for (const UiLanguage language : AllUiLanguages) {
        SCOPED_TRACE(languageTag(language).toStdString());
        UiLanguageScope speaking(language);
        SkinControl skin;
        skin.loadSkin(QStringLiteral(VC_PROGRAM_DIR "skn.skn"));
        for (const char* formName : {"zevadirararuvidir", "cutter"}) {
            QWidget window;
            skin.applySkin(&window, QString::fromLatin1(formName));
            const SkinSurface* surface = skin.surface(&window);
            std::vector<const SkinObject*> captions;
            for (const auto& object : skin.skinForm(&window)->objects()) {
                if (object->text().isEmpty())
                    continue;
                // Measured with TextShowMnemonic so the "&" mark does not count as a character.
                const qreal width = QFontMetricsF(SkinSurface::textFont(surface->font(), object->style()))
                                        .size(Qt::TextShowMnemonic, object->text())
                                        .width();
                EXPECT_LE(width, SkinSurface::textArea(*object).width())
                    << object->name().toStdString() << ": " << object->text().toStdString();
                if (object->kind() == SkinKind::Menu)
                    captions.push_back(object.get());
            }
            // Every pair of menu captions is checked for overlap, each caption skipping itself.
            for (const SkinObject* a : captions) {
                for (const SkinObject* b : captions)
                    EXPECT_TRUE(a == b || !a->rect().intersects(b->rect())) << a->name().toStdString() << " over " << b->name().toStdString();
            }
        }
    }
}

TEST(SkinWords, CaptionsMoveOnlyForWordsThatNeedTheRoom)
{
    TestSession session;
    // a cannot fit Wide-wide-words in 30 pixels; b, c and d have room, and d stands in the strip
    // below.
    session.writeFile("s.skn", R"(form strip 400 40
  object a menu 10 0 30 20 text=Wide-wide-words
  object b menu 42 0 30 20 text=B
  object c menu 74 0 30 20 text=C
  object d menu 10 20 30 20 text=D
end
)");
    QWidget window;
    SkinControl skin;
    skin.loadSkin(session.path("s.skn"));
    skin.applySkin(&window);
    SkinForm* form = skin.skinForm(&window);
    // The growth is how much wider than its 30 pixels a became; b and c must shift by exactly that
    // much.
    const int growth = form->find("a")->rect().width() - 30;
    EXPECT_GT(growth, 0);
    EXPECT_EQ(form->find("a")->rect().left(), 10);
    EXPECT_EQ(form->find("b")->rect(), QRect(42 + growth, 0, 30, 20)) << "a caption with room keeps its width";
    EXPECT_EQ(form->find("c")->rect(), QRect(74 + growth, 0, 30, 20));
    EXPECT_EQ(form->find("d")->rect(), QRect(10, 20, 30, 20)) << "another strip stays";
    // skinRect keeps the file's rectangle while rect holds the moved one.
    EXPECT_EQ(form->find("c")->skinRect(), QRect(74, 0, 30, 20));
}

// A caption with no room is cut short with "…", and its mnemonic mark is not
// shown as a stray "&"; one with room shows its mark as an underline.
TEST(SkinWords, ACaptionCutShortDropsItsMnemonicMark)
{
    TestSession session;
    // a and b differ only by the mark and are too narrow at 40 pixels; c and d differ the same way
    // but fit in 100.
    session.writeFile("s.skn", R"(form strip 100 80 fill=#ffffff
  object a button 0 0 40 20 text=&Wide-wide-words colour=#000000
  object b button 0 20 40 20 text=Wide-wide-words colour=#000000
  object c button 0 40 100 20 text=&Wide colour=#000000
  object d button 0 60 100 20 text=Wide colour=#000000
end
)");
    QWidget window;
    window.resize(100, 80);
    SkinControl skin;
    skin.loadSkin(session.path("s.skn"));
    skin.applySkin(&window);
    const QImage shown = skin.surface(&window)->grab().toImage();
    // If the mark were drawn in the cut text, these two images would differ.
    EXPECT_EQ(shown.copy(0, 0, 40, 20), shown.copy(0, 20, 40, 20)) << "the same cut-short words";
    EXPECT_NE(shown.copy(0, 40, 100, 20), shown.copy(0, 60, 100, 20)) << "the mark shows as an underline where there is room";
}

TEST(SkinWords, AFontForChineseIsInstalled)
{
    // Asks the font database for any family covering Simplified Chinese.
    EXPECT_FALSE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        << "without one the Chinese words show as boxes (scripts/setup.sh installs fonts-wqy-microhei)";
}

} // namespace
