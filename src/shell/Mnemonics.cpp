#include "shell/Mnemonics.h"

#include <QSet>

namespace {

// Where the caption's mark stands, or -1; "&&" is a plain "&".
qsizetype markAt(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return i;
        ++i;
    }
    return -1;
}

} // namespace

QStringList distinctMnemonics(const QStringList& captions)
{
    QSet<QString> taken;
    QStringList result;
    for (QString caption : captions) {
        const qsizetype mark = markAt(caption);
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
