#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <functional>

// What a skin object is. Text objects show a text; scroll bars hold a position
// from 0 to 10000; bars are fills whose right edge the program moves; frames
// are outlines; panels and pictures are decoration (or a drag area).
enum class SkinKind { Panel, Picture, Text, Button, Menu, Bar, ScrollBar, Frame };

// Something the skin does by itself when the object is clicked.
enum class SkinAction { None, Minimize, Maximize, Close, Drag };

// How an object follows a window that grows past the skin's size: on each
// axis the halves of the growth it moves by and grows by (0, 1 or 2). An
// object right of a growing list moves by the whole growth, one centred on
// it by half, the list itself grows by the whole.
struct SkinFollow {
    int moveX = 0;
    int moveY = 0;
    int growX = 0;
    int growY = 0;
};

// The part of a growth an object follows, rounded down the same way at every
// size, so that following again from any size lands on the same place.
int followedShare(int halves, int growth);

// Where an object goes when the window has grown by `growth` from its size
// at `before`.
QRect followedRect(const QRect& rect, const SkinFollow& follow, QSize before, QSize growth);

// How an object looks, as the skin file gives it.
struct SkinStyle {
    QColor colour;   // text or glyph
    QColor fill;
    QColor hover;    // fill under the pointer
    QColor pressed;  // fill while held down
    QColor border;
    int radius = 0;
    int fontSize = 12; // pixels
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    QString glyph;
    QString picture; // relative to the program folder
    // The object takes the keyboard focus in its turn (Tab), and Space or
    // Enter click it. A "&" in a button's or menu's text marks its mnemonic.
    bool takesFocus = false;
    SkinFollow follow;
};

// One named object of a skinned window. Every change asks the window to
// repaint the places it touched.
class SkinObject {
public:
    SkinObject(QString name, SkinKind kind, QRect rect, SkinStyle style, SkinAction action, bool on, QString text);

    const QString& name() const { return m_name; }
    SkinKind kind() const { return m_kind; }
    SkinAction action() const { return m_action; }
    const SkinStyle& style() const { return m_style; }

    QRect rect() const { return m_rect; }
    void setRect(const QRect& rect);
    // Where the skin file put the object, before the program moved it.
    QRect skinRect() const { return m_skinRect; }

    bool isOn() const { return m_on; }
    void setOn(bool on);

    void redraw();

    const QString& text() const { return m_text; }
    void setText(const QString& text);

    static constexpr int MaxPosition = 10000;
    int position() const { return m_position; }
    void setPosition(int position); // limited to 0..10000

    bool isInteractive() const;

    // Called with every area that needs painting again.
    void setRepaint(std::function<void(const QRect&)> repaint) { m_repaint = std::move(repaint); }

private:
    void changed(const QRect& area);

    QString m_name;
    SkinKind m_kind;
    QRect m_rect;
    QRect m_skinRect;
    SkinStyle m_style;
    SkinAction m_action;
    bool m_on;
    QString m_text;
    int m_position = 0;
    std::function<void(const QRect&)> m_repaint;
};

// A bar that shows a value from 0 to 10000 over a fixed length: its left edge
// stays where the skin put it, its right edge moves.
class SkinBar {
public:
    SkinBar() = default;
    SkinBar(SkinObject* object, int length);

    // Values above 10000 count as 10000; below 0 the bar is empty.
    void show(int value);
    static int width(int value, int length);

private:
    SkinObject* m_object = nullptr;
    int m_length = 0;
};
