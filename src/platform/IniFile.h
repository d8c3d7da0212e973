#pragma once

#include <QByteArray>
#include <QString>

// A sections-and-keys settings file with the classic private-profile rules:
// names match without regard to case, every read goes to the file, and a write
// changes one value in place while every other line stays as it was.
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
    // Throws AppError "Unable to write to <path>" when the file cannot be written.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

private:
    QString m_path;
};

// The integer reading rule of the settings files, on its own.
bool parseIniInteger(const QString& text, int& value);
