/*
 * Builds each piece of the encoder command from the job's settings lists, the selected profile and
 * the probed source facts. Some pieces read the text of others: aspectArgument parses the text
 * that sizeArgument returned, and sampleRateArgument reads the rate out of audioBitrateArgument's
 * text. The size and audio pieces must therefore be built first. Disc-target slots get no size,
 * aspect, bitrate or sample-rate piece; profileArguments gives them a -target instead.
 */
#include "conversion/ArgumentPieces.h"

#include "conversion/AudioRates.h"
#include "conversion/OriginalQuality.h"
#include "platform/NumberText.h"
#include "conversion/PlannedBitrate.h"
#include "joblist/FileRecords.h"
#include "platform/AppError.h"
#include "probe/TimeText.h"
#include "profiles/EncodingLists.h"
#include "profiles/ProfileCatalogue.h"
#include "profiles/SelectedProfile.h"

namespace {

// No frame rate is asked for: the output keeps the source's, within the cap
// that the profile's options name where its devices need one.
const QString VideoRate = QStringLiteral(" -b ");
const QString AudioRate = QStringLiteral(" -ab ");

// Widens to 64 bits before multiplying, so a large kbit/s figure cannot overflow int; 128 gives
// "128000".
QString thousandfold(int kbps) { return QString::number(qint64(kbps) * 1000); }

bool amrAudio(const JobSettings& s) { return carriesAmrAudio(s.profile.OutputExtension()); }

int videoLevel(const JobSettings& s) { return qualityLevel(s.lists.video, QStringLiteral("video quality")); }
int audioLevel(const JobSettings& s) { return qualityLevel(s.lists.audio, QStringLiteral("audio quality")); }

} // namespace

QString sizeArgument(const JobSettings& s, const SourceFacts& info)
{
    const ChoiceState& size = s.lists.size;
    // A disabled size list or a disc target leaves the frame size to the profile.
    if (!size.enabled || isDiscTarget(s.slot()))
        return {};
    const Choice* choice = size.selected();
    if (!choice)
        throw AppError(QStringLiteral("No video size is selected in the settings"));
    switch (choice->role) {
    case ChoiceRole::SourceSize:
        // The source's own frame size, as probed.
        return QStringLiteral(" -s ") + info.FrameSize;
    case ChoiceRole::FrameSize:
        // The remark in parentheses is dropped: "320x180(16:9)" gives "320x180".
        return QStringLiteral(" -s ") + choice->text.section('(', 0, 0);
    default:
        return {};
    }
}

QString aspectArgument(const JobSettings& s, const QString& sizeArg)
{
    if (!s.lists.size.enabled || sizeArg.isEmpty() || isDiscTarget(s.slot()))
        return {};
    // mid(4) skips the leading " -s " that sizeArgument puts in front.
    const QString frame = sizeArg.mid(4);
    const qsizetype x = frame.indexOf('x');
    const int width = toInteger(frame.left(x < 0 ? frame.size() : x));
    // Without an "x", the whole text is read as the width and the height text is empty.
    const int height = toInteger(x < 0 ? QString() : frame.mid(x + 1));
    // A zero height would divide by zero; for 320x180 the ratio is 320/180, about 1.78.
    if (height == 0)
        throw AppError(QStringLiteral("'%1' is not a valid frame size").arg(frame));
    // The encoder reads a point, whatever the user's locale.
    return QStringLiteral(" -aspect ") + fixedText(double(width) / height, 5, 4, QStringLiteral("."));
}

QString videoBitrateArgument(const JobSettings& s, const SourceFacts& info)
{
    if (isDiscTarget(s.slot()))
        return {};
    // Whether the item that keeps the source's own rate is selected.
    const bool source = s.lists.video.selects(ChoiceRole::SourceValue);
    if (isGeneralVideo(s.slot())) {
        if (source)
            return VideoRate + thousandfold(originalQualityVideoRate(s, info));
        // The audio share is what audioBitrateArgument asks for outside AMR: the source's probed
        // rate or the rate of the selected level.
        const int audioRate = s.lists.audio.selects(ChoiceRole::SourceValue) ? toInteger(info.AudioBitrate)
                                                                             : audioQualityRate(audioLevel(s));
        const PlannedBitrate planned = planOutputBitrate(s, info);
        // The video part is the plan's total less the audio share: a total of 600 with 128 for
        // audio leaves 472 kbit/s.
        int rate = planned.total() - audioRate;
        // ".3gp" plans the narrow AMR rate but subtracts the full audio rate,
        // which for small frames leaves nothing; the encoder would refuse a
        // rate of zero or less, so such a job keeps its planned video part.
        if (rate <= 0)
            rate = planned.video;
        return VideoRate + thousandfold(rate);
    }
    // A profile that makes no video gets no video bitrate.
    if (!s.profile.makesVideo)
        return {};
    if (source)
        return VideoRate + thousandfold(originalQualityVideoRate(s, info));
    // Appending "000" turns the table's kbit/s figure for the selected level into bit/s, the same
    // unit that thousandfold produces.
    return VideoRate + QString::number(s.profile.VideoBitrates[size_t(videoLevel(s))]) + QStringLiteral("000");
}

QString audioBitrateArgument(const JobSettings& s, const SourceFacts& info)
{
    if (isDiscTarget(s.slot()))
        return {};
    const bool source = s.lists.audio.selects(ChoiceRole::SourceValue);
    if (amrAudio(s)) // the AMR table has no source entry: the source item takes the best rate
        return AudioRate + amrRateText(source ? 0 : audioLevel(s));
    if (source)
        return AudioRate + thousandfold(toInteger(info.AudioBitrate));
    return AudioRate + thousandfold(audioQualityRate(audioLevel(s)));
}

QString sampleRateArgument(const JobSettings& s, const QString& audioArg)
{
    if (audioArg.isEmpty() || isDiscTarget(s.slot()))
        return {};
    if (amrAudio(s))
        return QStringLiteral(" -ar 8000 ");
    // The bit/s figure that follows " -ab " in the audio piece.
    const qint64 rate = toInteger(audioArg.mid(AudioRate.size()));
    // Above 192000 bit/s the output samples at 48 kHz, above 64000 at 44.1 kHz, and otherwise at
    // 22.05 kHz; 128000 gives 44100.
    if (rate > 192000)
        return QStringLiteral(" -ar 48000 ");
    if (rate > 64000)
        return QStringLiteral(" -ar 44100 ");
    return QStringLiteral(" -ar 22050 ");
}

QString channelsArgument(const JobSettings& s)
{
    // AMR output is always mono, whatever the channel list holds.
    if (amrAudio(s))
        return QStringLiteral(" -ac 1 ");
    const Choice* channels = s.lists.channel.selected();
    if (!channels)
        throw AppError(QStringLiteral("No channel is selected in the settings"));
    // The selected item's level is passed as the channel count.
    return QStringLiteral(" -ac ") + QString::number(channels->level);
}

QString startArgument(const FileTimes& times)
{
    return QStringLiteral(" -ss ") + MillisecondsToClock(times.CutBeginMs);
}

QString lengthArgument(const FileTimes& times)
{
    return times.runsToEnd() ? QString() : QStringLiteral(" -t ") + MillisecondsToClock(times.lengthMs());
}

QString profileArguments(const JobSettings& s)
{
    // Outside the disc targets, the profile's own options go in verbatim.
    if (!isDiscTarget(s.slot()))
        return s.profile.ProfileOptions;
    // Disc slots index this table from 112: slot 112 takes "-vcd ", 113 "-svcd " and 114 "-dvd ".
    static const char* const Targets[] = {"-vcd ", "-svcd ", "-dvd "};
    const Choice* standard = s.lists.size.selected();
    // -target is followed by the selected size item's text in lower case, then the table entry;
    // with no item selected, only the entry follows.
    return QStringLiteral(" -target ") + (standard ? standard->text.toLower() : QString())
           + QLatin1String(Targets[s.slot() - 112]);
}
