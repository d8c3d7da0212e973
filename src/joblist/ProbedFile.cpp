#include "joblist/ProbedFile.h"

#include "platform/NumberText.h"
#include "platform/AppError.h"
#include "probe/TimeText.h"

#include <algorithm>

namespace {

const QString DefaultVideoBitrate = QStringLiteral("768");
const QString DefaultAudioBitrate = QStringLiteral("128");
const QString DefaultFrameSize = QStringLiteral("320x240");

// What is left of the overall bitrate beside the other stream. A stream that
// the container reports as larger than the whole (a variable-rate track, a
// short clip) would leave a negative rate, which no encoder takes.
QString remainder(int overall, const QString& other)
{
    return QString::number(std::max(0, overall - toInteger(other)));
}

// A stored bitrate is a plain number; a text that is none takes the default.
QString normalised(const QString& bitrate, const QString& fallback)
{
    try {
        return QString::number(toInteger(bitrate));
    } catch (const AppError&) {
        return fallback;
    }
}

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

    QString video = probe.ProbeVideoBitrate;
    QString audio = probe.ProbeAudioBitrate;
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
    info.Duration = probe.ProbeDuration;
    info.VideoBitrate = normalised(video, DefaultVideoBitrate);
    info.AudioBitrate = normalised(audio, DefaultAudioBitrate);
    info.VideoCodec = probe.ProbeVideoCodec;
    info.AudioCodec = probe.ProbeAudioCodec;
    info.SampleRate = probe.ProbeSampleRate;
    info.Channels = probe.ProbeChannels;
    info.FrameRate = probe.ProbeFrameRate;
    const int seconds = TimeToSeconds(probe.ProbeDuration);
    file.times = {seconds, 0, seconds};
    return file;
}
