/*
 * Pure geometry for sizing and placing the main window.
 */
#include "shell/WindowPlacement.h"

#include <algorithm>
#include <cmath>

qreal fittingScaleFactor(QSize content, QSize available, qreal requested)
{
    if (content.isEmpty() || available.isEmpty())
        return requested;
    const qreal fitting = std::min(qreal(available.width()) / content.width(), qreal(available.height()) / content.height());
    // Example: content 1000×700 in 1600×600 fits at 0.857, floored to 0.85; with 2 requested, 0.85
    // is returned. Flooring keeps the result at or under the fit.
    return std::min(requested, std::floor(fitting * 100) / 100);
}

QRect placedWindowGeometry(QSize content, const QRect& available)
{
    QRect placed(QPoint(0, 0), content.boundedTo(available.size()));
    placed.moveCenter(available.center());
    placed.moveTopLeft(QPoint(std::max(placed.left(), available.left()), std::max(placed.top(), available.top())));
    return placed;
}
