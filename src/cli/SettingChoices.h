#pragma once

#include <QString>

struct ChoiceState;
struct ConvertOptions;
struct EncodingLists;

// The item of a settings list that an option value names: the text the
// Settings dialog shows for it, in any letter case; a frame size also without
// the remark in parentheses shown after it ("320x180" for "320x180(16:9)").
// -1 when no item is named so.
int choiceNamed(const ChoiceState& list, const QString& value);

// Selects the items that the options name in the selected profile's lists;
// the lists the options leave alone keep the profile's saved settings. Throws
// UsageError, changing nothing, for an item the profile does not offer (the
// text lists those it does) or a setting the profile gives no choice of.
void applySettingOptions(EncodingLists& lists, const ConvertOptions& options, const QString& profileName);
