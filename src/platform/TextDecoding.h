#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The text of a file that a user may have written on any system: UTF-8, with
// or without a byte-order mark, or else the classic Windows code page
// (Windows-1252), in which every byte is a character. A file that is not
// valid UTF-8 as a whole is read as Windows-1252, so a classic file shows its
// accented letters and typographic quotes instead of replacement marks.
QString decodeText(QByteArrayView bytes);

// Whether the bytes begin with the UTF-8 byte-order mark.
bool startsWithByteOrderMark(QByteArrayView bytes);

// The lines of a text: a line feed ends a line, with or without a carriage
// return before it; the text after the last line feed is a line when it is
// not empty.
QStringList textLines(const QString& text);
