#include "PictureWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

void PictureWriter::write(const QString& relativePath, QSize size, const std::function<void(QPainter&)>& draw,
                          const QColor& background) const
{
    const QFileInfo target(m_folder + '/' + relativePath);
    QDir().mkpath(target.absolutePath());
    const bool bitmap = target.suffix().compare("bmp", Qt::CaseInsensitive) == 0;
    for (const int scale : {1, 2}) {
        QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(bitmap && !background.isValid() ? QColor(Qt::white) : background);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.scale(scale, scale);
            draw(painter);
        }
        const QString path = scale == 1 ? target.filePath()
                                        : target.path() + '/' + target.completeBaseName() + "@2x." + target.suffix();
        const QImage out = bitmap ? image.convertToFormat(QImage::Format_RGB32) : image;
        if (!out.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++m_failures;
        }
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
