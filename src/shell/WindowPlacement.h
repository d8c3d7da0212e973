#pragma once

#include <QRect>
#include <QSize>

// The factor the program draws at, on a screen whose available area is
// `available` device pixels, when the user asked for `requested` (200 % is
// 2): the requested one where the content fits whole, else the largest in
// hundredths at which it does. The window is scaled down, never scrolled.
qreal fittingScaleFactor(QSize content, QSize available, qreal requested);

// Where the main window opens, in the screen's own units: the content's
// size centred in the available area, and its top-left corner (the title
// bar) inside it whatever the sizes.
QRect placedWindowGeometry(QSize content, const QRect& available);
