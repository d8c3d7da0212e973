#include "skin/Skin.h"
#include "skin/SkinSurface.h"
#include "support/TestEnvironment.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The shipped skin in every language: each word has room within its object,
// since a word cut short hides what a button does. Menu captions make room
// for longer words by pushing the captions after them along the strip.
TEST(SkinWords, EveryWordHasRoomInEveryLanguage)
{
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
                const qreal width = QFontMetricsF(SkinSurface::textFont(surface->font(), object->style()))
                                        .size(Qt::TextShowMnemonic, object->text())
                                        .width();
                EXPECT_LE(width, SkinSurface::textArea(*object).width())
                    << object->name().toStdString() << ": " << object->text().toStdString();
                if (object->kind() == SkinKind::Menu)
                    captions.push_back(object.get());
            }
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
    const int growth = form->find("a")->rect().width() - 30;
    EXPECT_GT(growth, 0);
    EXPECT_EQ(form->find("a")->rect().left(), 10);
    EXPECT_EQ(form->find("b")->rect(), QRect(42 + growth, 0, 30, 20)) << "a caption with room keeps its width";
    EXPECT_EQ(form->find("c")->rect(), QRect(74 + growth, 0, 30, 20));
    EXPECT_EQ(form->find("d")->rect(), QRect(10, 20, 30, 20)) << "another strip stays";
    EXPECT_EQ(form->find("c")->skinRect(), QRect(74, 0, 30, 20));
}

TEST(SkinWords, AFontForChineseIsInstalled)
{
    EXPECT_FALSE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        << "without one the Chinese words show as boxes (scripts/setup.sh installs fonts-wqy-microhei)";
}

} // namespace
