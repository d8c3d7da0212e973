/*
 * Turns file bytes into text. A leading byte-order mark is skipped, and the rest is decoded as
 * UTF-8 in one stateless pass. Any decoding error makes the whole text fall back to a
 * one-byte-per-character Windows-1252 reading.
 */
#include "platform/TextDecoding.h"

#include <QStringDecoder>

namespace {

constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F. The five bytes the
// code page leaves undefined keep their Latin-1 control characters, as
// Windows itself reads them.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(QByteArrayView bytes)
{
    // One character per byte, so the text has exactly the byte count and the loop writes every
    // slot.
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Bytes 0x80 to 0x9F index the table by their offset, so 0x85 takes entry 5; every other
        // byte keeps its own value as its code point.
        text[i] = QChar(byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : char16_t(byte));
    }
    return text;
}

} // namespace

bool startsWithByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith(ByteOrderMark);
}

QString decodeText(QByteArrayView bytes)
{
    if (startsWithByteOrderMark(bytes))
        bytes = bytes.sliced(ByteOrderMark.size());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // The fallback reads the bytes after the mark, so a marked file that is not valid UTF-8 also
    // loses its mark.
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

QStringList textLines(const QString& text)
{
    QStringList lines = text.split(u'\n');
    // split always gives at least one piece, so last() is valid even for empty text; "a\n" splits
    // into "a" and "", and the empty piece goes.
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        // Only one carriage return is chopped: "a\r\r" keeps one.
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}
