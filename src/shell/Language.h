#pragma once

#include "platform/UiLanguage.h"

#include <QString>
#include <QStringList>

#include <functional>


// Line n of a language file, in UTF-8 or the classic Windows code page; not
// found when the file cannot be read or is shorter than n lines.
struct LanguageLine {
    bool found = false;
    QString line;
};
LanguageLine readLanguageLine(const QString& path, int number);

// The files a message is looked for in, first to last: the language's own
// file beside "language.info" ("language.de.info"), "language.info" itself,
// and the English texts built into the program. A file that is missing, too
// short or empty at the line gives way to the next, so no message is ever
// empty while one of them has it.
QStringList languageFiles(const QString& programDir, UiLanguage language);

// The hint number of a skin object: its own for the named objects, 25 for any
// other object and for the background.
int hintNumberForObject(const QString& objectName);

// Message lookup by number, with the hint-line side effect for numbers up to 25.
class Messages {
public:
    static constexpr int GeneralHint = 25;
    static constexpr int Refused_Converting = 26;
    static constexpr int Refused_Playing = 27;
    static constexpr int ConfirmClear = 29;
    static constexpr int NoFileSelected = 30;
    static constexpr int OutputFolderCaption = 37;

    // `converting` tells whether a batch runs; `showHint` writes the hint line.
    Messages(QString programDir, QString appBaseName, std::function<bool()> converting,
             std::function<void(const QString&)> showHint);

    // While a conversion runs the hint line belongs to the encoder's status, so
    // every number but 26 is skipped and `text` is left as the caller passed it.
    // The texts are read afresh at every call, in this run's language.
    void get(int number, QString& text) const;
    QString text(int number) const;
    void showHintFor(const QString& objectName) const;

private:
    QString m_programDir;
    QString m_appBaseName;
    std::function<bool()> m_converting;
    std::function<void(const QString&)> m_showHint;
};
