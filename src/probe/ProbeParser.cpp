#include "probe/ProbeParser.h"

namespace {

// Longer than any clock the encoder writes ("hhhhh:mm:ss.ff").
constexpr qsizetype MaxDurationLength = 16;

// Cuts are made on bytes, and each byte stays one character.
QString text(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

// The first complete line (up to and including its carriage return) that
// holds the key, or a null array.
QByteArray firstLineHolding(const QByteArray& output, const char* key)
{
    qsizetype start = 0;
    for (qsizetype end = output.indexOf('\r'); end >= 0; end = output.indexOf('\r', start)) {
        const QByteArray line = output.mid(start, end - start + 1);
        if (line.contains(key))
            return line;
        start = end + 1;
    }
    return {};
}

// The number in front of the first " kb/s" of the line: the characters after
// the nearest blank at most ten places back, or else the ten characters
// before it.
QString kilobitsBefore(const QByteArray& line)
{
    const qsizetype q = line.indexOf(" kb/s");
    if (q < 0)
        return {};
    for (qsizetype i = 1; i <= 10 && q - i >= 0; ++i) {
        if (line[q - i] == ' ')
            return text(line.mid(q - i + 1, i - 1));
    }
    const qsizetype from = qMax<qsizetype>(0, q - 10);
    return text(line.mid(from, q - from));
}

// The run of characters after a blank, the first lower-case "x" after the key,
// and the digits behind it.
QString frameSize(const QByteArray& line)
{
    const qsizetype v = line.indexOf("Video:");
    const QByteArray cut = line.mid(v, line.size() - 1 - v);
    const qsizetype x = cut.indexOf('x');
    if (x < 0)
        return {};
    qsizetype i = 1;
    while (i <= 10 && x - i >= 0 && cut[x - i] != ' ')
        ++i;
    qsizetype j = 1;
    while (j <= 10 && x + j < cut.size() && cut[x + j] >= '0' && cut[x + j] <= '9')
        ++j;
    return text(cut.mid(x - i + 1, i + j - 1));
}

// The characters from seven places after the key up to the line's first comma.
QString codecAfter(const QByteArray& line, qsizetype key, qsizetype comma)
{
    return comma > key + 7 ? text(line.mid(key + 7, comma - key - 7)) : QString();
}

// The line after its first comma, without the final carriage return; the
// whole line when it holds no comma.
QByteArray restAfter(const QByteArray& line, qsizetype comma)
{
    return line.mid(comma + 1, line.size() - 1 - (comma + 1));
}

// The length as the encoder writes it, fraction included ("00:01:30.50"),
// up to the comma after it; "N/A" when it is not known.
QString durationAt(const QByteArray& output, qsizetype from)
{
    qsizetype end = from;
    while (end < output.size() && end - from < MaxDurationLength && !QByteArray(",\r\n").contains(output[end]))
        ++end;
    return text(output.mid(from, end - from));
}

void readAudio(const QByteArray& output, ProbeResults& results)
{
    results.ProbeAudioCodec.clear();
    results.ProbeSampleRate.clear();
    results.ProbeChannels.clear();
    const QByteArray line = firstLineHolding(output, "Audio:");
    if (line.isNull())
        return;
    const qsizetype c1 = line.indexOf(',');
    results.ProbeAudioCodec = codecAfter(line, line.indexOf("Audio:"), c1);
    QByteArray rest = restAfter(line, c1);
    const qsizetype c2 = rest.indexOf(',');
    if (c2 >= 0) {
        results.ProbeSampleRate = text(rest.left(c2));
        rest.remove(0, c2 + 1);
    }
    const qsizetype c3 = rest.indexOf(',');
    if (c3 >= 0)
        results.ProbeChannels = text(rest.left(c3));
}

void readVideo(const QByteArray& output, ProbeResults& results)
{
    results.ProbeVideoCodec.clear();
    results.ProbeFrameRate.clear();
    const QByteArray line = firstLineHolding(output, "Video:");
    if (line.isNull())
        return;
    const qsizetype c1 = line.indexOf(',');
    results.ProbeVideoCodec = codecAfter(line, line.indexOf("Video:"), c1);
    QByteArray rest = restAfter(line, c1);
    for (int i = 0; i < 3; ++i) {
        const qsizetype comma = rest.indexOf(',');
        if (comma >= 0)
            rest.remove(0, comma + 1);
    }
    results.ProbeFrameRate = text(rest);
}

} // namespace

void parseProbeOutput(const QByteArray& output, ProbeResults& results)
{
    if (!output.contains('\r') && !output.contains('\n'))
        return;

    if (const qsizetype p = output.indexOf("Duration:"); p >= 0)
        results.ProbeDuration = durationAt(output, p + 10);

    results.ProbeBitrate = kilobitsBefore(firstLineHolding(output, "bitrate:"));
    results.ProbeVideoBitrate = kilobitsBefore(firstLineHolding(output, "Video:"));
    results.ProbeAudioBitrate = kilobitsBefore(firstLineHolding(output, "Audio:"));

    const QByteArray videoLine = firstLineHolding(output, "Video:");
    results.ProbeFrameSize = videoLine.isNull() ? QString() : frameSize(videoLine);

    readAudio(output, results);
    readVideo(output, results);
}
