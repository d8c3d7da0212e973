/*
 * Translates English interface texts through per-language tables. The first lookup builds one hash
 * of regular texts and one of short texts for every language. translated and translatedShort pick
 * the table, and translatedCaption looks the English text up without its mnemonic mark and puts a
 * mark into the translation. English uses an empty table, so every lookup falls back to the
 * English text itself, and textTable hands back the raw pairs for a language.
 */
#include "platform/FixedTexts.h"

#include <QHash>

#include <algorithm>

TextTable germanTexts();
TextTable frenchTexts();
TextTable spanishTexts();
TextTable chineseTexts();

namespace {
struct Lookup {
    QHash<QString, QString> texts;
    QHash<QString, QString> shortTexts;
};

// Later pairs with the same English text replace earlier ones, since insert overwrites.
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
    // All languages are built together on first use; C++ makes this static initialisation
    // thread-safe.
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

QString withoutMnemonic(const QString& caption)
{
    const qsizetype mark = mnemonicMark(caption);
    return mark < 0 ? caption : QString(caption).remove(mark, 1);
}

// The translation of a caption that may carry a mnemonic. The tables hold
// captions without the mark; a translation gets one of its own: on its first
// letter, or, for a script without Latin letters, the English letter in
// brackets after it ("文件(&F)"), as such menus are written.
QString translatedCaption(const QHash<QString, QString>& table, const QString& english)
{
    const qsizetype mark = mnemonicMark(english);
    if (mark < 0)
        return table.value(english, english);
    const auto found = table.constFind(withoutMnemonic(english));
    if (found == table.cend())
        return english;
    QString caption = *found;
    const auto letter = std::find_if(caption.cbegin(), caption.cend(), [](QChar c) { return c.isLetter(); });
    // A translation with no letter at all is returned without a mark.
    if (letter == caption.cend())
        return caption;
    if (letter->script() == QChar::Script_Latin)
        return caption.insert(letter - caption.cbegin(), QLatin1Char('&'));
    // For example, "&File" with a translation written in Chinese characters finds no Latin letter
    // and gives the translation followed by "(&F)", while a Latin translation such as Datei gives
    // "&Datei".
    return caption + QStringLiteral("(&") + english[mark + 1].toUpper() + QLatin1Char(')');
}
} // namespace

qsizetype mnemonicMark(const QString& caption)
{
    // A doubled ampersand is an escaped literal and is skipped, so "Save && Exit" gives -1 and
    // "&Open" gives 0. An ampersand as the last character is no mark.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return i;
        ++i;
    }
    return -1;
}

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
    return translatedCaption(lookup(language).texts, english);
}

QString translatedShort(UiLanguage language, const QString& english)
{
    const Lookup& tables = lookup(language);
    // The short table is used only when it holds this text; otherwise the regular table decides.
    return translatedCaption(tables.shortTexts.contains(withoutMnemonic(english))
                                 ? tables.shortTexts
                                 : tables.texts,
                             english);
}

TextTable textTable(UiLanguage language)
{
    switch (language) {
    // English has no table, so an empty TextTable is returned.
    case UiLanguage::English: return {};
    case UiLanguage::German: return germanTexts();
    case UiLanguage::French: return frenchTexts();
    case UiLanguage::Spanish: return spanishTexts();
    case UiLanguage::Chinese: return chineseTexts();
    }
    return {};
}
