#include "shell/WindowPlacement.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QSize Canvas(781, 558);

TEST(WindowPlacement, TheCanvasCentredWithItsTitleInSight)
{
    struct Case {
        const char* screen;
        QRect available;
        QRect placed;
    };
    const Case cases[] = {
        {"room to spare", {0, 0, 1280, 1024}, {249, 233, 781, 558}},
        {"a panel above", {0, 30, 1280, 994}, {249, 248, 781, 558}},
        {"just the size", {0, 0, 781, 558}, {0, 0, 781, 558}},
        {"one short each way", {0, 0, 780, 557}, {0, 0, 780, 557}},
        {"a second screen to the left", {-1280, 0, 1280, 1024}, {-1030, 233, 781, 558}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placedWindowGeometry(Canvas, c.available), c.placed) << c.screen;
}

// Screens smaller than the window, at 100 % and 200 %: the program draws at
// the largest factor up to the user's at which the window fits, and then the
// window lies whole on the screen, title bar and all.
TEST(WindowPlacement, AScreenTooSmallScalesTheWindowDownInsteadOfScrollingIt)
{
    struct Case {
        const char* screen;
        QRect available; // device pixels
        qreal requested;
        qreal factor;
    };
    const Case cases[] = {
        {"1600x1000 at 100 %", {0, 0, 1600, 1000}, 1, 1},
        {"1600x1000 at 200 %", {0, 0, 1600, 1000}, 2, 1.79},
        {"1600x1000 at 200 %, a panel above", {0, 32, 1600, 968}, 2, 1.73},
        {"exactly twice the canvas high at 200 %", {0, 0, 1920, 1116}, 2, 2},
        {"one pixel too low at 200 %", {0, 0, 1920, 1115}, 2, 1.99},
        {"1024x600 netbook at 100 %", {0, 0, 1024, 576}, 1, 1},
        {"800x480 at 100 %", {0, 0, 800, 456}, 1, 0.81},
        {"640x480 at 100 %: too narrow", {0, 0, 640, 480}, 1, 0.81},
        {"1280x720 at 150 %", {0, 0, 1280, 720}, 1.5, 1.29},
        {"one pixel too narrow at 100 %", {0, 0, 780, 600}, 1, 0.99},
    };
    for (const Case& c : cases) {
        const qreal factor = fittingScaleFactor(Canvas, c.available.size(), c.requested);
        EXPECT_DOUBLE_EQ(factor, c.factor) << c.screen;
        // The screen as the program then sees it, in its own units.
        const QRect seen(QPoint(std::lround(c.available.left() / factor), std::lround(c.available.top() / factor)),
                         QSize(int(c.available.width() / factor), int(c.available.height() / factor)));
        const QRect placed = placedWindowGeometry(Canvas, seen);
        EXPECT_EQ(placed.size(), Canvas) << c.screen << ": the whole window, unscrolled";
        EXPECT_TRUE(seen.contains(placed)) << c.screen;
    }
}

} // namespace
