/*
 * Maps a quality list's selected level, 0 to 4, onto three parallel five-entry tables: audio
 * kbit/s, AMR bit/s as command-line text, and AMR kbit/s rounded for the planned bitrate.
 * qualityLevel is the only range check, so the lookups trust the level it returned.
 */
#include "conversion/AudioRates.h"

#include "platform/AppError.h"
#include "profiles/ChoiceList.h"

#include <array>

namespace {
constexpr std::array<int, 5> AudioQualityRates{320, 192, 128, 64, 32};
constexpr std::array<const char*, 5> AmrRates{"12200", "10200", "7400", "5900", "4750"};
constexpr std::array<int, 5> AmrRatesRounded{12, 10, 7, 6, 5};
} // namespace

int qualityLevel(const ChoiceState& list, const QString& what)
{
    const Choice* choice = list.selected();
    if (!choice || choice->role != ChoiceRole::Quality || choice->level < 0
        || choice->level >= int(AudioQualityRates.size()))
        throw AppError(QStringLiteral("No %1 is selected in the settings").arg(what));
    return choice->level;
}

// Unchecked index: pass only a level from qualityLevel; level 1 gives 192.
int audioQualityRate(int level) { return AudioQualityRates[size_t(level)]; }
QString amrRateText(int level) { return QLatin1String(AmrRates[size_t(level)]); }
int amrRateRounded(int level) { return AmrRatesRounded[size_t(level)]; }

bool carriesAmrAudio(const QString& extension)
{
    return extension == QLatin1String(".3gp") || extension == QLatin1String(".amr");
}
