/*
 * Strokes a 2-pixel rounded outline in the widget's highlight colour and restores the painter
 * afterwards.
 */
#include "skin/FocusRing.h"

#include <QPainter>
#include <QWidget>

void paintFocusRing(QPainter& painter, const QWidget& widget, const QRectF& area, qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(widget.palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // Inset by one pixel so the 2-pixel pen stays inside the area.
    painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), radius, radius);
    painter.restore();
}
