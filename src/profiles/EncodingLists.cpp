/*
 * Builds the item sets of the encoding lists, and moves all four list states in and out together
 * as one EncodingState value.
 */
#include "profiles/EncodingLists.h"

namespace {
constexpr int MonoChannels = 1;
constexpr int StereoChannels = 2;
constexpr int StereoIndex = 1;
} // namespace

QList<Choice> qualityChoices(const QString& sourceText, bool withSource)
{
    QList<Choice> choices{{ChoiceRole::Quality, ListText::HigherQuality, Quality::Higher},
                          {ChoiceRole::Quality, ListText::HighQuality, Quality::High},
                          {ChoiceRole::Quality, ListText::Normal, Quality::Normal},
                          {ChoiceRole::Quality, ListText::LowQuality, Quality::Low},
                          {ChoiceRole::Quality, ListText::LowerQuality, Quality::Lower}};
    if (withSource)
        choices.append({ChoiceRole::SourceValue, sourceText});
    return choices;
}

QList<Choice> channelChoices()
{
    return {{ChoiceRole::Channels, ListText::Mono, MonoChannels}, {ChoiceRole::Channels, ListText::Stereo, StereoChannels}};
}

// cb_size starts empty with nothing selected. Both bitrate lists start with no selection, and the
// channel list starts with Stereo selected.
EncodingLists::EncodingLists()
    : cb_videobitrate({qualityChoices(ListText::OriginalVideo, false)}),
      cb_audiobitrate({qualityChoices(ListText::OriginalAudio, false)}),
      cb_channel({channelChoices(), StereoIndex})
{
}

EncodingState EncodingLists::state() const
{
    return {cb_size.state(), cb_videobitrate.state(), cb_audiobitrate.state(), cb_channel.state()};
}

void EncodingLists::assign(const EncodingState& state)
{
    // Each list compares and signals on its own, so only the lists whose part changed emit
    // changed.
    cb_size.assign(state.size);
    cb_videobitrate.assign(state.video);
    cb_audiobitrate.assign(state.audio);
    cb_channel.assign(state.channel);
}
