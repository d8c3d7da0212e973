#include "conversion/OriginalQuality.h"

#include "conversion/ArgumentPieces.h"
#include "encoder/RealVideoRate.h"
#include "joblist/FileRecords.h"
#include "platform/NumberText.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

// Pixels of a "WxH" frame size; 0 when it is empty.
double pixelsOf(const QString& frameSize)
{
    const qsizetype x = frameSize.indexOf(QLatin1Char('x'));
    if (frameSize.isEmpty() || x < 0)
        return 0;
    return double(toInteger(frameSize.left(x))) * toInteger(frameSize.mid(x + 1));
}

// The frame rate the probe found (" 25.00 tb(r)", " 29.97 fps"); 0 when none.
double frameRateOf(const QString& probed)
{
    static const QRegularExpression number(QStringLiteral("^\\s*(\\d+(?:\\.\\d+)?)"));
    const QRegularExpressionMatch match = number.match(probed);
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

QString videoCodecOf(const QString& options)
{
    const QStringList words = options.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const qsizetype at = words.indexOf(QStringLiteral("-vcodec"));
    return at >= 0 && at + 1 < words.size() ? words[at + 1] : QString();
}

// The most kbit/s the profile's video can carry at a frame rate; no bound
// for codecs that take any rate.
double videoRateCeiling(const JobSettings& s, double frameRate)
{
    const QString codec = videoCodecOf(s.profile.ProfileOptions);
    if (codec == QLatin1String("rv10") || codec == QLatin1String("rv20"))
        return double(realVideoBitrateCeiling(frameRate)) / 1000;
    return std::numeric_limits<double>::infinity();
}

constexpr double UnknownFrameRate = 25;

} // namespace

double outputFrameRate(const JobSettings& s, const SourceFacts& info)
{
    const double source = frameRateOf(info.FrameRate);
    const double rate = source > 0 ? source : UnknownFrameRate;
    const double cap = s.profile.frameRateCap();
    return cap > 0 ? std::min(rate, cap) : rate;
}

int originalQualityVideoRate(const JobSettings& s, const SourceFacts& info)
{
    const int sourceRate = toInteger(info.VideoBitrate);
    // The frame the job writes: the chosen size, or the source's own where
    // the profile keeps it or no size is chosen yet.
    const QString size = s.lists.size.selected() ? sizeArgument(s, info) : QString();
    const double sourcePixels = pixelsOf(info.FrameSize);
    const double outputPixels = size.isEmpty() ? sourcePixels : pixelsOf(size.mid(4));
    const double outputFrames = outputFrameRate(s, info);
    double sourceFrames = frameRateOf(info.FrameRate);
    if (sourceFrames <= 0)
        sourceFrames = outputFrames;
    const double ratio = sourcePixels > 0 ? outputPixels * outputFrames / (sourcePixels * sourceFrames) : 1.0;
    const int rate = int(std::lround(std::min(sourceRate * ratio, videoRateCeiling(s, outputFrames))));
    // A rate that rounds away would leave the choice to the encoder.
    return sourceRate > 0 ? std::max(1, rate) : 0;
}
