/*
 * Checks each non-English text table against the texts the program really uses. These are the
 * string literals passed to translated, translatedShort or UI_TEXT anywhere under src, plus every
 * word of the skin file, with mnemonic marks removed and texts without letters dropped. Each table
 * must cover all of them, hold nothing else, list no text twice, leave none empty and keep the
 * same %1 to %9 markers.
 */
#include "platform/FixedTexts.h"
#include "skin/SkinFile.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The value of a C++ string literal as written in the sources.
QString unescaped(const QString& literal)
{
    QString text;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        // A backslash that ends the literal is kept as written.
        if (literal[i] != '\\' || i + 1 == literal.size()) {
            text += literal[i];
            continue;
        }
        const QChar escaped = literal[++i];
        if (escaped == 'u') {
            text += QChar(literal.mid(i + 1, 4).toUShort(nullptr, 16));
            i += 4;
        } else {
            text += escaped == 'n' ? QChar('\n') : escaped == 't' ? QChar('\t') : escaped;
        }
    }
    return text;
}

// Every text the program looks up or marks for the tables, as the sources
// spell it, and every word the skin shows: what each table must translate.
QSet<QString> textsToTranslate()
{
    // Allows one optional first argument, a name or scoped name followed by a comma, then captures
    // one or more adjacent literals up to the closing parenthesis. A call whose text is not a
    // literal is not matched.
    static const QRegularExpression use(
        R"re(\b(?:translated|translatedShort|UI_TEXT)\(\s*(?:[\w:]+\s*,\s*)?((?:"(?:[^"\\]|\\.)*"\s*)+)\))re");
    // Adjacent literals are one text, as the compiler joins them.
    static const QRegularExpression mnemonicMark(QStringLiteral("&(?=[^&])"));
    static const QRegularExpression piece(R"re("((?:[^"\\]|\\.)*)")re");
    QSet<QString> texts;
    QDirIterator sources(QStringLiteral(VC_SOURCE_DIR "src"), {"*.cpp", "*.h"}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        QFile file(sources.next());
        // A file that cannot be opened is reported and then scanned as empty.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString code = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : use.globalMatch(code)) {
            QString literal;
            for (const QRegularExpressionMatch& part : piece.globalMatch(match.captured(1)))
                literal += part.captured(1);
            // The tables hold captions without their mnemonic mark.
            texts.insert(unescaped(literal).remove(mnemonicMark));
        }
    }
    for (const SkinFormLayout& form : loadSkinFile(QStringLiteral(VC_SOURCE_DIR "data/skn.skn")).forms) {
        for (const SkinObjectLayout& object : form.objects)
            texts.insert(QString(object.text).remove(mnemonicMark));
    }
    // Times and other words without letters read the same in every language.
    texts.removeIf([](const QString& text) { return !std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }); });
    return texts;
}

QSet<QString> placeholders(const QString& text)
{
    // Only one digit is read, so %10 counts as %1. As a set, order and repeats are ignored, so a
    // translation may reorder its markers.
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found.insert(match.captured());
    return found;
}

std::string names(QStringList texts)
{
    texts.sort();
    return ("\n  \"" + texts.join("\"\n  \"") + "\"").toStdString();
}

TEST(TranslationTables, EveryLanguageTranslatesEveryTextAndNothingElse)
{
    const QSet<QString> wanted = textsToTranslate();
    // With 100 or fewer texts the scan found no sources, and every table would look complete.
    ASSERT_GT(wanted.size(), 100) << "the sources were not found";
    ASSERT_TRUE(wanted.contains("The convertion is processing, are you sure to quit?"));
    ASSERT_TRUE(wanted.contains("More \u203a")) << "escapes are read as the compiler reads them";
    ASSERT_TRUE(wanted.contains("No files yet")) << "the skin's words are wanted too";

    for (const UiLanguage language : AllUiLanguages) {
        if (language == UiLanguage::English)
            continue;
        SCOPED_TRACE(languageTag(language).toStdString());
        const TextTable table = textTable(language);
        QSet<QString> translatedTexts;
        QStringList unknown, twice, empty, placeholdersLost;
        for (const TextPair& pair : table.texts) {
            const QString english = QString::fromUtf8(pair.english);
            const QString translation = QString::fromUtf8(pair.translation);
            // The check runs before the insert, so the second occurrence of a text is the one
            // reported.
            if (translatedTexts.contains(english))
                twice << english;
            translatedTexts.insert(english);
            if (!wanted.contains(english))
                unknown << english;
            if (translation.trimmed().isEmpty())
                empty << english;
            if (placeholders(translation) != placeholders(english))
                placeholdersLost << english;
        }
        // Each short text only has to be one of the table's full texts; the set it is checked
        // against is already complete here.
        for (const TextPair& pair : table.shortTexts) {
            if (!translatedTexts.contains(QString::fromUtf8(pair.english)))
                unknown << QString::fromUtf8(pair.english);
        }
        const QSet<QString> missing = wanted - translatedTexts;
        EXPECT_TRUE(missing.isEmpty()) << "untranslated:" << names(missing.values());
        EXPECT_TRUE(unknown.isEmpty()) << "in the table, but the program has no such text:" << names(unknown);
        EXPECT_TRUE(twice.isEmpty()) << "twice in the table:" << names(twice);
        EXPECT_TRUE(empty.isEmpty()) << "empty translations:" << names(empty);
        EXPECT_TRUE(placeholdersLost.isEmpty()) << "placeholders lost:" << names(placeholdersLost);
    }
}

} // namespace
