#pragma once

#include <QPixmap>
#include <QWidget>

// A picture that reports the pointer moving over it and clicks on it.
class PictureBox final : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(const QString& name, QWidget* parent);

    // Throws AppError, leaving the picture as it was, when the file is missing.
    void loadPicture(const QString& path);

signals:
    void mouseMoved();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
};
