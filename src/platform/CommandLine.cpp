/*
 * Splits a command-line text into arguments and quotes a path for such a text, using the same
 * rules on both sides so that a quoted path splits back to itself. splitCommandLine scans
 * character by character, tracks whether it is inside quotes and handles each run of backslashes
 * as a whole. QuotePath counts backslashes and decides how many to write only when it sees what
 * follows them.
 */
#include "platform/CommandLine.h"

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

} // namespace

QStringList splitCommandLine(const QString& commandLine)
{
    QStringList args;
    const qsizetype n = commandLine.size();
    qsizetype i = 0;
    for (;;) {
        while (i < n && isBlank(commandLine[i]))
            ++i;
        // A text that is empty or holds only blanks gives no arguments.
        if (i == n)
            return args;

        QString arg;
        bool quoted = false;
        while (i < n && (quoted || !isBlank(commandLine[i]))) {
            const QChar c = commandLine[i];
            if (c == u'\\') {
                qsizetype end = i;
                while (end < n && commandLine[end] == u'\\')
                    ++end;
                const qsizetype count = end - i;
                // For example, three backslashes and then a quote give one backslash and a literal
                // quote; four give two backslashes, and the quote is then read as grouping.
                if (end < n && commandLine[end] == u'"') {
                    arg += QString(count / 2, u'\\');
                    if (count % 2 == 1) {
                        arg += u'"';
                        ++end;
                    }
                } else {
                    arg += QString(count, u'\\');
                }
                i = end;
            } else if (c == u'"') {
                // Inside quotes, a doubled quote gives one literal quote, so "a""b" gives a"b.
                if (quoted && i + 1 < n && commandLine[i + 1] == u'"') {
                    arg += u'"';
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                arg += c;
                ++i;
            }
        }
        // An argument is appended even when it is empty, so a lone pair of quotes gives one empty
        // argument.
        args.append(arg);
    }
}

QString QuotePath(const QString& path)
{
    const bool plain = !path.isEmpty() && !path.contains(u' ') && !path.contains(u'\t') && !path.contains(u'"');
    if (plain)
        return path;

    QString quoted(u'"');
    qsizetype backslashes = 0;
    for (const QChar c : path) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        if (c == u'"')
            quoted += QString(2 * backslashes + 1, u'\\');
        else
            quoted += QString(backslashes, u'\\');
        quoted += c;
        backslashes = 0;
    }
    quoted += QString(2 * backslashes, u'\\');
    quoted += u'"';
    return quoted;
}
