#pragma once

#include <QString>

#include <cstdint>

// What the probe learned about one file of the list. Bitrates are kbit/s as
// decimal text; the codec, rate and channel texts are kept as the probe left
// them, leading blanks included.
struct SourceFacts {
    QString SourcePath;
    QString FrameSize; // width "x" height
    QString Duration;  // hh:mm:ss; after a cut, the cut's length
    QString VideoBitrate;
    QString AudioBitrate;
    QString VideoCodec;
    QString AudioCodec;
    QString SampleRate;
    QString Channels;
    QString FrameRate;
};

// The file's length and its cut range, in whole seconds.
struct FileTimes {
    std::int32_t Duration = 0;
    std::int32_t CutBegin = 0;
    std::int32_t CutEnd = 0;
};
