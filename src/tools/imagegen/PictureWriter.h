#pragma once

#include <QColor>
#include <QPainter>
#include <QSize>
#include <QString>

#include <functional>

// Writes each picture twice: at its size, and at twice its size as the "@2x"
// twin that scaled screens use. Drawing code works in the 1x coordinates.
class PictureWriter {
public:
    explicit PictureWriter(QString folder) : m_folder(std::move(folder)) {}

    // ".bmp" pictures have no transparency: they are drawn over `background`.
    void write(const QString& relativePath, QSize size, const std::function<void(QPainter&)>& draw,
               const QColor& background = Qt::transparent) const;

    int failures() const { return m_failures; }

private:
    QString m_folder;
    mutable int m_failures = 0;
};

// The font the pictures use, at a size in pixels.
QFont pictureFont(int pixelSize, bool bold = false);
