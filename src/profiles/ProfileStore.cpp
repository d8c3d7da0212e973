/*
 * Reads and writes the selected index of each settings list per slot in an INI file, falling back
 * to a table of defaults for named slots. load asks storedIndex for each key, which prefers values
 * kept from a failed save over the file, and loadIndex then fits the result to the list. save
 * writes the same keys. If any write fails, all of that save's values are kept in m_unwritten and
 * the error is rethrown, and a later successful save of the slot drops them.
 */
#include "profiles/ProfileStore.h"

#include "platform/IniFile.h"
#include "profiles/EncodingLists.h"
#include "profiles/ProfileCatalogue.h"

#include <QList>

#include <array>

namespace {

const QString SizeKey = QStringLiteral("size");
const QString VideoKey = QStringLiteral("video bitrate");
const QString AudioKey = QStringLiteral("audio bitrate");
const QString ChannelKey = QStringLiteral("Channel");

struct DefaultsRow {
    // Inclusive ranges; a slot in no span of any row has no defaults.
    QList<std::array<int, 2>> spans; // first and last slot
    ProfileDefaults defaults;
};

// Audio-only slots have only the last two values.
const QList<DefaultsRow> DefaultsTable{
    {{{1, 1}, {112, 114}}, {0, 5, 5, 1}},
    {{{2, 3}, {5, 6}, {10, 13}, {102, 108}, {125, 130}}, {4, 5, 5, 1}},
    {{{4, 4}, {110, 110}}, {5, 5, 5, 1}},
    {{{7, 7}, {14, 14}}, {1, 5, 5, 1}},
    {{{8, 9}, {111, 111}}, {2, 5, 5, 1}},
    {{{15, 25}, {33, 33}, {40, 40}, {45, 45}, {59, 59}, {71, 71}, {80, 80}}, {-1, -1, 2, 1}},
    {{{27, 32}, {34, 39}, {41, 44}, {46, 51}, {53, 54}, {56, 57}, {60, 60}, {70, 70}, {72, 73}, {75, 76},
      {78, 79}, {81, 81}, {86, 88}, {115, 116}},
     {0, 2, 2, 1}},
    {{{55, 55}, {58, 58}, {61, 66}, {68, 68}, {91, 97}}, {2, 2, 2, 1}},
    {{{69, 69}, {77, 77}, {83, 85}, {89, 89}}, {1, 2, 2, 1}},
    {{{99, 100}, {131, 131}}, {4, 2, 2, 1}},
    {{{118, 123}}, {5, 2, 2, 1}},
};

// "0x" and hexadecimal digits, or a decimal integer; nothing else.
std::optional<int> indexFromText(const QString& text)
{
    int value = 0;
    // A leading '$' is refused before parseIniInteger sees the text.
    if (text.trimmed().startsWith('$') || !parseIniInteger(text, value))
        return std::nullopt;
    return value;
}

void loadIndex(std::optional<int> stored, int fallback, ChoiceState& list)
{
    const int count = int(list.choices.size());
    // A fallback outside the list becomes the "Normal" quality item if the list has one, else the
    // last item: with five items, no Normal and a default of 7, that is 4. An empty list ends with
    // -1.
    if (fallback < 0 || fallback >= count) {
        const int normal = list.indexOf(ChoiceRole::Quality, Quality::Normal);
        fallback = normal >= 0 ? normal : count - 1;
    }
    const int index = stored.value_or(fallback);
    list.index = index >= 0 && index < count ? index : fallback;
}

} // namespace

std::optional<ProfileDefaults> profileDefaults(int slot)
{
    if (!hasName(slot))
        return std::nullopt;
    // The first row holding the slot decides.
    for (const DefaultsRow& row : DefaultsTable) {
        for (const auto& span : row.spans) {
            if (slot >= span[0] && slot <= span[1])
                return row.defaults;
        }
    }
    return std::nullopt;
}

QString ProfileStore::path() const
{
    return m_file.path();
}

std::optional<int> ProfileStore::storedIndex(int slot, const QString& key) const
{
    // Once a slot has kept values, all its keys are read from them and the file is not consulted.
    if (const auto kept = m_unwritten.constFind(slot); kept != m_unwritten.cend())
        return kept->value(key);
    return indexFromText(m_file.readString(QString::number(slot), key, QString()));
}

void ProfileStore::load(int slot, EncodingState& lists) const
{
    const std::optional<ProfileDefaults> defaults = profileDefaults(slot);
    if (!defaults)
        return;
    if (!isAudioOnly(slot)) {
        loadIndex(storedIndex(slot, SizeKey), defaults->size, lists.size);
        loadIndex(storedIndex(slot, VideoKey), defaults->videoBitrate, lists.video);
    }
    loadIndex(storedIndex(slot, AudioKey), defaults->audioBitrate, lists.audio);
    loadIndex(storedIndex(slot, ChannelKey), defaults->channel, lists.channel);
}

void ProfileStore::save(int slot, const EncodingState& lists)
{
    if (!profileDefaults(slot))
        return;
    QList<std::pair<QString, int>> values;
    if (!isAudioOnly(slot))
        values = {{SizeKey, lists.size.index}, {VideoKey, lists.video.index}};
    values += {{AudioKey, lists.audio.index}, {ChannelKey, lists.channel.index}};
    const QString section = QString::number(slot);
    try {
        for (const auto& [key, index] : values)
            m_file.writeInteger(section, key, index);
        // Removed only after every write succeeded, so kept values stay in force until the file
        // holds the slot's values.
        m_unwritten.remove(slot);
    } catch (const IniWriteError&) {
        // Keeps every value of this save, even those written before the failure, then rethrows for
        // the caller to report.
        QHash<QString, int>& kept = m_unwritten[slot];
        for (const auto& [key, index] : values)
            kept.insert(key, index);
        throw;
    }
}
