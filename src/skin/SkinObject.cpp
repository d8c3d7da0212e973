/*
 * Holds the state of one skin object and reports each visible change to a repaint callback. It
 * also holds the arithmetic that moves objects as the window grows and sizes a bar's fill. setRect
 * always reports a change; the other setters store a value and report only when it differs. Each
 * report goes through changed, which calls the callback only if one was set, so nothing is painted
 * here.
 */
#include "skin/SkinObject.h"

#include <algorithm>
#include <cmath>

int followedShare(int halves, int growth)
{
    // C++ integer division truncates toward zero: with halves 1, a growth of 5 gives 2 and a
    // growth of 3 gives 1.
    return halves * growth / 2;
}

QRect followedRect(const QRect& rect, const SkinFollow& follow, QSize before, QSize growth)
{
    // Moves by the difference of the two shares rather than the share of the difference, so steps
    // add up exactly: growing 0 to 3 to 5 with halves 1 moves 1 then 1, the same 2 as going from 0
    // to 5 at once.
    auto change = [](int halves, int from, int to) { return followedShare(halves, to) - followedShare(halves, from); };
    QRect followed = rect.translated(change(follow.moveX, before.width(), growth.width()),
                                     change(follow.moveY, before.height(), growth.height()));
    // Grows from the already moved left edge, so one object can both move and grow on the same
    // axis.
    followed.setWidth(rect.width() + change(follow.growX, before.width(), growth.width()));
    followed.setHeight(rect.height() + change(follow.growY, before.height(), growth.height()));
    return followed;
}

SkinObject::SkinObject(QString name, SkinKind kind, QRect rect, SkinStyle style, SkinAction action, bool on,
                       QString text)
    : m_name(std::move(name)),
      m_kind(kind),
      m_rect(rect),
      m_skinRect(rect),
      m_style(std::move(style)),
      m_action(action),
      m_on(on),
      m_text(std::move(text))
{
}

void SkinObject::setRect(const QRect& rect)
{
    const QRect old = m_rect;
    m_rect = rect;
    // Repaints the union, so the place the object left is cleared as well as the place it now
    // covers.
    changed(old.united(rect));
}

void SkinObject::setOn(bool on)
{
    if (m_on == on)
        return;
    m_on = on;
    changed(m_rect);
}

void SkinObject::redraw()
{
    changed(m_rect);
}

void SkinObject::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    changed(m_rect);
}

void SkinObject::setPosition(int position)
{
    // Clamping comes before the comparison, so setting 12000 when the position is already 10000
    // causes no repaint.
    position = std::clamp(position, 0, MaxPosition);
    if (m_position == position)
        return;
    m_position = position;
    changed(m_rect);
}

bool SkinObject::isInteractive() const
{
    // Buttons, menus and scroll bars are interactive by kind; any other kind is interactive only
    // through an action, and Drag counts.
    return m_kind == SkinKind::Button || m_kind == SkinKind::Menu || m_kind == SkinKind::ScrollBar
           || m_action != SkinAction::None;
}

void SkinObject::changed(const QRect& area)
{
    if (m_repaint)
        m_repaint(area);
}

SkinBar::SkinBar(SkinObject* object, int length) : m_object(object), m_length(length) {}

int SkinBar::width(int value, int length)
{
    if (value <= 0)
        return 0;
    const qint64 v = std::min(value, SkinObject::MaxPosition);
    // The product is taken in 64 bits so value times length cannot overflow an int; 5000 over 201
    // pixels gives 100.5, which llround makes 101.
    return int(std::llround(double(v * length) / SkinObject::MaxPosition));
}

void SkinBar::show(int value)
{
    // The bar starts wherever the window's growth has moved it.
    QRect rect = m_object->rect();
    // Needs a bar built with an object; only the width changes, so the left edge taken from rect()
    // stays where it is.
    rect.setWidth(width(value, m_length));
    m_object->setRect(rect);
}
