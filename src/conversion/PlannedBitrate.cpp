#include "conversion/PlannedBitrate.h"

#include "conversion/AudioRates.h"
#include "conversion/OriginalQuality.h"
#include "platform/NumberText.h"
#include "joblist/FileRecords.h"
#include "profiles/EncodingLists.h"
#include "profiles/ProfileCatalogue.h"
#include "profiles/SelectedProfile.h"

#include <array>
#include <cmath>

namespace {

using Factors = std::array<double, 5>;
constexpr Factors DefaultFactors{6.25, 4.16, 3.33, 2.13, 1.51};
constexpr Factors MiniFactors{3.33, 2.13, 1.51, 1.06, 0.8};
constexpr Factors ExcellentFactors{10.41, 8.33, 6.25, 4.16, 3.33};

// kbit/s per line of frame height, by video quality index.
const Factors& heightFactors(int slot)
{
    if (slot == 118 || slot == 121)
        return MiniFactors;
    if (slot == 120 || slot == 123)
        return ExcellentFactors;
    return DefaultFactors;
}

// What a disc target's file carries. A Video CD is written at the constant
// rate of its sectors, 224 kbit/s of it audio; the others at the video and
// audio rates "-target" sets.
PlannedBitrate discBitrate(int slot)
{
    switch (slot) {
    case 112: return {1393 - 224, 224};
    case 113: return {2040, 224};
    default: return {6000, 448};
    }
}

bool plainInteger(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

int videoPart(const JobSettings& s, const SourceFacts& info)
{
    const ChoiceState& video = s.lists.video;
    const ChoiceState& size = s.lists.size;
    // A profile that makes no video counts none; AAC (15) lies in the range
    // of the general formats but has no picture.
    if (!s.profile.makesVideo)
        return 0;
    if (video.selects(ChoiceRole::SourceValue))
        return originalQualityVideoRate(s, info);
    const int level = qualityLevel(video, QStringLiteral("video quality"));
    const bool device = s.slot() >= 16 && s.slot() <= 100; // this rule's own range
    if (device)
        return s.profile.VideoBitrates[size_t(level)];

    const double factor = heightFactors(s.slot())[size_t(level)];
    if (size.selects(ChoiceRole::SourceSize)) {
        const QString height = info.FrameSize.mid(info.FrameSize.indexOf('x') + 1);
        return int(std::lround(toInteger(height) * factor));
    }
    // A size entry whose height is no plain number (or that has no "x" at
    // all) plans no video part.
    const QString entry = size.selected() ? size.selected()->text : QString();
    const qsizetype x = entry.indexOf('x');
    if (x < 0)
        return 0;
    const QString height = entry.mid(x + 1).section('(', 0, 0);
    return plainInteger(height) ? int(std::lround(height.toInt() * factor)) : 0;
}

int audioPart(const JobSettings& s, const SourceFacts& info)
{
    const ChoiceState& audio = s.lists.audio;
    const QString extension = s.profile.OutputExtension();
    const bool source = audio.selects(ChoiceRole::SourceValue);
    const int level = source ? 0 : qualityLevel(audio, QStringLiteral("audio quality"));
    int rate = source ? toInteger(info.AudioBitrate) : audioQualityRate(level);
    // The AMR table has no source entry; the source item plans its best rate.
    if (carriesAmrAudio(extension))
        rate = amrRateRounded(level);
    if (extension == QLatin1String(".wav"))
        rate = 1500;
    return rate;
}

} // namespace

PlannedBitrate planOutputBitrate(const JobSettings& settings, const SourceFacts& info)
{
    if (isDiscTarget(settings.slot()))
        return discBitrate(settings.slot());
    return {videoPart(settings, info), audioPart(settings, info)};
}

int PlannedOutputBitrate(const JobSettings& settings, const SourceFacts& info)
{
    return planOutputBitrate(settings, info).total();
}
