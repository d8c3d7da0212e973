#pragma once

#include <QPixmap>
#include <QWidget>

// A picture that reports the pointer moving over it and clicks on it. Given a
// focus policy, the keyboard reaches it too: the focus coming to it is
// reported, and Space or Enter click it.
class PictureBox final : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(const QString& name, QWidget* parent);

    // Throws AppError, leaving the picture as it was, when the file is missing.
    void loadPicture(const QString& path);

signals:
    void mouseMoved();
    void clicked();
    void focused();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPixmap m_picture;
};
