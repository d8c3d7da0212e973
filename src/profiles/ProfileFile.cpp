/*
 * Finds and returns one slot's four-line block in the profile file, and splits a sizes or bitrates
 * line into items. A file counts as numbered when any of its lines is a heading. In a numbered
 * file BlockSearch takes the block headed by the slot's own heading; otherwise it takes the block
 * at the slot's fixed place. Whichever first line is chosen, the three lines after it must exist
 * and none may begin a block, or AppError is thrown. The sets of known names and filler headings
 * are built from the catalogue once and shared by every search.
 */
#include "profiles/ProfileFile.h"

#include "platform/AppError.h"
#include "platform/TextDecoding.h"
#include "profiles/ProfileCatalogue.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

constexpr int LinesPerBlock = 4;
// Indexed by k − 1 for the k-th line after the first, in the order of the ProfileBlock fields;
// used only in error messages.
const char* const LineNames[] = {"frame sizes", "video bitrates", "encoder options"};

// Names compare as a user may retype them: in any letter case, "x" for "×".
QString comparable(const QString& text)
{
    // For example " MP4 640×480 " and "mp4 640x480" compare equal.
    return text.trimmed().toCaseFolded().replace(QChar(0x00D7), u'x');
}

// What may stand alone on a block's first line: a profile's name, or a
// filler's heading.
struct KnownLines {
    QSet<QString> names;
    QSet<QString> fillerHeadings;
};

const KnownLines& knownLines()
{
    // A function-local static, so the sets are built on first use and kept for the run; each row
    // gives either its name or, lacking one, its filler heading.
    static const KnownLines known = [] {
        KnownLines result;
        for (int row = FirstSlot; row <= LastRow; ++row) {
            if (hasName(row))
                result.names.insert(comparable(catalogueName(row)));
            else
                result.fillerHeadings.insert(comparable(profileBlockHeading(row)));
        }
        return result;
    }();
    return known;
}

// The slot that a numbering heading names, whichever profile's name follows
// the number; none for any other line.
std::optional<int> numberedSlot(const QString& line)
{
    const QString text = line.trimmed();
    const qsizetype space = text.indexOf(u' ');
    bool isNumber = false;
    const int slot = text.left(space).toInt(&isNumber);
    // "5 Name" gives 5 only when 5 is in range and Name is any known name, not necessarily slot
    // 5's; a line with no space is refused here.
    if (space < 0 || !isNumber || slot < FirstSlot || slot > LastRow)
        return std::nullopt;
    if (!knownLines().names.contains(comparable(text.mid(space + 1))))
        return std::nullopt;
    return slot;
}

bool isHeading(const QString& line)
{
    // A bare profile name is not a heading, since classic files may start a block with the name
    // alone.
    return numberedSlot(line) || knownLines().fillerHeadings.contains(comparable(line));
}

// A line that can only be the first of a block.
bool beginsABlock(const QString& line)
{
    return isHeading(line) || knownLines().names.contains(comparable(line));
}

QString profileText(int slot)
{
    return QStringLiteral("%1 (%2)").arg(slot).arg(catalogueName(slot));
}

class BlockSearch {
public:
    BlockSearch(QString path, int slot, QStringList lines)
        : m_path(std::move(path)),
          m_slot(slot),
          m_heading(comparable(profileBlockHeading(slot))),
          m_lines(std::move(lines))
    {
    }

    ProfileBlock block() const
    {
        // One heading anywhere makes the whole file numbered.
        const qsizetype first = std::ranges::any_of(m_lines, isHeading) ? numberedBlock() : classicBlock();
        // In a classic file the place may lie past the end; the first check then reports the
        // missing frame sizes line.
        for (int k = 1; k < LinesPerBlock; ++k) {
            const qsizetype at = first + k;
            const QLatin1String missing(LineNames[k - 1]);
            if (at >= m_lines.size())
                fail(QStringLiteral("ends before the %1 line of profile %2.").arg(missing, profileText(m_slot)));
            if (beginsABlock(m_lines[at]))
                fail(QStringLiteral("has a short block for profile %1: the next block, \"%2\", begins where its %3 "
                                    "line belongs.")
                         .arg(profileText(m_slot), m_lines[at].trimmed(), missing));
        }
        return {m_lines[first + 1], m_lines[first + 2], m_lines[first + 3]};
    }

private:
    qsizetype classicPlace() const { return qsizetype(LinesPerBlock) * (m_slot - 1); }

    bool headsThisBlock(const QString& line) const { return comparable(line) == m_heading; }

    // The block with the slot's own heading: at its place, else the first
    // one in the file.
    qsizetype numberedBlock() const
    {
        const qsizetype place = classicPlace();
        if (place < m_lines.size() && headsThisBlock(m_lines[place]))
            return place;
        // With duplicate headings the first in the file wins.
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            if (headsThisBlock(m_lines[i]))
                return i;
        }
        // Only chooses the error message; a number followed by another profile's name never
        // selects a block.
        for (const QString& line : m_lines) {
            if (numberedSlot(line) == m_slot)
                fail(QStringLiteral("has no block for profile %1: the block numbered %2 is headed \"%3\", "
                                    "another profile.")
                         .arg(profileText(m_slot), QString::number(m_slot), line.trimmed()));
        }
        fail(QStringLiteral("has no block for profile %1: no line reads \"%2\".")
                 .arg(profileText(m_slot), profileBlockHeading(m_slot)));
    }

    // The block at the slot's place (which may lie past the file's end),
    // unless its first line begins another profile's block.
    qsizetype classicBlock() const
    {
        const qsizetype place = classicPlace();
        // No line of a classic file is a heading, so this only catches another profile's bare
        // name; free text at the place is accepted.
        if (place < m_lines.size() && beginsABlock(m_lines[place])
            && comparable(m_lines[place]) != comparable(catalogueName(m_slot)))
            fail(QStringLiteral("has no block for profile %1: the block in its place is headed \"%2\", "
                                "another profile.")
                     .arg(profileText(m_slot), m_lines[place].trimmed()));
        return place;
    }

    [[noreturn]] void fail(const QString& what) const
    {
        throw AppError(QStringLiteral("The profile file %1 ").arg(m_path) + what);
    }

    QString m_path;
    int m_slot;
    QString m_heading; // as compared
    QStringList m_lines;
};

} // namespace

QString profileBlockHeading(int slot)
{
    return hasName(slot) ? QStringLiteral("%1 %2").arg(slot).arg(catalogueName(slot))
                         : QStringLiteral("(filler row %1)").arg(slot);
}

ProfileBlock readProfileBlock(const QString& path, int slot)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Cannot read the profile file %1 for profile %2: %3")
                           .arg(path, profileText(slot), file.errorString()));
    // The file is read and decoded on every call, so each selection sees the file as it is at that
    // moment.
    return BlockSearch(path, slot, textLines(decodeText(file.readAll()))).block();
}

QStringList splitProfileItems(const QString& line)
{
    QStringList items;
    QString rest = line;
    for (;;) {
        const qsizetype space = rest.indexOf(' ');
        // "640x480 320x240" gives both items; "640x480  320x240" stops at the empty item after the
        // first; "640x480 *" drops the one-character last item.
        const QString item = space >= 0 ? rest.left(space) : (rest.size() >= 2 ? rest : QString());
        if (item.isEmpty())
            break;
        items.append(item);
        if (space < 0)
            break;
        rest = rest.mid(space + 1);
    }
    return items;
}
