#pragma once

#include "platform/AppError.h"

#include <QString>

// A settings file that cannot be written: "Unable to write to <path>", and
// apart from it the system's reason ("Permission denied") for those who must
// say why.
class IniWriteError : public AppError {
public:
    IniWriteError(const QString& path, QString reason);
    const QString& reason() const { return m_reason; }

private:
    QString m_reason;
};

// A sections-and-keys settings file with the classic private-profile rules:
// names match without regard to case, every read goes to the file, and a write
// changes one value in place while every other line stays as it was. The file
// may start with a byte-order mark and may be written in the classic Windows
// code page; a value that holds a line break or blanks at its ends is stored
// in quotes, so that it reads back whole.
class IniFile {
public:
    explicit IniFile(QString path);

    const QString& path() const { return m_path; }

    // A missing file, section or key gives the default. A key that is present
    // gives its value, even when that value is empty.
    QString readString(const QString& section, const QString& key, const QString& fallback) const;
    // Decimal, or hexadecimal after "0x" or "$"; anything else gives the default.
    int readInteger(const QString& section, const QString& key, int fallback) const;
    // Read as an integer; any value other than 0 is true.
    bool readBool(const QString& section, const QString& key, bool fallback) const;

    // Creates the folder, the file, the section and the key as needed. The file
    // is replaced in one step, so a failed write leaves the old one whole.
    // Throws IniWriteError when the file cannot be written.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

private:
    QString m_path;
};

// The integer reading rule of the settings files, on its own.
bool parseIniInteger(const QString& text, int& value);
