#pragma once

#include <QString>
#include <QStringList>

// Encoder runs are described by one command-line text, as the program has
// always built them. These two routines are the pair that makes such a text
// safe: splitCommandLine reads it the way the Windows C runtime reads its
// command line, and QuotePath writes a path so that it comes back whole.

// Blanks and tabs separate arguments; double quotes group (and may start or
// end in the middle of an argument); inside quotes a doubled quote stands for
// one. Backslashes are plain characters, except in front of a double quote:
// 2n backslashes and a quote give n backslashes and a grouping quote, 2n + 1
// backslashes and a quote give n backslashes and a literal quote. Every
// argument, the program's own included, follows these rules.
QStringList splitCommandLine(const QString& commandLine);

// A path with no blank, tab or double quote, and not empty, is returned as it
// is, whatever else it holds. Any other path is wrapped in double quotes, its
// quotes and the backslashes in front of them (or at its end) escaped, so that
// it always comes back as exactly one argument and cannot add options of its
// own.
QString QuotePath(const QString& path);
