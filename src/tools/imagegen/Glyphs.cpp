/*
 * Draws the named icons as vector shapes scaled into any rectangle. Each icon is a drawing
 * function in a lookup table, written in grid units that the small helpers map into the target
 * box, so one table serves every picture size. drawGlyph looks a name up, sets an antialiased,
 * round-capped pen in the requested colour with no brush, runs the function and restores the
 * painter. Shapes that must be solid take their fill from the pen's colour through filled().
 */
#include "Glyphs.h"

#include <QHash>
#include <QPainterPath>

#include <functional>

namespace {

using Draw = std::function<void(QPainter&, const QRectF&)>;

// All glyphs are designed on a 20 x 20 grid.
QPointF at(const QRectF& box, qreal x, qreal y)
{
    // Each axis is scaled by the box's own side over 20, so a non-square box stretches the glyph.
    // Example: a 40 x 40 box at (10,10) maps grid point (5,10) to (10 + 5*2, 10 + 10*2) = (20,30).
    return {box.left() + x * box.width() / 20.0, box.top() + y * box.height() / 20.0};
}

QRectF within(const QRectF& box, qreal x, qreal y, qreal w, qreal h)
{
    // Both corners go through at(), so grid rectangle (3,3,14,14) in a 20-pixel box at the origin
    // becomes the pixel rectangle from (3,3) to (17,17).
    return {at(box, x, y), at(box, x + w, y + h)};
}

void line(QPainter& p, const QRectF& b, qreal x1, qreal y1, qreal x2, qreal y2)
{
    p.drawLine(at(b, x1, y1), at(b, x2, y2));
}

QPainterPath polygon(const QRectF& b, std::initializer_list<QPointF> points)
{
    // The first point starts the outline and each later one extends it; closing adds the edge back
    // to the first point, so a triangle needs only its three corners.
    QPainterPath path;
    bool first = true;
    for (const QPointF& point : points) {
        const QPointF mapped = at(b, point.x(), point.y());
        if (first)
            path.moveTo(mapped);
        else
            path.lineTo(mapped);
        first = false;
    }
    path.closeSubpath();
    return path;
}

void filled(QPainter& p, const QPainterPath& path)
{
    // The pen's colour becomes the brush only between save and restore, because drawGlyph leaves
    // the brush empty and later outlines in the same glyph must stay hollow.
    p.save();
    p.setBrush(p.pen().color());
    p.drawPath(path);
    p.restore();
}

const QHash<QString, Draw>& glyphs()
{
    // Built on the first call and shared by every later drawGlyph call; each entry draws with the
    // pen drawGlyph set and gets no fill unless it sets a brush itself.
    static const QHash<QString, Draw> table = {
        {"addfile", [](QPainter& p, const QRectF& b) {
             p.drawPath(polygon(b, {{4, 2}, {12, 2}, {16, 6}, {16, 18}, {4, 18}}));
             line(p, b, 12, 2, 12, 6);
             line(p, b, 12, 6, 16, 6);
             line(p, b, 10, 9, 10, 15);
             line(p, b, 7, 12, 13, 12);
         }},
        {"addfolder", [](QPainter& p, const QRectF& b) {
             p.drawPath(polygon(b, {{2, 4}, {8, 4}, {10, 6}, {18, 6}, {18, 16}, {2, 16}}));
             line(p, b, 10, 8.5, 10, 13.5);
             line(p, b, 7.5, 11, 12.5, 11);
         }},
        {"remove", [](QPainter& p, const QRectF& b) {
             p.drawRoundedRect(within(b, 3, 3, 14, 14), 3, 3);
             line(p, b, 7, 10, 13, 10);
         }},
        {"clear", [](QPainter& p, const QRectF& b) {
             line(p, b, 3, 5, 17, 5);
             p.drawPath(polygon(b, {{5, 5}, {6, 18}, {14, 18}, {15, 5}}));
             p.drawPath(polygon(b, {{8, 5}, {8, 2.5}, {12, 2.5}, {12, 5}}));
             line(p, b, 8.5, 8, 8.5, 15);
             line(p, b, 11.5, 8, 11.5, 15);
         }},
        {"info", [](QPainter& p, const QRectF& b) {
             p.drawEllipse(within(b, 2, 2, 16, 16));
             line(p, b, 10, 9, 10, 14.5);
             // The dot's radius is one grid unit taken from the width for both axes, so it stays
             // round even in a box that is not square.
             filled(p, [&] { QPainterPath d; d.addEllipse(at(b, 10, 6), b.width() / 20.0, b.width() / 20.0); return d; }());
         }},
        {"settings", [](QPainter& p, const QRectF& b) {
             for (const qreal y : {5.0, 10.0, 15.0})
                 line(p, b, 3, y, 17, y);
             for (const QPointF knob : {QPointF(7, 5), QPointF(13, 10), QPointF(9, 15)}) {
                 // The white fill hides the slider line under each knob; the radius is two grid
                 // units.
                 p.save();
                 p.setBrush(Qt::white);
                 p.drawEllipse(at(b, knob.x(), knob.y()), b.width() * 2 / 20.0, b.width() * 2 / 20.0);
                 p.restore();
             }
         }},
        {"back", [](QPainter& p, const QRectF& b) {
             // A bar and a solid triangle pointing at it; "next" mirrors this on the other side.
             line(p, b, 5, 5, 5, 15);
             filled(p, polygon(b, {{15, 5}, {15, 15}, {7.5, 10}}));
         }},
        {"play", [](QPainter& p, const QRectF& b) { filled(p, polygon(b, {{6.5, 4.5}, {15.5, 10}, {6.5, 15.5}})); }},
        {"next", [](QPainter& p, const QRectF& b) {
             line(p, b, 15, 5, 15, 15);
             filled(p, polygon(b, {{5, 5}, {5, 15}, {12.5, 10}}));
         }},
        {"pause", [](QPainter& p, const QRectF& b) {
             // The brush is set to the pen colour inside save and restore, so it does not carry
             // over into later drawing.
             p.save();
             p.setBrush(p.pen().color());
             p.drawRoundedRect(within(b, 5.5, 5, 3, 10), 1, 1);
             p.drawRoundedRect(within(b, 11.5, 5, 3, 10), 1, 1);
             p.restore();
         }},
        {"stop", [](QPainter& p, const QRectF& b) {
             p.save();
             p.setBrush(p.pen().color());
             p.drawRoundedRect(within(b, 5.5, 5.5, 9, 9), 1.5, 1.5);
             p.restore();
         }},
        {"cut", [](QPainter& p, const QRectF& b) {
             p.drawEllipse(within(b, 3, 12, 5, 5));
             p.drawEllipse(within(b, 12, 12, 5, 5));
             line(p, b, 7, 12.5, 14, 3);
             line(p, b, 13, 12.5, 6, 3);
         }},
        {"camera", [](QPainter& p, const QRectF& b) {
             p.drawPath(polygon(b, {{2, 6}, {6, 6}, {7.5, 3.5}, {12.5, 3.5}, {14, 6}, {18, 6}, {18, 16}, {2, 16}}));
             p.drawEllipse(within(b, 7, 7.5, 6, 6));
         }},
        {"convert", [](QPainter& p, const QRectF& b) {
             line(p, b, 3, 10, 16, 10);
             // The path is left open, so the arrow head is two strokes rather than a closed
             // triangle.
             p.drawPath([&] {
                 QPainterPath path;
                 path.moveTo(at(b, 11, 5));
                 path.lineTo(at(b, 16, 10));
                 path.lineTo(at(b, 11, 15));
                 return path;
             }());
         }},
        {"note", [](QPainter& p, const QRectF& b) {
             line(p, b, 8, 15, 8, 4);
             line(p, b, 8, 4, 16, 2.5);
             line(p, b, 16, 2.5, 16, 13);
             filled(p, [&] { QPainterPath d; d.addEllipse(QRectF(at(b, 3.5, 12.5), at(b, 8.5, 17))); return d; }());
             filled(p, [&] { QPainterPath d; d.addEllipse(QRectF(at(b, 11.5, 10.5), at(b, 16.5, 15))); return d; }());
         }},
        {"ipod", [](QPainter& p, const QRectF& b) {
             p.drawRoundedRect(within(b, 5, 1.5, 10, 17), 2, 2);
             p.drawRect(within(b, 7, 3.5, 6, 5));
             p.drawEllipse(within(b, 7.5, 10.5, 5, 5));
         }},
        {"iphone", [](QPainter& p, const QRectF& b) {
             p.drawRoundedRect(within(b, 5, 1.5, 10, 17), 2.5, 2.5);
             line(p, b, 8.5, 15.5, 11.5, 15.5);
             line(p, b, 5, 13.5, 15, 13.5);
             line(p, b, 5, 4, 15, 4);
         }},
        {"gphone", [](QPainter& p, const QRectF& b) {
             p.drawRoundedRect(within(b, 5, 1.5, 10, 17), 1.5, 1.5);
             // The three 0.2-unit strokes below show as dots because the pen has round caps.
             p.drawRect(within(b, 7, 3.5, 6, 8));
             for (const qreal x : {7.5, 10.0, 12.5})
                 line(p, b, x, 15, x, 15.2);
         }},
        {"appletv", [](QPainter& p, const QRectF& b) {
             p.drawRoundedRect(within(b, 2, 3, 16, 11), 1.5, 1.5);
             line(p, b, 7, 17.5, 13, 17.5);
             line(p, b, 10, 14, 10, 17.5);
         }},
        {"psp", [](QPainter& p, const QRectF& b) {
             p.drawRoundedRect(within(b, 1, 5.5, 18, 9), 4, 4);
             p.drawRect(within(b, 6, 7.5, 8, 5));
             // Near-zero strokes show as dots through the pen's round caps.
             line(p, b, 3.5, 10, 3.6, 10);
             line(p, b, 16.5, 10, 16.6, 10);
         }},
        {"xbox", [](QPainter& p, const QRectF& b) {
             p.drawEllipse(within(b, 2, 2, 16, 16));
             line(p, b, 6, 6, 14, 14);
             line(p, b, 14, 6, 6, 14);
         }},
        {"phone", [](QPainter& p, const QRectF& b) {
             p.drawRoundedRect(within(b, 6, 1.5, 8, 17), 1.5, 1.5);
             p.drawRect(within(b, 7.5, 3.5, 5, 4.5));
             // Each 0.1-unit stroke shows only as its round cap, giving a 3 x 3 grid of dots.
             for (const qreal y : {10.5, 13.0, 15.5})
                 for (const qreal x : {8.0, 10.0, 12.0})
                     line(p, b, x, y, x + 0.1, y);
         }},
        {"windows", [](QPainter& p, const QRectF& b) {
             p.drawRect(within(b, 3, 3, 6, 6));
             p.drawRect(within(b, 11, 3, 6, 6));
             p.drawRect(within(b, 3, 11, 6, 6));
             p.drawRect(within(b, 11, 11, 6, 6));
         }},
        {"pmp", [](QPainter& p, const QRectF& b) {
             p.drawRoundedRect(within(b, 1.5, 4, 17, 12), 2, 2);
             filled(p, polygon(b, {{8, 7}, {13, 10}, {8, 13}}));
         }},
        {"hd", [](QPainter& p, const QRectF& b) {
             p.drawRoundedRect(within(b, 1.5, 4, 17, 12), 2, 2);
             line(p, b, 5, 7, 5, 13);
             line(p, b, 8.5, 7, 8.5, 13);
             line(p, b, 5, 10, 8.5, 10);
             // Two quadratic curves, with control points at (16,7) and (16,13), round off the
             // right side of this closed shape.
             p.drawPath([&] {
                 QPainterPath d;
                 d.moveTo(at(b, 11.5, 7));
                 d.lineTo(at(b, 13.5, 7));
                 d.quadTo(at(b, 16, 7), at(b, 16, 10));
                 d.quadTo(at(b, 16, 13), at(b, 13.5, 13));
                 d.lineTo(at(b, 11.5, 13));
                 d.closeSubpath();
                 return d;
             }());
         }},
        {"animation", [](QPainter& p, const QRectF& b) {
             filled(p, polygon(b, {{11.5, 1.5}, {4, 11}, {9.5, 11}, {8, 18.5}, {16, 8.5}, {10.5, 8.5}}));
         }},
        {"chevron-right", [](QPainter& p, const QRectF& b) {
             p.drawPath([&] {
                 QPainterPath d;
                 d.moveTo(at(b, 7.5, 4.5));
                 d.lineTo(at(b, 13, 10));
                 d.lineTo(at(b, 7.5, 15.5));
                 return d;
             }());
         }},
        {"film", [](QPainter& p, const QRectF& b) {
             p.drawRoundedRect(within(b, 2, 4, 16, 12), 2, 2);
             filled(p, polygon(b, {{8, 7}, {13.5, 10}, {8, 13}}));
         }},
    };
    return table;
}

} // namespace

void drawGlyph(QPainter& painter, const QString& name, const QRectF& box, const QColor& colour)
{
    // An unknown name ends the program through qFatal instead of producing a blank picture.
    const auto it = glyphs().constFind(name);
    if (it == glyphs().constEnd())
        qFatal("unknown glyph %s", qPrintable(name));
    // The caller's pen, brush and render hints come back unchanged after the restore below.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen width grows with the box but never drops below 1.5 pixels: a 16-pixel box gives
    // 16/11 ≈ 1.45, raised to 1.5, and a 22-pixel box gives 2.
    painter.setPen(QPen(colour, std::max(1.5, box.width() / 11.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    (*it)(painter, box);
    painter.restore();
}
