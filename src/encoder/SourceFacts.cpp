#include "encoder/SourceFacts.h"

#include <cmath>

double SourceFacts::Picture::displayAspect() const
{
    // 720x576 with pixel aspect 16/15 gives 768/576 = 1.333; a rotation of 90 or -270 degrees
    // inverts it.
    const double aspect = double(width) * pixelAspect / double(height);
    const bool turnedSideways = std::abs(rotation) % 180 == 90;
    return turnedSideways ? 1 / aspect : aspect;
}
