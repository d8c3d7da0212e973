#include "platform/FixedTexts.h"

#include <QHash>

TextTable germanTexts();
TextTable frenchTexts();
TextTable spanishTexts();
TextTable chineseTexts();

namespace {
struct Lookup {
    QHash<QString, QString> texts;
    QHash<QString, QString> shortTexts;
};

QHash<QString, QString> lookup(std::span<const TextPair> pairs)
{
    QHash<QString, QString> texts;
    texts.reserve(qsizetype(pairs.size()));
    for (const TextPair& pair : pairs)
        texts.insert(QString::fromUtf8(pair.english), QString::fromUtf8(pair.translation));
    return texts;
}

const Lookup& lookup(UiLanguage language)
{
    static const Lookup none;
    static const Lookup tables[] = {
        {lookup(germanTexts().texts), lookup(germanTexts().shortTexts)},
        {lookup(frenchTexts().texts), lookup(frenchTexts().shortTexts)},
        {lookup(spanishTexts().texts), lookup(spanishTexts().shortTexts)},
        {lookup(chineseTexts().texts), lookup(chineseTexts().shortTexts)},
    };
    switch (language) {
    case UiLanguage::English: return none;
    case UiLanguage::German: return tables[0];
    case UiLanguage::French: return tables[1];
    case UiLanguage::Spanish: return tables[2];
    case UiLanguage::Chinese: return tables[3];
    }
    return none;
}
} // namespace

QString translated(const char* english)
{
    return translated(uiLanguage(), QString::fromUtf8(english));
}

QString translated(const QString& english)
{
    return translated(uiLanguage(), english);
}

QString translated(UiLanguage language, const QString& english)
{
    return lookup(language).texts.value(english, english);
}

QString translatedShort(UiLanguage language, const QString& english)
{
    const QString shorter = lookup(language).shortTexts.value(english);
    return shorter.isEmpty() ? translated(language, english) : shorter;
}

TextTable textTable(UiLanguage language)
{
    switch (language) {
    case UiLanguage::English: return {};
    case UiLanguage::German: return germanTexts();
    case UiLanguage::French: return frenchTexts();
    case UiLanguage::Spanish: return spanishTexts();
    case UiLanguage::Chinese: return chineseTexts();
    }
    return {};
}
