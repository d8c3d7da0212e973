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
    else
        text = summary.added == 1 ? translated("Added 1 file.") : translated("Added %1 files.").arg(summary.added);
    // The skipped files are sentences of their own, which each language
    // joins to the first as it writes sentences.
    if (summary.alreadyListed == 1)
        text = translated("%1 1 file skipped because it is already in the list.").arg(text);
    else if (summary.alreadyListed > 1)
        text = translated("%1 %2 files skipped because they are already in the list.")
                   .arg(text, QString::number(summary.alreadyListed));
    if (skipped.isEmpty())
        return text;
    if (skipped.size() == 1)
        return translated("%1 1 file skipped because its type is not scanned (%2).").arg(text, typesOf(skipped));
    return translated("%1 %2 files skipped because their type is not scanned (%3).")
        .arg(text, QString::number(skipped.size()), typesOf(skipped));
}
