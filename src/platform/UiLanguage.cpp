/*
 * Picks the interface language once per run. The first uiLanguage call maps the system's preferred
 * locales to a supported language and caches it, unless setUiLanguage stored one before.
 */
#include "platform/UiLanguage.h"

#include <QLocale>

#include <optional>

namespace {
// A function-local static, built on first use; it stays empty until uiLanguage or setUiLanguage
// fills it.
std::optional<UiLanguage>& chosen()
{
    static std::optional<UiLanguage> language;
    return language;
}

// Only the language part counts, so every script and country of a listed language matches; any
// other language gives nullopt and the search goes on.
std::optional<UiLanguage> spoken(QLocale::Language language)
{
    switch (language) {
    case QLocale::English: return UiLanguage::English;
    case QLocale::German: return UiLanguage::German;
    case QLocale::French: return UiLanguage::French;
    case QLocale::Spanish: return UiLanguage::Spanish;
    case QLocale::Chinese: return UiLanguage::Chinese;
    default: return std::nullopt;
    }
}
} // namespace

UiLanguage languageForLocales(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        // "C" and "POSIX" name no language; QLocale would read them as English.
        if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
            continue;
        // For "pt-BR", "de-DE" the Portuguese entry maps to nothing, so German is returned.
        if (const std::optional<UiLanguage> language = spoken(QLocale(name).language()))
            return *language;
    }
    return UiLanguage::English;
}

UiLanguage uiLanguage()
{
    // A language set before the first call keeps the system locale from being read at all.
    if (!chosen())
        chosen() = languageForLocales(QLocale::system().uiLanguages());
    return *chosen();
}

void setUiLanguage(UiLanguage language)
{
    chosen() = language;
}

QString languageTag(UiLanguage language)
{
    switch (language) {
    case UiLanguage::English: return {};
    case UiLanguage::German: return QStringLiteral("de");
    case UiLanguage::French: return QStringLiteral("fr");
    case UiLanguage::Spanish: return QStringLiteral("es");
    case UiLanguage::Chinese: return QStringLiteral("zh_CN");
    }
    // Reached only for a value outside the enumerators, since every case above returns.
    return {};
}
