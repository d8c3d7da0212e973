#pragma once

#include "platform/UiLanguage.h"

#include <QString>

#include <span>

// Texts fixed in the program (captions, menu items, dialog texts, questions)
// are written in English where they are used and shown in the user's
// language through one table per language, keyed by the English text.
//
// Marks a text for the tables where it is kept to be looked up later; the
// table test finds every marked and every looked-up text in the sources.
#define UI_TEXT(english) english

// The text in this run's language, or in the given one; the English text
// itself when the language's table lacks it.
QString translated(const char* english);
QString translated(const QString& english);
QString translated(UiLanguage language, const QString& english);

// A language's table: English text to translation, and shorter words for
// the places with little room (the words drawn on buttons); empty for English.
struct TextPair {
    const char* english;
    const char* translation;
};
struct TextTable {
    std::span<const TextPair> texts;
    std::span<const TextPair> shortTexts;
};
TextTable textTable(UiLanguage language);

// Where a caption's mnemonic mark stands ("&File"), or -1; "&&" is a plain "&".
// The tables hold captions without the mark.
qsizetype mnemonicMark(const QString& caption);

// The shorter words where the table has them, else the text as translated().
QString translatedShort(UiLanguage language, const QString& english);
