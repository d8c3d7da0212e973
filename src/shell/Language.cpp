/*
 * Looks up numbered message lines. languageFiles lists the candidate files in priority order,
 * readLanguageLine decodes a file and returns one of its lines, numbered from 1, and Messages::get
 * keeps the first non-empty line among the files. Hints are sent through the showHint callback.
 * hintNumberForObject maps skin object names to hint numbers, falling back to the general hint.
 */
#include "shell/Language.h"

#include "platform/TextDecoding.h"

#include <QFile>
#include <QHash>

LanguageLine readLanguageLine(const QString& path, int number)
{
    QFile file(path);
    // Numbers below 1 are rejected before the file is read; number 3 returns lines[2].
    if (number < 1 || !file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = textLines(decodeText(file.readAll()));
    if (number > lines.size())
        return {};
    return {true, lines[number - 1]};
}

QStringList languageFiles(const QString& programDir, UiLanguage language)
{
    QStringList files;
    const QString tag = languageTag(language);
    // An empty tag adds no language-specific file, so the lookup starts at language.info.
    if (!tag.isEmpty())
        files.append(programDir + QStringLiteral("language.%1.info").arg(tag));
    files.append(programDir + QStringLiteral("language.info"));
    files.append(QStringLiteral(":/builtin/language.info"));
    return files;
}

int hintNumberForObject(const QString& objectName)
{
    static const QHash<QString, int> numbers = {
        {"dvdopen", 1},        {"ifoopen", 2},     {"profiles", 3},       {"profilestext", 3},
        {"audio", 4},          {"subtitle", 5},    {"video_size", 6},     {"video_quality", 7},
        {"audio_quality", 8},  {"channels", 9},    {"play", 10},          {"pause", 11},
        {"stopplay", 12},      {"play_bar", 13},   {"play_time", 14},     {"chapter", 15},
        {"cutter", 16},        {"converter", 17},  {"stopconverter", 18}, {"browse", 19},
        {"open", 20},          {"openfolder", 21}, {"openfiles", 22},     {"remove", 23},
        {"clear", 24},
    };
    return numbers.value(objectName, Messages::GeneralHint);
}

Messages::Messages(QString programDir, QString appBaseName, std::function<bool()> converting,
                   std::function<void(const QString&)> showHint)
    : m_programDir(std::move(programDir)),
      m_appBaseName(std::move(appBaseName)),
      m_converting(std::move(converting)),
      m_showHint(std::move(showHint))
{
}

void Messages::get(int number, QString& text) const
{
    // During a conversion, every number but Refused_Converting returns at once, leaving text
    // untouched and showing no hint.
    if (m_converting() && number != Refused_Converting)
        return;
    QString line;
    for (const QString& file : languageFiles(m_programDir, uiLanguage())) {
        line = readLanguageLine(file, number).line;
        // An empty line counts as missing, so the next file is tried.
        if (!line.isEmpty())
            break;
    }
    if (!line.isEmpty())
        text = line;
    // The general hint gets the program's name appended, so a line L shows as "L Name."; numbers
    // below 25 show the line as it is, and numbers above 25 show no hint.
    if (number == GeneralHint)
        m_showHint(line + ' ' + m_appBaseName + '.');
    else if (number < GeneralHint)
        m_showHint(line);
}

QString Messages::text(int number) const
{
    QString text;
    get(number, text);
    return text;
}

void Messages::showHintFor(const QString& objectName) const
{
    // Only the hint side effect is wanted here; the text itself is thrown away.
    QString unused;
    get(hintNumberForObject(objectName), unused);
}
