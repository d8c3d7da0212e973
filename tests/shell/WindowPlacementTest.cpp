#include "shell/WindowPlacement.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacement, TheWholeCanvasCentredOrAsMuchAsFitsWithItsTitleInSight)
{
    struct Case {
        const char* screen;
        QRect available;
        QRect placed;
    };
    const QSize canvas(781, 558);
    const Case cases[] = {
        {"room to spare", {0, 0, 1280, 1024}, {249, 233, 781, 558}},
        {"a panel above", {0, 30, 1280, 994}, {249, 248, 781, 558}},
        {"just the size", {0, 0, 781, 558}, {0, 0, 781, 558}},
        // 1600x1000 at 200 %: too low by 58, so a vertical bar and the top.
        {"too low", {0, 0, 800, 500}, {1, 0, 797, 500}},
        {"too low, a panel above", {0, 24, 800, 476}, {1, 24, 797, 476}},
        {"too low and too narrow for the bar", {0, 0, 790, 500}, {0, 0, 790, 500}},
        {"too narrow", {0, 0, 700, 600}, {0, 13, 700, 574}},
        {"too small both ways", {100, 50, 640, 480}, {100, 50, 640, 480}},
        {"a second screen to the left", {-1280, 0, 1280, 1024}, {-1030, 233, 781, 558}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fittedWindowGeometry(canvas, c.available, 16), c.placed) << c.screen;
}

} // namespace
