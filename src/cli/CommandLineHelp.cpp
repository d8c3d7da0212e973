/*
 * Builds the command line's usage, help and version texts, laid out for an 80-column terminal.
 * Each sentence goes through translated and then wrapped, which breaks it where
 * QTextBoundaryFinder finds a line-break opportunity. It counts East Asian characters as two
 * columns, so translations in those scripts wrap at the same width. option puts each flag after a
 * two-space indent and starts its description at column 27, with later lines of that description
 * at the same column. helpText joins the paragraphs with one blank line between each two.
 */
#include "cli/CommandLineHelp.h"

#include "cli/CommandLineOptions.h"
#include "platform/FixedTexts.h"
#include "platform/ProgramVersion.h"

#include <QStringList>
#include <QTextBoundaryFinder>

namespace {

// A limit in columns, not characters; a single piece wider than this still goes on a line of its
// own and runs past it.
constexpr int LineWidth = 79;
// A name of 25 or more characters, after its two-space indent, pushes the description further
// right, with at least one space between them.
constexpr int DescriptionColumn = 27;

// Wide (East Asian) characters take two columns of a terminal.
int columns(QStringView text)
{
    int width = 0;
    for (const QChar c : text)
        width += c.unicode() >= 0x2E80 && c.unicode() < 0xFF61 ? 2 : 1;
    return width;
}

// Breaks the text where its script allows a line break (between words, or
// between CJK characters), indenting each line; the first line's indent is
// already written by the caller when firstIndent is 0.
QString wrapped(const QString& text, int indent, int firstIndent)
{
    QStringList lines;
    QString line;
    int lineWidth = firstIndent;
    // Line boundaries fall after the spaces that follow a word, so each piece carries its own
    // trailing spaces.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = breaks.toNextBoundary();
        // toNextBoundary returns -1 once there is no boundary left; the rest of the text is then
        // the last piece.
        if (end < 0)
            end = text.size();
        const QString piece = text.mid(start, end - start);
        // Fit is judged without the trailing spaces: at column 75, "word " (4 wide trimmed)
        // reaches 79 and stays on the line, while its full width of 5 is what gets added.
        const int width = columns(QStringView(piece).trimmed());
        // A line breaks only when it already holds something, so the first piece of a line always
        // goes on it, however wide.
        if (!line.isEmpty() && lineWidth + width > LineWidth) {
            lines.append(line.trimmed());
            line.clear();
            // Later lines start counting at the indent, which the join below writes before them.
            lineWidth = indent;
        }
        line += piece;
        lineWidth += columns(piece);
        start = end;
    }
    // The last line is added even when empty, so an empty text gives only the first indent.
    lines.append(line.trimmed());
    const QString margin(indent, ' ');
    // firstIndent spaces go before the first line, and each later line gets indent spaces after
    // its newline.
    return QString(firstIndent, ' ') + lines.join('\n' + margin);
}

QString option(const QString& name, const QString& description)
{
    const QString head = QStringLiteral("  ") + name;
    // For "--help" the head "  --help" is 8 wide and the padding 19, so the description starts at
    // column 27. wrapped is told the first line starts there. Its leading spaces are then trimmed
    // off, since head and padding already fill them.
    const int padding = std::max(1, DescriptionColumn - int(head.size()));
    // The first line starts after the name, and is as wide as the others.
    return head + QString(padding, ' ') + wrapped(description, DescriptionColumn, int(head.size()) + padding).trimmed();
}

} // namespace

QString usageText(const QString& programName)
{
    // Only the placeholders and the heading are translated; the option names stay as typed. The
    // text ends in a newline, which helpText relies on to close the paragraph.
    const QString indent = QStringLiteral("  ") + programName;
    return QStringList{
               translated("Usage:"),
               indent + QStringLiteral(" [") + translated("FILE") + QStringLiteral("...]"),
               indent + QStringLiteral(" --convert [") + translated("OPTION") + QStringLiteral("...] ")
                   + translated("FILE") + '|' + translated("FOLDER") + QStringLiteral("..."),
               indent + QStringLiteral(" --list-profiles | --help | --version"),
           }
               .join('\n')
           + '\n';
}

QString helpText(const HelpFacts& facts)
{
    // The --jobs line shows this machine's limit beside mostJobs(1), the limit of a one-core
    // machine.
    const QStringList paragraphs{
        usageText(facts.programName),
        wrapped(translated("Converts video and audio files for players, phones and the web, several at once."), 0, 0)
            + '\n' + wrapped(translated("The files named are added to the list at start."), 0, 0),
        wrapped(translated("With --convert or --list-profiles no window opens and no display is needed: the files "
                           "are converted with the window's profiles, saved settings and output naming."),
                0, 0),
        QStringList{
            option(QStringLiteral("--list-profiles"), translated("print every profile: slot, category, name, extension")),
            option(QStringLiteral("--convert"), translated("convert the files, and the video files of each folder named")),
            option(QStringLiteral("--profile SLOT|NAME"),
                   translated("the profile by its slot number or exact name (default: the window's)")),
            option(QStringLiteral("--output DIR"),
                   translated("where the converted files go (default: the window's output folder); made when missing")),
            option(QStringLiteral("--size ITEM"), translated("the frame size")),
            option(QStringLiteral("--video-quality ITEM"), translated("the video quality")),
            option(QStringLiteral("--audio-quality ITEM"), translated("the audio quality")),
            option(QStringLiteral("--channels ITEM"), translated("the audio channels")),
            option(QStringLiteral("--cut START-END"), translated("convert only this part of each file")),
            option(QStringLiteral("--jobs auto|N"),
                   translated("how many files to convert at once (default: auto, from the cores and the encoder)")
                       + QStringLiteral("; ")
                       + translated("at most %1 on this machine: one per core, or %2 with fewer cores")
                             .arg(facts.mostJobs)
                             .arg(mostJobs(1))),
            option(QStringLiteral("--skip-existing"),
                   translated("leave out each file whose output exists complete (a re-run converts only what is "
                              "missing)")),
            option(QStringLiteral("--overwrite"),
                   translated("replace an existing output once the new one is complete (default: a new name with "
                              "_1, _2, ...)")),
            option(QStringLiteral("--log FILE"),
                   translated("add the batch's log to FILE (default: a file of its own in the folder of batch logs "
                              "below)")),
            option(QStringLiteral("--json"),
                   translated("print JSON on standard output, one object per line: the progress and each file's "
                              "result")),
            option(QStringLiteral("--help"), translated("show this help and exit")),
            option(QStringLiteral("--version"), translated("show the version and exit")),
        }.join('\n'),
        wrapped(translated("ITEM is an item of the profile's list as the Settings dialog shows it in English, in any "
                           "letter case: \"640x480\", \"High Quality\", \"Normal\", \"The Original Video Quliay\", "
                           "\"Stereo\" and so on; a wrong one is answered with the items the profile offers. Without "
                           "these options the settings the window saved for the profile apply; they are never "
                           "changed."),
                0, 0),
        wrapped(translated("START and END are ss, mm:ss or hh:mm:ss, the seconds with up to three decimals "
                           "(1:30.250); an empty END runs to the file's end."),
                0, 0),
        wrapped(translated("On a terminal each file shows one progress line (percentage, speed, time left); failures "
                           "are reported with their reason on standard error. Each JSON result gives source, "
                           "source_seconds, source_size, profile, output, status, seconds, planned_size, size and "
                           "reason; with --list-profiles, --json gives each profile with the items of its four "
                           "lists."),
                0, 0),
        wrapped(translated("Exit status: 0 every file converted or skipped, 1 a file failed, 2 bad usage, 128 + the "
                           "signal's number when interrupted (130 for Ctrl+C): the running jobs are stopped and their "
                           "partial outputs removed."),
                0, 0),
        QStringList{
            translated("Program folder:") + ' ' + facts.programDir,
            translated("Settings files:"),
            QStringLiteral("  ") + facts.mainSettingsFile,
            QStringLiteral("  ") + facts.profileSettingsFile,
            translated("Batch logs:") + ' ' + facts.batchLogFolder,
        }.join('\n'),
    };
    QString text;
    // A paragraph without a closing newline gets one. Every paragraph after the first is preceded
    // by a further newline, so one blank line separates each two.
    for (const QString& paragraph : paragraphs)
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + paragraph + (paragraph.endsWith('\n') ? "" : "\n");
    return text;
}

QString versionText(const QString& programName)
{
    // The line ends in a newline, like the other texts the console prints.
    return programName + ' ' + programVersion() + '\n';
}
