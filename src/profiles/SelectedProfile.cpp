/*
 * Builds a SelectedProfile and its four choice lists from one slot's block. Disc targets get a
 * PAL/NTSC size list and disabled rate lists. A bitrates line of exactly "*" makes an audio-only
 * profile with disabled one-item size and video lists. Any other profile needs sizes and five
 * positive video bitrates, or it throws. The size list gains or takes an original-size item
 * depending on slot range and extension.
 */
#include "profiles/SelectedProfile.h"

#include "platform/AppError.h"
#include "profiles/ProfileCatalogue.h"
#include "profiles/ProfileFile.h"

namespace {

const QString Mp4 = QStringLiteral(".mp4");
constexpr int LastSlotWithSourceSize = 111;
constexpr int FirstSlotWithoutSourceLast = 15;

AppError badBlock(int slot, const QString& what)
{
    return AppError(QStringLiteral("The block of profile %1 (%2) in %3 %4.")
                        .arg(slot)
                        .arg(catalogueName(slot), QLatin1String(ProfileFileName), what));
}

ChoiceState sizeList(int slot, const QString& extension, const QString& line)
{
    ChoiceState sizes;
    if (isDiscTarget(slot)) {
        sizes.choices = {{ChoiceRole::TvStandard, ListText::Pal}, {ChoiceRole::TvStandard, ListText::Ntsc}};
        return sizes;
    }
    for (const QString& item : splitProfileItems(line))
        sizes.choices.append({ChoiceRole::FrameSize, item});
    // Added only for general video slots up to LastSlotWithSourceSize that do not write .mp4 and
    // whose line has more than one size.
    if (isGeneralVideo(slot) && sizes.choices.size() > 1 && extension != Mp4 && slot <= LastSlotWithSourceSize)
        sizes.choices.append({ChoiceRole::SourceSize, ListText::OriginalSize});
    // On the two first pages the last item has always meant the source's own
    // size, and their defaults select it: it says so, so that the list and
    // the output agree and no small source is blown up to the item's size.
    if (slot < FirstSlotWithoutSourceLast && !sizes.choices.isEmpty()
        && sizes.choices.last().role != ChoiceRole::SourceSize)
        sizes.choices.last() = {ChoiceRole::SourceSize, ListText::OriginalSize};
    return sizes;
}

std::array<int, 5> videoBitrates(int slot, const QString& line)
{
    const QStringList items = splitProfileItems(line);
    std::array<int, 5> rates{};
    bool numbers = items.size() == int(rates.size());
    for (int k = 0; numbers && k < items.size(); ++k) {
        // The first item is the bitrate of "Lower Quality", the fifth that of
        // "Higher Quality".
        rates[rates.size() - 1 - size_t(k)] = items[k].toInt(&numbers);
        // A line "500 800 1200 1600 2000" gives rates {2000, 1600, 1200, 800, 500}; four items, a
        // zero or a non-number throws.
        numbers = numbers && rates[rates.size() - 1 - size_t(k)] > 0;
    }
    if (!numbers)
        throw badBlock(slot, QStringLiteral("has no five video bitrates (\"%1\")").arg(line));
    return rates;
}

} // namespace

QString SelectedProfile::OutputExtension() const
{
    return ::OutputExtension(ProfileName);
}

double SelectedProfile::frameRateCap() const
{
    const QStringList words = ProfileOptions.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const qsizetype at = words.indexOf(QStringLiteral("-fpsmax"));
    // "-vf x -fpsmax 30" gives 30; "-fpsmax" as the last word, or a non-number after it, gives 0.
    return at >= 0 && at + 1 < words.size() ? words[at + 1].toDouble() : 0;
}

bool offersSourceQuality(int slot, const QString& extension)
{
    return !(isGeneralVideo(slot) && extension == Mp4);
}

ProfileChoices profileFromBlock(int slot, const ProfileBlock& block)
{
    ProfileChoices result;
    SelectedProfile& profile = result.profile;
    profile.slot = slot;
    profile.ProfileName = catalogueName(slot);
    profile.ProfileOptions = block.options;
    // ProfileName must be set first, because the extension is derived from it.
    const QString extension = profile.OutputExtension();
    const bool source = offersSourceQuality(slot, extension);

    EncodingState& lists = result.lists;
    lists.size = sizeList(slot, extension, block.sizes);
    lists.video.choices = qualityChoices(ListText::OriginalVideo, source);
    lists.audio.choices = qualityChoices(ListText::OriginalAudio, source);
    lists.channel.choices = channelChoices();
    // Returns before makesVideo and VideoBitrates are set, so a disc target keeps makesVideo true
    // and zero bitrates.
    if (isDiscTarget(slot)) {
        // The target fixes every rate; only PAL or NTSC is the user's.
        lists.video.enabled = lists.audio.enabled = lists.channel.enabled = false;
        return result;
    }
    // Only the exact text "*" counts; a "*" with surrounding spaces is read as bitrates.
    profile.makesVideo = block.bitrates != QLatin1String("*");
    if (!profile.makesVideo) {
        lists.size = {{{ChoiceRole::NoVideo, ListText::NoVideo}}, 0, false};
        lists.video = {{{ChoiceRole::NoVideo, ListText::NoVideo}}, 0, false};
        return result;
    }
    // Checked only for video profiles, after the audio-only return.
    if (lists.size.choices.isEmpty())
        throw badBlock(slot, QStringLiteral("has no frame sizes"));
    profile.VideoBitrates = videoBitrates(slot, block.bitrates);
    return result;
}
