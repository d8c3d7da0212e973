#pragma once

#include "skin/SkinForm.h"

#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <memory>

class SkinControl;
class SkinFocusStop;

// The skin's drawing of one window: a widget that fills the window behind all
// of its other controls, paints the form and hit-tests the mouse.
class SkinSurface final : public QWidget {
    Q_OBJECT
public:
    SkinSurface(QWidget* window, std::unique_ptr<SkinForm> form, QString folder, SkinControl* skin);

    SkinForm& form() const { return *m_form; }
    SkinObject* hovered() const { return m_hovered; }
    // The keyboard's stop over an object that takes the focus; none for others.
    SkinFocusStop* focusStop(const SkinObject* object) const { return m_focusStops.value(object); }

    // How an object's words are drawn: their font, from the window's, and
    // the room they have within the object.
    static QFont textFont(const QFont& base, const SkinStyle& style);
    static QRectF textArea(const SkinObject& object);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintObject(QPainter& painter, const SkinObject& object);
    void paintGlyph(QPainter& painter, const QString& glyph, const QRectF& area, const QColor& colour);
    void paintScrollBar(QPainter& painter, const SkinObject& object);
    QColor fillFor(const SkinObject& object) const;
    int positionAt(const SkinObject& bar, int x) const;
    void setHovered(SkinObject* object);
    const QPixmap& picture(const QString& file);
    void act(SkinObject* object);
    void toggleMaximized();

    std::unique_ptr<SkinForm> m_form;
    QString m_folder;
    SkinControl* m_skin;
    QHash<QString, QPixmap> m_pictures;
    QHash<const SkinObject*, SkinFocusStop*> m_focusStops;
    SkinObject* m_hovered = nullptr;
    SkinObject* m_pressed = nullptr;
    bool m_tracking = false;
    QPoint m_dragOffset;
    bool m_manualDrag = false;
};
