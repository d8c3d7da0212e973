/*
 * Renders pictures into image files below one folder, counting problems instead of stopping at the
 * first. write draws a picture at 1x and 2x with the same drawing function, and writeOnce draws
 * one transparent picture at a single size; both go through save. checkFits counts a text that is
 * too wide for its room in the same way, so the caller reads failures() once, at the end.
 */
#include "PictureWriter.h"

#include <QDir>
#include <QFontMetricsF>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

void PictureWriter::write(const QString& relativePath, QSize size, const std::function<void(QPainter&)>& draw,
                          const QColor& background) const
{
    const QFileInfo target(m_folder + '/' + relativePath);
    // Missing parent folders are created, so a picture can be written into a folder that does not
    // exist yet.
    QDir().mkpath(target.absolutePath());
    const bool bitmap = target.suffix().compare("bmp", Qt::CaseInsensitive) == 0;
    for (const int scale : {1, 2}) {
        QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(bitmap && !background.isValid() ? QColor(Qt::white) : background);
        {
            // The painter lives only in this block, so all drawing has ended before the image is
            // saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            // Scaling the painter lets the draw function use 1x coordinates on the 2x image.
            painter.scale(scale, scale);
            draw(painter);
        }
        const QString path = scale == 1 ? target.filePath()
                                        : target.path() + '/' + target.completeBaseName() + "@2x." + target.suffix();
        save(bitmap ? image.convertToFormat(QImage::Format_RGB32) : image, path);
    }
}

void PictureWriter::writeOnce(const QString& relativePath, QSize size, const std::function<void(QPainter&)>& draw) const
{
    const QFileInfo target(m_folder + '/' + relativePath);
    QDir().mkpath(target.absolutePath());
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    save(image, target.filePath());
}

void PictureWriter::save(const QImage& image, const QString& path) const
{
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        // m_failures is mutable so that const writers can count; the run goes on after a failed
        // save.
        ++m_failures;
    }
}

void PictureWriter::checkFits(const QString& picture, const QString& text, const QFont& font, qreal room) const
{
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    // Example: a 120-pixel text against 97 pixels of room prints both widths and adds one failure;
    // nothing is cut or redrawn here.
    if (width > room) {
        std::fprintf(stderr, "%s: \"%s\" is %.0f pixels wide, the picture has room for %.0f\n", qPrintable(picture),
                     qPrintable(text), width, room);
        ++m_failures;
    }
}

QFont pictureFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
