/*
 * Reads the profiles file shipped in the program folder and checks its layout: four lines per row,
 * the first always the row's heading, then for each named slot a sizes line, a bitrates line and
 * an options line. Slots without a name are fillers whose three lines go unchecked. Audio-only
 * slots carry "*" for sizes and bitrates; the others need frame sizes and five positive bitrates
 * that never fall.
 */
#include "profiles/ProfileCatalogue.h"
#include "profiles/ProfileFile.h"

#include <QFile>
#include <QRegularExpression>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Gives an empty list when the file cannot be opened, so the line-count assertion fails instead of
// any indexing running.
QStringList programProfileLines()
{
    QFile file(QStringLiteral(VC_PROGRAM_DIR) + ProfileFileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // A trailing newline leaves one empty last element; dropping only that one keeps the count at
    // exactly four lines per row.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The file the program ships: a block for every row, fillers included, each
// headed by its number and name, and for each profile sizes, five rising
// bitrates and options the command line can take as they are.
TEST(ProgramProfileFile, EveryBlockIsWellFormed)
{
    const QStringList lines = programProfileLines();
    ASSERT_EQ(lines.size(), 4 * LastRow);
    for (int row = 1; row <= LastRow; ++row)
        EXPECT_EQ(lines[4 * row - 4], profileBlockHeading(row));
    const QRegularExpression frameSize(QStringLiteral("^[1-9][0-9]*x[1-9][0-9]*(\\([^ ()]+\\))?$"));
    for (int slot = 1; slot <= LastSlot; ++slot) {
        if (!hasName(slot))
            continue;
        // Row n spans indices 4n-4 to 4n-1: for slot 2 the heading is at 4, sizes at 5, bitrates
        // at 6 and options at 7.
        const QString sizes = lines[4 * slot - 3];
        const QString bitrates = lines[4 * slot - 2];
        const QString options = lines[4 * slot - 1];
        const std::string trace = catalogueName(slot).toStdString();
        if (isAudioOnly(slot)) {
            EXPECT_EQ(sizes, "*") << trace;
            EXPECT_EQ(bitrates, "*") << trace;
            EXPECT_TRUE(options.startsWith("-vn ")) << trace;
        } else {
            const QStringList items = splitProfileItems(sizes);
            EXPECT_FALSE(items.isEmpty()) << trace;
            EXPECT_EQ(items.join(' '), sizes) << trace << ": every item survives the splitting";
            for (const QString& item : items)
                EXPECT_TRUE(frameSize.match(item).hasMatch()) << trace << ": " << item.toStdString();
            const QStringList rates = splitProfileItems(bitrates);
            ASSERT_EQ(rates.size(), 5) << trace;
            for (int i = 0; i < 5; ++i) {
                EXPECT_GT(rates[i].toInt(), 0) << trace;
                if (i > 0) {
                    EXPECT_LE(rates[i - 1].toInt(), rates[i].toInt()) << trace << ": lowest quality first";
                }
            }
        }
        EXPECT_EQ(options, options.trimmed()) << trace;
        EXPECT_TRUE(options.startsWith('-')) << trace;
        EXPECT_FALSE(options.contains("-i ")) << trace;
        EXPECT_FALSE(options.contains("  ")) << trace;
    }
}

} // namespace
