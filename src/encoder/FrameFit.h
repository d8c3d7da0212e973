#pragma once

#include <string>

// Putting a picture into a frame of another shape without changing the
// picture's shape: scaled to fit, the rest of the frame black (bars above and
// below a wider picture, at the sides of a narrower one).

struct FrameSize {
    int width = 0;
    int height = 0;
    bool operator==(const FrameSize&) const = default;
};

// A frame and the shape it is shown in: width over height on the screen, which
// differs from width over height in pixels for a frame of non-square pixels
// (a 720x576 DVD frame is shown 4:3 or 16:9).
struct FrameShape {
    FrameSize size;
    int aspectNumerator = 0; // the shown shape as a fraction, 4 and 3 for 4:3
    int aspectDenominator = 0;
};

// The video filter chain that scales whatever picture reaches it into the
// frame, as large as the frame allows and centred, fills the rest with black
// and marks the frame's pixels with the shape that shows the frame at its
// aspect. The picture's shown aspect is read where the chain runs (ffmpeg's
// "dar": pixel shape, rotation and any filter before it included). The
// picture's sizes are even, so that frames of half-resolution colour (4:2:0)
// take them; a frame of odd size keeps its last line or column black.
std::string fitFilter(const FrameShape& frame);
