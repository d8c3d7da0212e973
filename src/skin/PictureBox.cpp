/*
 * Shows one pixmap and turns mouse moves, left-button releases inside it, and Space or Enter into
 * signals. It repaints on focus changes so that its ring appears and disappears.
 */
#include "skin/PictureBox.h"

#include "skin/FocusRing.h"
#include "skin/Pictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    // Tracking makes move events arrive even when no button is held.
    setMouseTracking(true);
}

void PictureBox::loadPicture(const QString& path)
{
    // The qualifier reaches the free function that this method hides. If that function throws,
    // m_picture is left unchanged.
    m_picture = ::loadPicture(path, devicePixelRatioF());
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    if (hasFocus())
        paintFocusRing(painter, *this, QRectF(rect()), 3);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QWidget::mouseMoveEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    // A left release inside the box counts as a click wherever the press began.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            emit clicked();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PictureBox::focusInEvent(QFocusEvent* event)
{
    update();
    emit focused();
    QWidget::focusInEvent(event);
}

void PictureBox::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}
