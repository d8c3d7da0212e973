/*
 * A push button drawn from pictures. loadPictures fills three pixmaps named after the object name,
 * which may come in a per-language or double-resolution copy, and sizes the button to the normal
 * one. paintEvent picks a pixmap by state. Hover and focus changes only trigger repaints.
 */
#include "skin/ImageButton.h"

#include "skin/FocusRing.h"
#include "skin/Pictures.h"

#include <QKeyEvent>
#include <QPainter>

ImageButton::ImageButton(const QString& name, const QString& hint, QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(name);
    setToolTip(hint);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void ImageButton::loadPictures(const QString& programDir)
{
    const QString base = QStringLiteral("buttons/") + objectName();
    const qreal ratio = devicePixelRatioF();
    // If a later picture throws, the ones before it have already been replaced.
    m_normal = loadPicture(picturePath(programDir, base + QStringLiteral(".png")), ratio);
    m_over = loadPicture(picturePath(programDir, base + QStringLiteral("_over.png")), ratio);
    m_disabled = loadPicture(picturePath(programDir, base + QStringLiteral("_disabled.png")), ratio);
    resize(sizeHint());
    update();
}

QSize ImageButton::sizeHint() const
{
    // The size is 16×16 until a normal picture loads. After that it is the picture's size in
    // logical pixels, so a @2x picture takes the same room.
    return m_normal.isNull() ? QSize(16, 16) : (m_normal.deviceIndependentSize().toSize());
}

void ImageButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Disabled wins over pressed, and pressed wins over hover.
    if (!isEnabled())
        painter.drawPixmap(0, 0, m_disabled);
    else if (isDown())
        painter.drawPixmap(0, 1, m_over);
    else
        painter.drawPixmap(0, 0, underMouse() ? m_over : m_normal);
    if (hasFocus())
        paintFocusRing(painter, *this, QRectF(rect()), 6);
}

void ImageButton::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeat is ignored so that a held Enter clicks only once. Space is left to
    // QAbstractButton.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ImageButton::enterEvent(QEnterEvent* event)
{
    // The picture depends on underMouse, so entering and leaving must repaint.
    update();
    QAbstractButton::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent* event)
{
    update();
    QAbstractButton::leaveEvent(event);
}
