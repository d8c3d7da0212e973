/*
 * Picks a starting profile slot by searching the lower-cased executable name for fixed words in
 * table order, falling back to slot 1.
 */
#include "profiles/DefaultProfile.h"

#include <array>

int DefaultProfileForName(const QString& exeFileName)
{
    struct Word {
        const char* word;
        int slot;
    };
    static constexpr std::array<Word, 14> words{{
        {"avi", 102}, {"mp3", 17},  {"audio", 17}, {"3gp", 69},   {"psp", 53},    {"mpeg", 110}, {"mp4", 118},
        {"mkv", 125}, {"ipod", 27}, {"iphone", 36}, {"gphone", 41}, {"wmv", 7},     {"rm", 6},     {"flv", 11},
    }};
    const QString name = exeFileName.toLower();
    // Table order decides when several words match: "ipod_mp3" matches "mp3" first and yields 17.
    for (const Word& w : words) {
        if (name.contains(QLatin1String(w.word)))
            return w.slot;
    }
    return 1;
}
