#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

// The program's icons, drawn as lines and shapes so they stay sharp at any
// scale. Each fits the given square.
void drawGlyph(QPainter& painter, const QString& name, const QRectF& box, const QColor& colour);
