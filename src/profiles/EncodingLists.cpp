#include "profiles/EncodingLists.h"

namespace {
QStringList qualityLabels()
{
    using namespace ListText;
    return {HigherQuality, HighQuality, Normal, LowQuality, LowerQuality};
}
constexpr int StereoIndex = 1;
} // namespace

EncodingLists::EncodingLists()
    : cb_videobitrate(qualityLabels()),
      cb_audiobitrate(qualityLabels()),
      cb_channel({ListText::Mono, ListText::Stereo}, StereoIndex)
{
}
