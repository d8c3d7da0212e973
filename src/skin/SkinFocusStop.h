#pragma once

#include <QWidget>

class SkinObject;

// The keyboard's way to a skin object that takes the focus: a widget over the
// object that the Tab key reaches. It leaves the mouse to the skin beneath,
// shows a ring while it has the focus, and reports Space and Enter. It is
// there only while its object is on.
class SkinFocusStop final : public QWidget {
    Q_OBJECT
public:
    SkinFocusStop(SkinObject& object, QWidget* surface);

    SkinObject& object() const { return m_object; }
    // Follows the object's place and whether it is on.
    void follow();

signals:
    void activated();
    void focused();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    SkinObject& m_object;
};
