#include "platform/IniFile.h"

#include "platform/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <climits>
#include <optional>

namespace {

// Lines are kept as bytes so that a write reproduces every line it does not
// change exactly, whatever the file holds.
struct Lines {
    QList<QByteArray> lines;
    QByteArray eol = "\n";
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
    result.lines = data.split('\n');
    if (!result.lines.isEmpty() && result.lines.last().isEmpty())
        result.lines.removeLast();
    for (QByteArray& line : result.lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return result;
}

QString decode(const QByteArray& bytes) { return QString::fromUtf8(bytes).trimmed(); }

bool sameName(const QByteArray& bytes, const QString& name)
{
    return decode(bytes).compare(name.trimmed(), Qt::CaseInsensitive) == 0;
}

std::optional<QByteArray> sectionName(const QByteArray& line)
{
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1);
}

struct KeyLine {
    QByteArray key;
    QByteArray value;
};

std::optional<KeyLine> keyLine(const QByteArray& line)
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

Place locate(const QList<QByteArray>& lines, const QString& section, const QString& key)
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

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const
{
    const Lines file = readLines(m_path);
    const Place place = locate(file.lines, section, key);
    if (place.keyLine < 0)
        return fallback;
    return decode(keyLine(file.lines[place.keyLine])->value);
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
    if (place.keyLine >= 0) {
        const QByteArray existingKey = keyLine(file.lines[place.keyLine])->key;
        file.lines[place.keyLine] = existingKey + '=' + value.toUtf8();
    } else if (place.sectionFound) {
        file.lines.insert(place.insertAt, key.toUtf8() + '=' + value.toUtf8());
    } else {
        file.lines.append('[' + section.toUtf8() + ']');
        file.lines.append(key.toUtf8() + '=' + value.toUtf8());
    }

    const QString failure = QStringLiteral("Unable to write to %1").arg(m_path);
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        throw AppError(failure);
    QSaveFile out(m_path);
    if (!out.open(QIODevice::WriteOnly))
        throw AppError(failure);
    for (const QByteArray& line : file.lines) {
        out.write(line);
        out.write(file.eol);
    }
    if (!out.commit())
        throw AppError(failure);
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeInteger(section, key, value ? 1 : 0);
}
