/*
 * Maps the --size, --video-quality, --audio-quality and --channels values onto the selected
 * profile's settings lists. choiceNamed finds an item by the text it shows. applySettingOptions
 * checks every given option before setting any index, so an option that fails throws while every
 * list still holds its earlier selection.
 */
#include "cli/SettingChoices.h"

#include "cli/CommandLineOptions.h"
#include "profiles/EncodingLists.h"

#include <QList>

#include <utility>

int choiceNamed(const ChoiceState& list, const QString& value)
{
    // Only the value is trimmed; item texts are compared as they stand.
    const QString wanted = value.trimmed();
    for (qsizetype i = 0; i < list.choices.size(); ++i) {
        const Choice& choice = list.choices[i];
        // A frame size that carries a parenthesised remark also matches the part before "(":
        // "320x180" finds "320x180(16:9)".
        const bool sizeAlone = choice.role == ChoiceRole::FrameSize && choice.text.contains('(')
                               && choice.text.left(choice.text.indexOf('(')).compare(wanted, Qt::CaseInsensitive) == 0;
        if (sizeAlone || choice.text.compare(wanted, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

void applySettingOptions(EncodingLists& lists, const ConvertOptions& options, const QString& profileName)
{
    struct Setting {
        const char* option;
        const char* what;
        // These are references into options and lists, valid only for the duration of this call.
        const QString& value;
        ChoiceList& list;
    };
    const Setting settings[] = {
        {"--size", "frame size", options.size, lists.cb_size},
        {"--video-quality", "video quality", options.videoQuality, lists.cb_videobitrate},
        {"--audio-quality", "audio quality", options.audioQuality, lists.cb_audiobitrate},
        {"--channels", "channels", options.channels, lists.cb_channel},
    };
    QList<std::pair<ChoiceList*, int>> chosen;
    for (const Setting& setting : settings) {
        // An empty value means the option was not given, so that list keeps its selection.
        if (setting.value.isEmpty())
            continue;
        if (!setting.list.enabled())
            throw UsageError(QStringLiteral("%1: the profile \"%2\" gives no choice of %3")
                                 .arg(QLatin1String(setting.option), profileName, QLatin1String(setting.what)));
        const int index = choiceNamed(setting.list.state(), setting.value);
        if (index < 0)
            throw UsageError(QStringLiteral("%1: the profile \"%2\" offers no %3 \"%4\"; it offers: %5")
                                 .arg(QLatin1String(setting.option), profileName, QLatin1String(setting.what),
                                      setting.value, setting.list.texts().join(QStringLiteral(", "))));
        // Indexes wait here, so that a later option that fails leaves the earlier lists unchanged.
        chosen.append({&setting.list, index});
    }
    for (const auto& [list, index] : chosen)
        list->setIndex(index);
}
