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
    // A picture drawn at one size only (icons come in sizes of their own).
    void writeOnce(const QString& relativePath, QSize size, const std::function<void(QPainter&)>& draw) const;

    // Counts a failure, naming the picture, when a word would not fit the
    // room a picture has for it: a translation too long for its button must
    // fail the build, not be cut off on the screen.
    void checkFits(const QString& picture, const QString& text, const QFont& font, qreal room) const;

    int failures() const { return m_failures; }

private:
    void save(const QImage& image, const QString& path) const;

    QString m_folder;
    mutable int m_failures = 0;
};

// The font the pictures use, at a size in pixels.
QFont pictureFont(int pixelSize, bool bold = false);
