#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A button drawn from three pictures: normal, under the mouse, and disabled.
// Held down, it shows the mouse-over picture one pixel lower. The Tab key
// reaches it (a click does not take the focus from where it is); Space and
// Enter press it.
class ImageButton final : public QAbstractButton {
    Q_OBJECT
public:
    // The pictures are images/buttons/<name>.png, <name>_over.png and
    // <name>_disabled.png in the program folder.
    ImageButton(const QString& name, const QString& hint, QWidget* parent);

    // Throws AppError when a picture is missing; the button takes the size of
    // its normal picture.
    void loadPictures(const QString& programDir);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap m_normal;
    QPixmap m_over;
    QPixmap m_disabled;
};
