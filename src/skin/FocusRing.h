#pragma once

#include <QRectF>

class QPainter;
class QWidget;

// The ring that shows which control has the keyboard focus, drawn inside the
// area in the highlight colour of the widget's palette (the skin's accent).
void paintFocusRing(QPainter& painter, const QWidget& widget, const QRectF& area, qreal radius = 4);
