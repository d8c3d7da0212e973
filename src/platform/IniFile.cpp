#include "platform/IniFile.h"

#include "platform/TextDecoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QSaveFile>

#include <climits>
#include <optional>

namespace {

// The file's lines as text. A write reproduces every line it does not change:
// a UTF-8 file byte for byte, its byte-order mark and line ends included; a
// classic Windows-1252 file as the same text, written in UTF-8.
struct Lines {
    QStringList lines;
    QByteArray eol = "\n";
    bool byteOrderMark = false;
};

Lines readLines(const QString& path)
{
    Lines result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray data = file.readAll();
    if (data.contains("\r\n"))
        result.eol = "\r\n";
    result.byteOrderMark = startsWithByteOrderMark(data);
    result.lines = textLines(decodeText(data));
    return result;
}

bool sameName(const QString& text, const QString& name)
{
    return text.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0;
}

std::optional<QString> sectionName(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1);
}

struct KeyLine {
    QString key;
    QString value;
};

std::optional<KeyLine> keyLine(const QString& line)
{
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return std::nullopt;
    return KeyLine{line.left(eq), line.mid(eq + 1)};
}

// Where a key stands in the file: the index of its line, or where a new line
// for it belongs, and whether its section exists at all.
struct Place {
    bool sectionFound = false;
    qsizetype keyLine = -1;
    qsizetype insertAt = -1;
};

Place locate(const QStringList& lines, const QString& section, const QString& key)
{
    Place place;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines[i])) {
            if (inSection)
                break; // the first section of that name is the one that counts
            inSection = sameName(*name, section);
            if (inSection) {
                place.sectionFound = true;
                place.insertAt = i + 1;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!lines[i].trimmed().isEmpty())
            place.insertAt = i + 1;
        if (const auto kv = keyLine(lines[i]); kv && sameName(kv->key, key)) {
            place.keyLine = i;
            return place;
        }
    }
    return place;
}

// A value is stored as it is unless it would not read back whole: a line
// break would split its line, blanks at its ends would be trimmed, a leading
// quote would be taken for quoting. Such a value is stored in double quotes,
// with its line breaks and backslashes written "\n", "\r" and "\\".
QString storedValue(const QString& value)
{
    const bool plain = !value.contains(u'\n') && !value.contains(u'\r') && value == value.trimmed()
                       && !value.startsWith(u'"');
    if (plain)
        return value;
    QString escaped;
    for (const QChar c : value) {
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        else
            escaped += c;
    }
    return u'"' + escaped + u'"';
}

// The quotes around a value are taken off, as the classic reader takes them
// off; inside them "\n", "\r" and "\\" stand for a line feed, a carriage
// return and a backslash, and any other backslash for itself.
QString valueOf(const QString& stored)
{
    const QString text = stored.trimmed();
    if (text.size() < 2 || !text.startsWith(u'"') || !text.endsWith(u'"'))
        return text;
    const QString inner = text.sliced(1, text.size() - 2);
    QString value;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const QChar next = i + 1 < inner.size() ? inner[i + 1] : QChar();
        if (inner[i] != u'\\' || (next != u'n' && next != u'r' && next != u'\\')) {
            value += inner[i];
            continue;
        }
        value += next == u'n' ? u'\n' : next == u'r' ? u'\r' : u'\\';
        ++i;
    }
    return value;
}

} // namespace

bool parseIniInteger(const QString& text, int& value)
{
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith('-') || t.startsWith('+')) {
        negative = t.startsWith('-');
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith("0x", Qt::CaseInsensitive)) {
        base = 16;
        t.remove(0, 2);
    } else if (t.startsWith('$')) {
        base = 16;
        t.remove(0, 1);
    }
    if (t.isEmpty())
        return false;
    for (QChar c : t) {
        const bool digit = base == 10 ? c.isDigit() && c.unicode() < 128 : QString("0123456789abcdefABCDEF").contains(c);
        if (!digit)
            return false;
    }
    bool ok = false;
    const qlonglong parsed = t.toLongLong(&ok, base);
    const qlonglong signedValue = negative ? -parsed : parsed;
    if (!ok || signedValue < INT_MIN || signedValue > (base == 16 ? qlonglong(UINT_MAX) : qlonglong(INT_MAX)))
        return false;
    value = int(quint32(signedValue)); // hexadecimal up to 0xFFFFFFFF wraps as a 32-bit value
    return true;
}

IniWriteError::IniWriteError(const QString& path, QString reason)
    : AppError(QStringLiteral("Unable to write to %1").arg(path)), m_reason(std::move(reason))
{
}

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const
{
    const Lines file = readLines(m_path);
    const Place place = locate(file.lines, section, key);
    if (place.keyLine < 0)
        return fallback;
    return valueOf(keyLine(file.lines[place.keyLine])->value);
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const
{
    int value = 0;
    return parseIniInteger(readString(section, key, QString()), value) ? value : fallback;
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const
{
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    Lines file = readLines(m_path);
    const Place place = locate(file.lines, section, key);
    const QString stored = storedValue(value);
    if (place.keyLine >= 0) {
        const QString existingKey = keyLine(file.lines[place.keyLine])->key;
        file.lines[place.keyLine] = existingKey + u'=' + stored;
    } else if (place.sectionFound) {
        file.lines.insert(place.insertAt, key + u'=' + stored);
    } else {
        file.lines.append(u'[' + section + u']');
        file.lines.append(key + u'=' + stored);
    }

    // A folder that cannot be made fails the opening, with the system's reason.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile out(m_path);
    if (!out.open(QIODevice::WriteOnly))
        throw IniWriteError(m_path, out.errorString());
    QByteArray text = file.byteOrderMark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const QString& line : file.lines)
        text += line.toUtf8() + file.eol;
    out.write(text);
    if (!out.commit())
        throw IniWriteError(m_path, out.errorString());
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeInteger(section, key, value ? 1 : 0);
}
