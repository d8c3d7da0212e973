#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The languages the program speaks. English is its own; each other language
// has a table of the texts fixed in the program and a language file beside
// "language.info".
enum class UiLanguage { English, German, French, Spanish, Chinese };

inline constexpr std::array<UiLanguage, 5> AllUiLanguages = {UiLanguage::English, UiLanguage::German,
                                                             UiLanguage::French, UiLanguage::Spanish,
                                                             UiLanguage::Chinese};

// The first of the user's languages (most wanted first, as
// QLocale::uiLanguages() lists them: "de-DE", "zh-Hans-CN", "fr") that the
// program speaks; English when it speaks none of them. Every Chinese locale
// gets Simplified Chinese, which readers of the traditional script read more
// easily than English.
UiLanguage languageForLocales(const QStringList& uiLanguages);

// The language of this run, chosen from the system locale (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG) at first use unless set before.
UiLanguage uiLanguage();
void setUiLanguage(UiLanguage language);

// The language's short name, as its files are named: "de", "fr", "es",
// "zh_CN"; empty for English, whose files carry no such name.
QString languageTag(UiLanguage language);
