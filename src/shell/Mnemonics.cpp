/*
 * Walks the captions in order with one set of case-folded letters already claimed, so a later
 * caption never takes a letter an earlier one holds; captions with no mark claim nothing.
 */
#include "shell/Mnemonics.h"

#include "platform/FixedTexts.h"

#include <QSet>

QStringList distinctMnemonics(const QStringList& captions)
{
    QSet<QString> taken;
    QStringList result;
    for (QString caption : captions) {
        const qsizetype mark = mnemonicMark(caption);
        if (mark < 0) {
            result.append(caption);
            continue;
        }
        const QString own = caption.mid(mark + 1, 1).toCaseFolded();
        if (!taken.contains(own)) {
            taken.insert(own);
            result.append(caption);
            continue;
        }
        // Example: "&File" then "&Format": the second's "f" is taken, so its mark is dropped, "F"
        // is skipped and it becomes "F&ormat".
        caption.remove(mark, 1);
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] == QLatin1Char('&')) {
                ++i; // a plain "&&"
                continue;
            }
            const QString letter = caption.mid(i, 1).toCaseFolded();
            if (caption[i].isLetterOrNumber() && !taken.contains(letter)) {
                taken.insert(letter);
                caption.insert(i, QLatin1Char('&'));
                break;
            }
        }
        result.append(caption);
    }
    return result;
}
