#include "conversion/AudioRates.h"

#include "platform/AppError.h"

#include <array>

namespace {
constexpr std::array<int, 5> AudioQualityRates{320, 192, 128, 64, 32};
constexpr std::array<const char*, 5> AmrRates{"12200", "10200", "7400", "5900", "4750"};
constexpr std::array<int, 5> AmrRatesRounded{12, 10, 7, 6, 5};
} // namespace

int qualityIndex(const QString& what, int index)
{
    if (index < 0 || index >= int(AudioQualityRates.size()))
        throw AppError(QStringLiteral("No %1 is selected in the settings").arg(what));
    return index;
}

int audioQualityRate(int index) { return AudioQualityRates[qualityIndex(QStringLiteral("audio quality"), index)]; }
QString amrRateText(int index) { return QLatin1String(AmrRates[qualityIndex(QStringLiteral("audio quality"), index)]); }
int amrRateRounded(int index) { return AmrRatesRounded[qualityIndex(QStringLiteral("audio quality"), index)]; }

bool carriesAmrAudio(const QString& extension)
{
    return extension == QLatin1String(".3gp") || extension == QLatin1String(".amr");
}
