#include "joblist/AddingSummary.h"

#include "platform/FixedTexts.h"

#include <algorithm>

namespace {

// The distinct types of the names, a name without one as "no type".
QString typesOf(const QStringList& names)
{
    QStringList types;
    for (const QString& name : names) {
        const qsizetype dot = name.lastIndexOf('.');
        const QString type = dot < 0 ? translated("no type") : name.mid(dot).toLower();
        if (!types.contains(type))
            types.append(type);
    }
    std::sort(types.begin(), types.end());
    return types.join(QStringLiteral(", "));
}

} // namespace

QString addingSummaryText(const FileAdder::Summary& summary, const QStringList& skipped)
{
    QString text;
    if (summary.added == 0)
        text = translated("No files added.");
    else if (summary.alreadyListed == 0)
        text = summary.added == 1 ? translated("Added 1 file.") : translated("Added %1 files.").arg(summary.added);
    else if (summary.added == 1)
        text = translated("Added 1 file, which was already in the list.");
    else
        text = translated("Added %1 files, %2 of them already in the list.")
                   .arg(summary.added)
                   .arg(summary.alreadyListed);
    if (skipped.isEmpty())
        return text;
    // The skipped files are a sentence of their own, which each language
    // joins to the first as it writes sentences.
    if (skipped.size() == 1)
        return translated("%1 1 file skipped because its type is not scanned (%2).").arg(text, typesOf(skipped));
    return translated("%1 %2 files skipped because their type is not scanned (%3).")
        .arg(text, QString::number(skipped.size()), typesOf(skipped));
}
