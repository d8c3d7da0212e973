/*
 * Resolves --profile values and lists the profile catalogue for the command line. Every function
 * walks namedSlots, the slots from FirstSlot to LastSlot that have a name, in slot order.
 * profileNamed takes a slot number or an exact name. When both fail, it builds its error from
 * nearestProfiles, which compares names after case folding and mapping "×" to "x". profileListing
 * pads its columns to the widest category and name. profileListingJson selects each slot in the
 * given selection to read that slot's lists.
 */
#include "cli/ProfileLookup.h"

#include "cli/CommandLineOptions.h"
#include "profiles/ProfileCatalogue.h"
#include "profiles/ProfileSelection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QList>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

QList<int> namedSlots()
{
    QList<int> named;
    for (int slot = FirstSlot; slot <= LastSlot; ++slot) {
        if (hasName(slot))
            named.append(slot);
    }
    return named;
}

// Empty when no category carries the row's number.
QString categoryTitle(int slot)
{
    const int number = categoryOfRow(slot);
    for (const ProfileCategory& category : profileCategories()) {
        if (category.number == number)
            return category.title;
    }
    return {};
}

// Device names write their frame sizes with "×", which few keyboards offer.
QString comparable(const QString& text)
{
    QString folded = text.toCaseFolded();
    folded.replace(QChar(0x00D7), QLatin1Char('x'));
    return folded;
}

// Levenshtein distance kept in a single row of b.size()+1 cells; diagonal holds the previous row's
// value at j-1 before that cell is overwritten. For "cat" and "cut" the result is 1, one
// substitution.
int editDistance(const QString& a, const QString& b)
{
    std::vector<int> row(size_t(b.size()) + 1);
    for (size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[size_t(j)];
            row[size_t(j)] = std::min({above + 1, row[size_t(j) - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

QJsonObject listJson(const ChoiceList& list)
{
    const Choice* chosen = list.selected();
    // default is null when the list has no selected item.
    return {
        {QStringLiteral("items"), QJsonArray::fromStringList(list.texts())},
        {QStringLiteral("default"), chosen ? QJsonValue(chosen->text) : QJsonValue()},
        {QStringLiteral("choice"), list.enabled()},
    };
}

QString slotLine(int slot) { return QStringLiteral("%1  %2").arg(slot, 3).arg(catalogueName(slot)); }

} // namespace

int profileNamed(const QString& value)
{
    bool isNumber = false;
    // A value that parses whole as an integer is always taken as a slot and never compared with
    // names.
    const int number = value.toInt(&isNumber);
    if (isNumber) {
        if (!hasName(number))
            throw UsageError(QStringLiteral("no profile has slot %1; --list-profiles shows them all").arg(value));
        return number;
    }

    // Names must match exactly, letter case included; the folding in comparable only shapes the
    // suggestions.
    QList<int> named;
    for (const int slot : namedSlots()) {
        if (catalogueName(slot) == value)
            named.append(slot);
    }
    if (named.size() == 1)
        return named.first();
    // Several slots sharing one name cannot be told apart by name, so the error lists each slot
    // with its category.
    if (named.size() > 1) {
        QStringList places;
        for (const int slot : named)
            places.append(QStringLiteral("%1 (%2)").arg(slot).arg(categoryTitle(slot)));
        throw UsageError(QStringLiteral("the profile name \"%1\" belongs to slots %2; give the slot number")
                             .arg(value, places.join(QStringLiteral(", "))));
    }
    // Reached only when no name matched; the message suggests up to five nearest profiles.
    throw UsageError(QStringLiteral("unknown profile \"%1\"; the nearest are:\n  %2")
                         .arg(value, nearestProfiles(value, 5).join(QStringLiteral("\n  "))));
}

QStringList nearestProfiles(const QString& value, int count)
{
    const QString wanted = comparable(value);
    // Containing the value first, then by edits, then by slot.
    std::vector<std::tuple<bool, int, int>> ranked;
    for (const int slot : namedSlots()) {
        const QString name = comparable(catalogueName(slot));
        // Tuples sort false before true, so names that contain the value come first, then fewer
        // edits, then the lower slot. A name containing "720x" outranks every name without it,
        // however close that name is.
        ranked.emplace_back(!name.contains(wanted), editDistance(wanted, name), slot);
    }
    std::sort(ranked.begin(), ranked.end());
    QStringList lines;
    for (const auto& entry : ranked) {
        // A count of 0 gives no lines; a negative count never equals the size, so every name is
        // listed.
        if (lines.size() == count)
            break;
        lines.append(slotLine(std::get<2>(entry)));
    }
    return lines;
}

QString profileListing()
{
    const QList<int> profiles = namedSlots();
    qsizetype categoryWidth = 0;
    qsizetype nameWidth = 0;
    // The first pass finds the widest category and name so that the second pass can align its
    // columns.
    for (const int slot : profiles) {
        categoryWidth = std::max(categoryWidth, categoryTitle(slot).size());
        nameWidth = std::max(nameWidth, catalogueName(slot).size());
    }
    QString listing;
    for (const int slot : profiles) {
        const QString name = catalogueName(slot);
        // The slot is right-aligned in three places; the negative widths pad the category and name
        // on the right.
        listing += QStringLiteral("%1  %2  %3  %4\n")
                       .arg(slot, 3)
                       .arg(categoryTitle(slot), -int(categoryWidth))
                       .arg(name, -int(nameWidth))
                       .arg(OutputExtension(name));
    }
    return listing;
}

QString profileListingJson(ProfileSelection& selection)
{
    QString listing;
    for (const int slot : namedSlots()) {
        // Selecting changes the caller's selection, which is left on the last named slot when the
        // loop ends.
        selection.select(slot);
        const EncodingLists& lists = selection.lists();
        const QString name = catalogueName(slot);
        const QJsonObject profile{
            {QStringLiteral("slot"), slot},
            {QStringLiteral("category"), categoryTitle(slot)},
            {QStringLiteral("name"), name},
            {QStringLiteral("extension"), OutputExtension(name)},
            {QStringLiteral("size"), listJson(lists.cb_size)},
            {QStringLiteral("video_quality"), listJson(lists.cb_videobitrate)},
            {QStringLiteral("audio_quality"), listJson(lists.cb_audiobitrate)},
            {QStringLiteral("channels"), listJson(lists.cb_channel)},
        };
        // One newline-terminated object per slot, so a reader can take the output line by line.
        listing += QString::fromUtf8(QJsonDocument(profile).toJson(QJsonDocument::Compact)) + '\n';
    }
    return listing;
}
