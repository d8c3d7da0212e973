#include "joblist/AddingSummary.h"

#include <algorithm>

namespace {

QString files(int count)
{
    return count == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(count);
}

// The distinct types of the names, a name without one as "no type".
QString typesOf(const QStringList& names)
{
    QStringList types;
    for (const QString& name : names) {
        const qsizetype dot = name.lastIndexOf('.');
        const QString type = dot < 0 ? QStringLiteral("no type") : name.mid(dot).toLower();
        if (!types.contains(type))
            types.append(type);
    }
    std::sort(types.begin(), types.end());
    return types.join(QStringLiteral(", "));
}

} // namespace

QString addingSummaryText(const FileAdder::Summary& summary, const QStringList& skipped)
{
    QString text = summary.added == 0 ? QStringLiteral("No files added") : QStringLiteral("Added ") + files(summary.added);
    if (summary.alreadyListed > 0)
        text += summary.alreadyListed == summary.added && summary.added == 1
                    ? QStringLiteral(", which was already in the list")
                    : QStringLiteral(", %1 of them already in the list").arg(summary.alreadyListed);
    if (!skipped.isEmpty())
        text += QStringLiteral("; %1 skipped because %2 type is not scanned (%3)")
                    .arg(files(int(skipped.size())), skipped.size() == 1 ? QStringLiteral("its") : QStringLiteral("their"),
                         typesOf(skipped));
    return text + '.';
}
