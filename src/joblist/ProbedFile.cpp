#include "joblist/ProbedFile.h"

#include "platform/NumberText.h"
#include "platform/AppError.h"
#include "probe/TimeText.h"

namespace {

const QString DefaultAudioBitrate = QStringLiteral("128");
const QString DefaultFrameSize = QStringLiteral("320x240");

// A stream's bitrate as the filling takes it: no rate (empty) when the probe
// found none, one that is no number, or one larger than the whole file's,
// which no stream can have (MPEG-1 and MPEG-2 video report a placeholder of
// 104857 kb/s there). A rate that is kept is a plain number.
QString streamRate(const QString& probed, int overall)
{
    try {
        const int rate = toInteger(probed);
        return rate > overall ? QString() : QString::number(rate);
    } catch (const AppError&) {
        return {};
    }
}

// What is left of the overall bitrate beside the other stream.
QString remainder(int overall, const QString& other) { return QString::number(overall - other.toInt()); }

} // namespace

QString captionOf(const QString& sourcePath)
{
    const QString name = sourcePath.mid(sourcePath.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

ProbedFile probedFile(const QString& sourcePath, const ProbeResults& probe)
{
    const int overall = toInteger(probe.ProbeBitrate);

    QString video = streamRate(probe.ProbeVideoBitrate, overall);
    QString audio = streamRate(probe.ProbeAudioBitrate, overall);
    if (video.isEmpty())
        video = audio.isEmpty() ? QString::number(overall) : remainder(overall, audio);
    if (audio.isEmpty())
        audio = remainder(overall, video);
    if (audio == QLatin1String("0"))
        audio = DefaultAudioBitrate;
    const QString frameSize = probe.ProbeFrameSize.isEmpty() ? DefaultFrameSize : probe.ProbeFrameSize;

    ProbedFile file;
    file.caption = captionOf(sourcePath);
    SourceFacts& info = file.info;
    info.SourcePath = sourcePath;
    info.FrameSize = frameSize;
    // A length the encoder does not know shows as it says it ("N/A").
    const std::optional<qint64> length = ClockMilliseconds(probe.ProbeDuration);
    info.Duration = length ? ShownLength(*length) : probe.ProbeDuration;
    info.VideoBitrate = video;
    info.AudioBitrate = audio;
    info.VideoCodec = probe.ProbeVideoCodec;
    info.AudioCodec = probe.ProbeAudioCodec;
    info.SampleRate = probe.ProbeSampleRate;
    info.Channels = probe.ProbeChannels;
    info.FrameRate = probe.ProbeFrameRate;
    file.times = {length.value_or(0), 0, length.value_or(0)};
    return file;
}
