#include "shell/WindowPlacement.h"

#include <algorithm>

QRect fittedWindowGeometry(QSize content, const QRect& available, int scrollBarExtent)
{
    QSize size = content;
    const bool tooTall = content.height() > available.height();
    const bool tooWide = content.width() + (tooTall ? scrollBarExtent : 0) > available.width();
    if (tooTall)
        size.rwidth() += scrollBarExtent;
    if (tooWide)
        size.rheight() += scrollBarExtent;
    size = size.boundedTo(available.size());
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(available.center());
    placed.moveTopLeft(QPoint(std::max(placed.left(), available.left()), std::max(placed.top(), available.top())));
    return placed;
}
