/*
 * Checks distinctMnemonics against a table of caption lists. Marks that are already distinct stay,
 * a clashing mark moves to the first letter of its caption not yet taken, and a caption with no
 * free letter loses its mark.
 */
#include "shell/Mnemonics.h"

#include <gtest/gtest.h>

namespace {

TEST(Mnemonics, CaptionsSideBySideGetDifferentLetters)
{
    struct Case {
        const char* what;
        QStringList captions;
        QStringList expected;
    };
    // For example, "&Ayuda" clashes with "&Archivo" on A, so the scan moves on to y. In "帮助(&F)",
    // F is taken and the first character, 帮, is free.
    const Case cases[] = {
        {"distinct marks stay", {"&File", "&Edit", "&Help"}, {"&File", "&Edit", "&Help"}},
        {"a later clash takes its next free letter", {"&Archivo", "&Editar", "&Ayuda"}, {"&Archivo", "&Editar", "A&yuda"}},
        {"letters are compared without case", {"&Datei", "&dateien"}, {"&Datei", "d&ateien"}},
        {"a letter taken by a moved mark is skipped", {"&Ab", "&Ba", "&Abc"}, {"&Ab", "&Ba", "Ab&c"}},
        {"no free letter: no mark", {"&Ab", "&Ba", "&Ab"}, {"&Ab", "&Ba", "Ab"}},
        {"a plain && is no mark and no letter", {"&Tom", "&T&&x"}, {"&Tom", "T&&&x"}},
        {"captions without a mark are kept", {"Menu", "&Menu"}, {"Menu", "&Menu"}},
        {"a mark in another script", {"文件(&F)", "编辑(&E)", "帮助(&F)"}, {"文件(&F)", "编辑(&E)", "&帮助(F)"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(distinctMnemonics(c.captions), c.expected) << c.what;
}

} // namespace
