#pragma once

#include "probe/ProbeParser.h"

#include <string>
#include <vector>

// The probe's ten results in a fixed order, for comparing whole results at once.
inline std::vector<std::string> probeFields(const ProbeResults& r)
{
    const QString all[] = {r.ProbeDuration,   r.ProbeBitrate,    r.ProbeVideoBitrate, r.ProbeAudioBitrate,
                           r.ProbeFrameSize,  r.ProbeVideoCodec, r.ProbeFrameRate,    r.ProbeAudioCodec,
                           r.ProbeSampleRate, r.ProbeChannels};
    std::vector<std::string> out;
    for (const QString& s : all)
        out.push_back(s.toStdString());
    return out;
}
