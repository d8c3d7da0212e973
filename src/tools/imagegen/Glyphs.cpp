#include "Glyphs.h"

#include <QHash>
#include <QPainterPath>

#include <functional>

namespace {

using Draw = std::function<void(QPainter&, const QRectF&)>;

// All glyphs are designed on a 20 x 20 grid.
QPointF at(const QRectF& box, qreal x, qreal y)
{
    return {box.left() + x * box.width() / 20.0, box.top() + y * box.height() / 20.0};
}

QRectF within(const QRectF& box, qreal x, qreal y, qreal w, qreal h)
{
    return {at(box, x, y), at(box, x + w, y + h)};
}

void line(QPainter& p, const QRectF& b, qreal x1, qreal y1, qreal x2, qreal y2)
{
    p.drawLine(at(b, x1, y1), at(b, x2, y2));
}

QPainterPath polygon(const QRectF& b, std::initializer_list<QPointF> points)
{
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
    p.save();
    p.setBrush(p.pen().color());
    p.drawPath(path);
    p.restore();
}

const QHash<QString, Draw>& glyphs()
{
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
             filled(p, [&] { QPainterPath d; d.addEllipse(at(b, 10, 6), b.width() / 20.0, b.width() / 20.0); return d; }());
         }},
        {"settings", [](QPainter& p, const QRectF& b) {
             for (const qreal y : {5.0, 10.0, 15.0})
                 line(p, b, 3, y, 17, y);
             for (const QPointF knob : {QPointF(7, 5), QPointF(13, 10), QPointF(9, 15)}) {
                 p.save();
                 p.setBrush(Qt::white);
                 p.drawEllipse(at(b, knob.x(), knob.y()), b.width() * 2 / 20.0, b.width() * 2 / 20.0);
                 p.restore();
             }
         }},
        {"back", [](QPainter& p, const QRectF& b) {
             line(p, b, 5, 5, 5, 15);
             filled(p, polygon(b, {{15, 5}, {15, 15}, {7.5, 10}}));
         }},
        {"play", [](QPainter& p, const QRectF& b) { filled(p, polygon(b, {{6.5, 4.5}, {15.5, 10}, {6.5, 15.5}})); }},
        {"next", [](QPainter& p, const QRectF& b) {
             line(p, b, 15, 5, 15, 15);
             filled(p, polygon(b, {{5, 5}, {5, 15}, {12.5, 10}}));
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
             p.drawPath([&] {
                 QPainterPath path;
                 path.moveTo(at(b, 11, 5));
                 path.lineTo(at(b, 16, 10));
                 path.lineTo(at(b, 11, 15));
                 return path;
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
    const auto it = glyphs().constFind(name);
    if (it == glyphs().constEnd())
        qFatal("unknown glyph %s", qPrintable(name));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, std::max(1.5, box.width() / 11.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    (*it)(painter, box);
    painter.restore();
}
