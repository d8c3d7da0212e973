#include "encoder/FrameFit.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The nearest even length of at least 2 and at most `limit` (even itself). A
// frame of odd size keeps its last line or column black.
int evenLength(double length, int limit)
{
    const int even = 2 * int(std::lround(length / 2));
    return std::clamp(even, 2, limit);
}

int evenOffset(int room) { return room / 2 / 2 * 2; }

} // namespace

Placement placeInFrame(double pictureAspect, const FrameShape& frame)
{
    const FrameSize size = frame.size;
    const double frameAspect = double(frame.aspectNumerator) / double(frame.aspectDenominator);
    const int evenWidth = size.width / 2 * 2;
    const int evenHeight = size.height / 2 * 2;
    Placement placement;
    if (pictureAspect > frameAspect) {
        placement.picture = {evenWidth, evenLength(size.height * frameAspect / pictureAspect, evenHeight)};
    } else {
        placement.picture = {evenLength(size.width * pictureAspect / frameAspect, evenWidth), evenHeight};
    }
    placement.x = evenOffset(size.width - placement.picture.width);
    placement.y = evenOffset(size.height - placement.picture.height);
    return placement;
}

std::string fitFilter(double pictureAspect, const FrameShape& frame)
{
    const Placement placement = placeInFrame(pictureAspect, frame);
    const FrameSize size = frame.size;
    std::string chain = "scale=" + std::to_string(placement.picture.width) + ":" + std::to_string(placement.picture.height);
    if (!(placement.picture == size)) {
        chain += ",pad=" + std::to_string(size.width) + ":" + std::to_string(size.height) + ":"
                 + std::to_string(placement.x) + ":" + std::to_string(placement.y);
    }
    // The pixel shape that shows the frame at its aspect: aspect x height / width.
    long long numerator = 1LL * frame.aspectNumerator * size.height;
    long long denominator = 1LL * frame.aspectDenominator * size.width;
    const long long common = std::gcd(numerator, denominator);
    numerator /= common;
    denominator /= common;
    return chain + ",setsar=" + std::to_string(numerator) + "/" + std::to_string(denominator);
}
