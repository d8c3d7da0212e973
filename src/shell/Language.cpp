#include "shell/Language.h"

#include "platform/AppError.h"

#include <QFile>
#include <QHash>

LanguageLine readLanguageLine(const QString& path, int number)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));

    LanguageLine result;
    int count = 0;
    while (count < number && !file.atEnd()) {
        QByteArray bytes = file.readLine();
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        ++count;
        result.lastLine = QString::fromUtf8(bytes);
    }
    result.found = count == number;
    if (result.found)
        result.line = result.lastLine;
    return result;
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
    if (m_converting() && number != Refused_Converting)
        return;
    const LanguageLine read = readLanguageLine(m_programDir + QStringLiteral("language.info"), number);
    if (read.found)
        text = read.line;
    if (number == GeneralHint)
        m_showHint(read.lastLine + ' ' + m_appBaseName + '.');
    else if (number < GeneralHint)
        m_showHint(read.lastLine);
}

QString Messages::text(int number) const
{
    QString text;
    get(number, text);
    return text;
}

void Messages::showHintFor(const QString& objectName) const
{
    QString unused;
    get(hintNumberForObject(objectName), unused);
}
