/*
 * Checks how the interface language is chosen from the user's locale list, and how fixed texts are
 * looked up in that language.
 */
#include "platform/FixedTexts.h"
#include "platform/UiLanguage.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(UiLanguage, TheFirstOfTheUsersLanguagesThatTheProgramSpeaks)
{
    struct Case {
        QStringList wanted;
        UiLanguage chosen;
    };
    // The locales are tried in order, and the first whose language the program has wins, whatever
    // its region or script. "C" and unsupported languages such as pt are skipped, and English is
    // used when nothing matches.
    const Case cases[] = {
        {{"de-DE", "de"}, UiLanguage::German},
        {{"fr-CA", "en-US"}, UiLanguage::French},
        {{"es-MX"}, UiLanguage::Spanish},
        {{"zh-Hans-CN", "zh-CN"}, UiLanguage::Chinese},
        {{"zh-Hant-TW"}, UiLanguage::Chinese},
        {{"en-GB", "de-DE"}, UiLanguage::English},
        {{"it-IT", "pt-BR", "es-ES"}, UiLanguage::Spanish},
        {{"pt-BR"}, UiLanguage::English},
        {{"C", "de"}, UiLanguage::German},
        {{"C"}, UiLanguage::English},
        {{}, UiLanguage::English},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageForLocales(c.wanted), c.chosen) << c.wanted.join(' ').toStdString();
}

TEST(FixedTexts, ATextTheTableLacksStaysEnglish)
{
    EXPECT_EQ(translated(UiLanguage::German, "Please select one file."), "Bitte haken Sie mindestens eine Datei an.");
    // A text missing from the table comes back unchanged.
    EXPECT_EQ(translated(UiLanguage::German, "No such text in any table"), "No such text in any table");
    EXPECT_EQ(translated(UiLanguage::English, "Please select one file."), "Please select one file.");

    // While the scope lives, the one-argument translated uses French.
    UiLanguageScope french(UiLanguage::French);
    EXPECT_EQ(translated("Cancel"), "Annuler") << "the run's language is the default";
}

TEST(FixedTexts, PicturesTakeTheShortWordsWhereThereAreAny)
{
    // translatedShort gives the short form where the table has one, and otherwise the usual
    // translation.
    EXPECT_EQ(translatedShort(UiLanguage::German, "Settings"), "Optionen");
    EXPECT_EQ(translated(UiLanguage::German, "Settings"), "Einstellungen");
    EXPECT_EQ(translatedShort(UiLanguage::German, "Remove"), "Entfernen") << "no short form: the usual one";
    EXPECT_EQ(translatedShort(UiLanguage::English, "Settings"), "Settings");
}

} // namespace
