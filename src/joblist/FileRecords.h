#pragma once

#include <QString>

#include <algorithm>

// What the probe learned about one file of the list. Bitrates are kbit/s as
// decimal text; the codec, rate and channel texts are kept as the probe left
// them, leading blanks included.
struct SourceFacts {
    QString SourcePath;
    QString FrameSize; // width "x" height
    QString Duration;  // hh:mm:ss as the list shows it; after a cut, the cut's length
    QString VideoBitrate;
    QString AudioBitrate;
    QString VideoCodec;
    QString AudioCodec;
    QString SampleRate;
    QString Channels;
    QString FrameRate;
};

// The file's length and the part of it to convert, in milliseconds. A part
// that ends at the file's length runs to the file's end, however long the
// file turns out to be; a file whose length is not known (0) is converted
// whole, unless its part was given an end.
struct FileTimes {
    qint64 DurationMs = 0;
    qint64 CutBeginMs = 0;
    qint64 CutEndMs = 0;

    // The length to convert; 0 when not known.
    qint64 lengthMs() const { return std::max<qint64>(0, CutEndMs - CutBeginMs); }
    bool runsToEnd() const { return CutEndMs >= DurationMs && (DurationMs > 0 || CutEndMs == 0); }
};
