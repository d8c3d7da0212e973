#include "encoder/FrameFit.h"

#include <numeric>

namespace {

std::string number(long long value) { return std::to_string(value); }

} // namespace

std::string fitFilter(const FrameShape& frame)
{
    const FrameSize size = frame.size;
    const std::string width = number(size.width / 2 * 2);
    const std::string height = number(size.height / 2 * 2);
    const std::string aspect = "(" + number(frame.aspectNumerator) + "/" + number(frame.aspectDenominator) + ")";
    // A wider picture takes the frame's width, a narrower one its height; the
    // other side follows from the aspects, rounded to an even length. The
    // quotes keep the expressions' commas from ending the filter.
    const std::string wider = "gt(dar," + aspect + ")";
    const std::string scale = "scale=w='if(" + wider + "," + width + ",min(" + width + ",2*trunc(" + width + "*dar/"
                              + aspect + "/2+0.5)))':h='if(" + wider + ",min(" + height + ",2*trunc(" + height + "*"
                              + aspect + "/dar/2+0.5))," + height + ")'";
    const std::string pad = "pad=" + number(size.width) + ":" + number(size.height) + ":(ow-iw)/2:(oh-ih)/2";
    // The pixel shape that shows the frame at its aspect: aspect x height / width.
    long long numerator = 1LL * frame.aspectNumerator * size.height;
    long long denominator = 1LL * frame.aspectDenominator * size.width;
    const long long common = std::gcd(numerator, denominator);
    return scale + "," + pad + ",setsar=" + number(numerator / common) + "/" + number(denominator / common);
}
