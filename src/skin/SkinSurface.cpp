/*
 * Draws a skinned window's form on a child widget that sits behind the window's other controls,
 * and turns mouse input into object states and skin signals. The constructor wires each object's
 * repaint callback to update and builds a focus stop for each object whose style takes the focus;
 * window resizes reach the form through an event filter. paintEvent walks the form's objects in
 * order, so later ones paint over earlier ones. The mouse handlers share m_hovered, m_pressed,
 * m_tracking and the drag state: a press records the object, moves either track a scroll bar or
 * drag the window, and a release over the same object performs its action.
 */
#include "skin/SkinSurface.h"

#include "platform/Guarded.h"
#include "skin/Pictures.h"
#include "skin/Skin.h"
#include "skin/SkinFocusStop.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QWindow>

#include <algorithm>
#include <cmath>

SkinSurface::SkinSurface(QWidget* window, std::unique_ptr<SkinForm> form, QString folder, SkinControl* skin)
    : QWidget(window), m_form(std::move(form)), m_folder(std::move(folder)), m_skin(skin)
{
    setObjectName(QStringLiteral("skin_") + m_form->name());
    setMouseTracking(true);
    setGeometry(window->rect());
    // Lowered so the window's own controls, its sibling children, stay above the painted skin.
    lower();
    show();
    // Watches the window for resize events; see eventFilter.
    window->installEventFilter(this);
    m_form->fitMenuCaptions([this](const SkinObject& object) {
        // The padding is what textArea takes off both sides, 4 pixels for a menu, so a caption's
        // width becomes its text width plus that padding, rounded up.
        const qreal padding = object.rect().width() - textArea(object).width();
        const QFontMetricsF metrics(textFont(font(), object.style()));
        return int(std::ceil(metrics.size(Qt::TextShowMnemonic, object.text()).width() + padding));
    });
    for (const auto& object : m_form->objects()) {
        SkinObject* o = object.get();
        SkinFocusStop* stop = nullptr;
        if (o->style().takesFocus) {
            stop = new SkinFocusStop(*o, this);
            connect(stop, &SkinFocusStop::activated, this, guarded([this, o] { act(o); }));
            connect(stop, &SkinFocusStop::focused, this, guarded([this, o] { emit m_skin->pointerMoved(o); }));
            m_focusStops.insert(o, stop);
        }
        // Each repaint is widened by 4 pixels on every side because frames draw outside the rect:
        // their path lies 2 pixels out and the 2-pixel pen reaches 1 pixel further. stop is
        // captured by value and is null for objects that do not take the focus.
        o->setRepaint([this, stop](const QRect& area) {
            update(area.adjusted(-4, -4, 4, 4));
            if (stop)
                stop->follow();
        });
    }
}

QFont SkinSurface::textFont(const QFont& base, const SkinStyle& style)
{
    QFont font = base;
    font.setPixelSize(style.fontSize);
    font.setBold(style.bold);
    return font;
}

QRectF SkinSurface::textArea(const SkinObject& object)
{
    // Text gets the whole width, menus lose 2 pixels on each side and every other kind loses 6, so
    // a 100-pixel button leaves 88.
    const qreal padding = object.kind() == SkinKind::Text ? 0 : object.kind() == SkinKind::Menu ? 2 : 6;
    return QRectF(object.rect()).adjusted(padding, 0, -padding, 0);
}

bool SkinSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        // The surface refills the window first, so the form follows the surface's new size; the
        // event is passed on, not consumed.
        m_form->followWindow(size());
    }
    return QWidget::eventFilter(watched, event);
}

const QPixmap& SkinSurface::picture(const QString& file)
{
    auto it = m_pictures.find(file);
    // Each file is loaded once, at the device pixel ratio in effect at that first request, and is
    // served from the cache after that.
    if (it == m_pictures.end())
        it = m_pictures.insert(file, loadPicture(m_folder + file, devicePixelRatioF()));
    return *it;
}

QColor SkinSurface::fillFor(const SkinObject& object) const
{
    const SkinStyle& style = object.style();
    // The pressed colour shows only while the object is held and the pointer is still over it.
    // Held but dragged away, or merely hovered, it uses the hover colour, and an unset colour
    // falls through to the plain fill.
    if (&object == m_pressed && &object == m_hovered && style.pressed.isValid())
        return style.pressed;
    if ((&object == m_hovered || &object == m_pressed) && style.hover.isValid())
        return style.hover;
    return style.fill;
}

void SkinSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_form->fill());
    for (const auto& object : m_form->objects()) {
        // Objects that are off are not painted.
        if (object->isOn())
            paintObject(painter, *object);
    }
}

void SkinSurface::paintObject(QPainter& painter, const SkinObject& object)
{
    const SkinStyle& style = object.style();
    const QRectF area = QRectF(object.rect());
    // A bar showing 0 has width 0 and draws nothing at all.
    if (area.width() <= 0 || area.height() <= 0)
        return;

    switch (object.kind()) {
    case SkinKind::ScrollBar:
        paintScrollBar(painter, object);
        return;
    case SkinKind::Picture:
        painter.drawPixmap(object.rect().topLeft(), picture(style.picture));
        return;
    case SkinKind::Frame:
        painter.setPen(QPen(style.border, 2));
        painter.setBrush(Qt::NoBrush);
        // The frame path lies 2 pixels outside the rect, so the outline surrounds the object
        // without covering it.
        painter.drawRoundedRect(area.adjusted(-2, -2, 2, 2), style.radius, style.radius);
        return;
    default:
        break;
    }

    const QColor fill = fillFor(object);
    if (fill.isValid() || style.border.isValid()) {
        painter.setPen(style.border.isValid() ? QPen(style.border, 1) : Qt::NoPen);
        painter.setBrush(fill.isValid() ? QBrush(fill) : Qt::NoBrush);
        // A half-pixel inset puts the 1-pixel border on whole pixels inside the rect instead of
        // blurring it across the edge.
        const qreal inset = style.border.isValid() ? 0.5 : 0.0;
        painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), style.radius, style.radius);
    }
    if (!style.glyph.isEmpty())
        paintGlyph(painter, style.glyph, area, style.colour);
    if (!object.text().isEmpty()) {
        painter.setFont(textFont(painter.font(), style));
        painter.setPen(style.colour);
        const QRectF room = textArea(object);
        const QFontMetrics metrics = painter.fontMetrics();
        if (object.kind() == SkinKind::Text) {
            // Plain text keeps the style's alignment and is cut with an ellipsis at the right.
            const QString shown = metrics.elidedText(object.text(), Qt::ElideRight, int(room.width()));
            painter.drawText(room, int(style.align), shown);
        } else if (metrics.size(Qt::TextShowMnemonic, object.text()).width() <= room.width()) {
            // Button and menu captions are short; their "&" marks a mnemonic.
            painter.drawText(room, int(Qt::AlignCenter) | Qt::TextShowMnemonic, object.text());
        } else {
            // Removes each & that is not followed by another, so mnemonic marks vanish and a
            // doubled one stays literal: "Save && &Exit" becomes "Save & Exit" before it is
            // elided.
            const QString caption = QString(object.text()).remove(QRegularExpression(QStringLiteral("&(?!&)")));
            painter.drawText(room, int(Qt::AlignCenter), metrics.elidedText(caption, Qt::ElideRight, int(room.width())));
        }
    }
}

void SkinSurface::paintGlyph(QPainter& painter, const QString& glyph, const QRectF& area, const QColor& colour)
{
    // Glyphs are drawn around the object's centre at fixed sizes of about 9 to 12 pixels, whatever
    // the object's size; an unknown name draws nothing.
    const QPointF c = area.center();
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    if (glyph == "minimize") {
        painter.drawLine(QPointF(c.x() - 5, c.y() + 0.5), QPointF(c.x() + 5, c.y() + 0.5));
    } else if (glyph == "maximize") {
        painter.drawRoundedRect(QRectF(c.x() - 4.5, c.y() - 4.5, 9, 9), 1.5, 1.5);
    } else if (glyph == "close") {
        painter.drawLine(QPointF(c.x() - 4.5, c.y() - 4.5), QPointF(c.x() + 4.5, c.y() + 4.5));
        painter.drawLine(QPointF(c.x() - 4.5, c.y() + 4.5), QPointF(c.x() + 4.5, c.y() - 4.5));
    } else if (glyph == "chevron") {
        QPainterPath path;
        path.moveTo(c.x() - 4.5, c.y() - 2);
        path.lineTo(c.x(), c.y() + 2.5);
        path.lineTo(c.x() + 4.5, c.y() - 2);
        painter.drawPath(path);
    } else if (glyph == "pause") {
        // Pause is filled, not stroked: two solid rounded bars.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(QRectF(c.x() - 5, c.y() - 6, 3.5, 12), 1, 1);
        painter.drawRoundedRect(QRectF(c.x() + 1.5, c.y() - 6, 3.5, 12), 1, 1);
    } else if (glyph == "menu") {
        for (int row = -1; row <= 1; ++row)
            painter.drawLine(QPointF(c.x() - 6, c.y() + row * 4.5), QPointF(c.x() + 6, c.y() + row * 4.5));
    }
}

void SkinSurface::paintScrollBar(QPainter& painter, const SkinObject& object)
{
    // Only the thumb and, where the skin asks for one, the track: the fill that
    // shows the position is a bar object of its own beneath.
    const SkinStyle& style = object.style();
    const QRectF area = QRectF(object.rect());
    // The thumb's centre travels between points radius pixels in from each end. For a 100 by 20
    // bar the radius is 9 and the span 82, so position 5000 puts the centre 9 + 41 pixels from the
    // left.
    const qreal radius = area.height() / 2.0 - 1;
    const qreal left = area.left() + radius;
    const qreal span = area.width() - 2 * radius;
    const qreal y = area.center().y();
    const qreal x = left + span * object.position() / SkinObject::MaxPosition;

    if (style.fill.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.fill);
        painter.drawRoundedRect(QRectF(left, y - 2, span, 4), 2, 2);
    }
    const bool active = &object == m_hovered || &object == m_pressed;
    // The thumb grows by 1.5 pixels while it is hovered or held.
    const qreal knob = active ? radius : radius - 1.5;
    // The outline is white when the skin gives no border.
    painter.setPen(QPen(style.border.isValid() ? style.border : QColor(Qt::white), 2));
    painter.setBrush(style.colour);
    painter.drawEllipse(QPointF(x, y), knob, knob);
}

int SkinSurface::positionAt(const SkinObject& bar, int x) const
{
    const QRect area = bar.rect();
    const int radius = area.height() / 2 - 1;
    // This is the integer inverse of paintScrollBar's mapping. span is at least 1, so a bar no
    // wider than its thumb cannot divide by zero. On a 100 by 20 bar at left 0, x 50 gives offset
    // 41 and position 5000, and points past either end clamp to 0 or 10000.
    const int span = std::max(1, area.width() - 2 * radius);
    const int offset = std::clamp(x - area.left() - radius, 0, span);
    return int(qint64(offset) * SkinObject::MaxPosition / span);
}

void SkinSurface::setHovered(SkinObject* object)
{
    if (object == m_hovered)
        return;
    // Both the old and the new object repaint so the hover fill moves; the hand cursor marks
    // clickable objects, while drag areas keep the arrow.
    if (m_hovered)
        m_hovered->redraw();
    m_hovered = object;
    if (m_hovered)
        m_hovered->redraw();
    setCursor(object && object->isInteractive() && object->action() != SkinAction::Drag ? Qt::PointingHandCursor
                                                                                        : Qt::ArrowCursor);
}

void SkinSurface::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_manualDrag) {
        // A manual drag keeps the grab point under the pointer by subtracting the offset saved at
        // the press.
        window()->move(event->globalPosition().toPoint() - m_dragOffset);
        return;
    }
    // While a scroll bar is held, each move sets its position even when the pointer leaves it, and
    // the hover does not change.
    if (m_tracking && m_pressed) {
        m_pressed->setPosition(positionAt(*m_pressed, point.x()));
        emit m_skin->scrollTracked(m_pressed, m_pressed->position());
        return;
    }
    SkinObject* object = m_form->objectAt(point);
    setHovered(object);
    // Emitted on every move, with null over empty skin, even when the hovered object is unchanged.
    emit m_skin->pointerMoved(object);
}

void SkinSurface::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    SkinObject* object = m_form->objectAt(event->position().toPoint());
    m_pressed = object;
    if (object)
        object->redraw();
    // objectPressed is also emitted for empty places, with null.
    emit m_skin->objectPressed(object);
    if (!object)
        return;
    if (object->action() == SkinAction::Drag) {
        QWindow* handle = window()->windowHandle();
        // Falls back to moving the window by hand when there is no window handle or the platform
        // refuses a system move.
        if (!handle || !handle->startSystemMove()) {
            m_manualDrag = true;
            m_dragOffset = event->globalPosition().toPoint() - window()->pos();
        }
        // Clearing m_pressed keeps the release from acting on the drag area and keeps its fill
        // from showing as pressed.
        m_pressed = nullptr;
        return;
    }
    if (object->kind() == SkinKind::ScrollBar) {
        m_tracking = true;
        // A press on a scroll bar jumps the thumb to the pointer and starts tracking.
        object->setPosition(positionAt(*object, event->position().toPoint().x()));
        emit m_skin->scrollTracked(object, object->position());
    }
}

void SkinSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_manualDrag = false;
    SkinObject* pressed = m_pressed;
    const bool wasTracking = m_tracking;
    // State is cleared before the signals go out, so handlers already see that no object is
    // pressed.
    m_pressed = nullptr;
    m_tracking = false;
    if (!pressed)
        return;
    pressed->redraw();
    emit m_skin->objectReleased(pressed);
    // A click counts only if it was not a scroll drag, the object is still on and the pointer is
    // released over the same object; releasing elsewhere cancels it.
    if (!wasTracking && pressed->isOn() && pressed == m_form->objectAt(event->position().toPoint()))
        act(pressed);
}

void SkinSurface::act(SkinObject* object)
{
    // Reached from a release and from a focus stop's activation; Drag and None go to the program
    // as a click.
    switch (object->action()) {
    case SkinAction::Minimize:
        window()->showMinimized();
        return;
    case SkinAction::Maximize:
        toggleMaximized();
        return;
    case SkinAction::Close:
        window()->close();
        return;
    case SkinAction::Drag:
    case SkinAction::None:
        emit m_skin->objectClicked(object);
        return;
    }
}

void SkinSurface::toggleMaximized()
{
    if (window()->isMaximized())
        window()->showNormal();
    else
        window()->showMaximized();
}

// A double click on the title bar maximises, as on every desktop.
void SkinSurface::mouseDoubleClickEvent(QMouseEvent* event)
{
    const SkinObject* object = m_form->objectAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && object && object->action() == SkinAction::Drag)
        toggleMaximized();
    else
        QWidget::mouseDoubleClickEvent(event);
}

void SkinSurface::leaveEvent(QEvent* event)
{
    // Drops the hover so no object stays highlighted once the pointer has left the surface.
    setHovered(nullptr);
    QWidget::leaveEvent(event);
}
