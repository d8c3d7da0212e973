/*
 * Builds refusals, each a kind with its reason translated, and turns them into the window's report
 * text. refusalReport gives a file that is no media its own sentence and any other refusal as
 * "name: reason"; refusalsReport uses a single file's report alone, or a header that counts the
 * files and then one report per line.
 */
#include "joblist/AddRefusal.h"

#include "platform/FixedTexts.h"

#include <QStringList>

AddRefusal AddRefusal::notMedia()
{
    return {Kind::NotMedia, translated("not a media file that the encoder can read")};
}

AddRefusal AddRefusal::permissionDenied() { return {Kind::PermissionDenied, translated("permission denied")}; }

AddRefusal AddRefusal::timedOut(int deadlineMs)
{
    // Milliseconds become seconds as a double: 2500 shows as "2.5 s", 5000 as "5 s".
    return {Kind::TimedOut, translated("could not be read within %1 s").arg(deadlineMs / 1000.0)};
}

AddRefusal AddRefusal::nameNotCarried()
{
    return {Kind::NameNotCarried, translated("its name is not valid UTF-8 and no other name could be made for it; "
                                             "rename the file to add it")};
}

QString refusalReport(const QString& shownName, const AddRefusal& refusal)
{
    if (refusal.kind == AddRefusal::Kind::NotMedia)
        return translated("%1 is not support!").arg(shownName);
    return shownName + QStringLiteral(": ") + refusal.reason;
}

QString refusalsReport(const QList<RefusedFile>& files)
{
    // An empty list gets the header alone: "0 files could not be added:".
    if (files.size() == 1)
        return refusalReport(files[0].shownName, files[0].refusal);
    QStringList lines{translated("%1 files could not be added:").arg(files.size())};
    for (const RefusedFile& file : files)
        lines.append(refusalReport(file.shownName, file.refusal));
    return lines.join(QLatin1Char('\n'));
}
