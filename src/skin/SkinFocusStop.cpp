/*
 * Places a widget over a skin object that the keyboard can focus and the mouse passes through. The
 * constructor names it and sizes it through follow. paintEvent draws the ring only while the
 * widget is focused, and the key and focus handlers turn Space, Enter and the focus arriving into
 * signals.
 */
#include "skin/SkinFocusStop.h"

#include "skin/FocusRing.h"
#include "skin/SkinObject.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
// The ring sits just outside the object.
constexpr int RingMargin = 3;
} // namespace

SkinFocusStop::SkinFocusStop(SkinObject& object, QWidget* surface) : QWidget(surface), m_object(object)
{
    setObjectName(QStringLiteral("focus_") + object.name());
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // '&' marks are dropped from the accessible name, so "&Open" reads as Open.
    setAccessibleName(object.text().isEmpty() ? object.name() : QString(object.text()).remove('&'));
    follow();
}

void SkinFocusStop::follow()
{
    // The widget is three pixels larger on each side so the ring clears the object. follow must be
    // called again whenever the object moves or is switched on or off.
    setGeometry(m_object.rect().adjusted(-RingMargin, -RingMargin, RingMargin, RingMargin));
    setVisible(m_object.isOn());
}

void SkinFocusStop::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    paintFocusRing(painter, *this, QRectF(rect()), m_object.style().radius + RingMargin);
}

void SkinFocusStop::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            emit activated();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void SkinFocusStop::focusInEvent(QFocusEvent* event)
{
    update();
    emit focused();
    QWidget::focusInEvent(event);
}

void SkinFocusStop::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}
