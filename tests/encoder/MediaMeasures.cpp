/*
 * Runs ffmpeg as a child process to make test clips and to read back what a written file holds:
 * its sound as 16-bit mono samples, its count of pictures, or its first picture as 8-bit grey.
 * clipOnce keeps every clip it makes in one temporary folder that lives as long as the process, so
 * tests share clips by name. firstPicture asks probeField for the picture size before decoding, so
 * it can reject a decoded frame whose byte count does not fit that size.
 */
#include "MediaMeasures.h"

#include "EncoderRuns.h"

#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Returns only standard output. Errors go to standard error, which is never read, so a failed run
// gives a short or empty array, and callers judge the result by its size.
QByteArray ffmpegOutput(const QStringList& arguments)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", QStringList{"-hide_banner", "-nostdin", "-v", "error"} + arguments);
    ffmpeg.waitForFinished(60000);
    return ffmpeg.readAllStandardOutput();
}

} // namespace

QString clipOnce(const QString& name, const QStringList& ffmpegArguments)
{
    // Both are static, so clips persist across tests. A later call with a name already made
    // returns the cached path without running ffmpeg again, whatever its arguments.
    static QTemporaryDir folder;
    static QHash<QString, QString> made;
    if (!made.contains(name)) {
        const QString path = folder.filePath(name);
        QProcess ffmpeg;
        // "-y" overwrites any existing file, and the path is appended last because the caller's
        // arguments end before the output file.
        ffmpeg.start("ffmpeg", QStringList{"-hide_banner", "-nostdin", "-v", "error", "-y"} + ffmpegArguments
                                   + QStringList{path});
        ffmpeg.waitForFinished(120000);
        // EXPECT rather than ASSERT, so a failed make is reported with ffmpeg's errors while the
        // calling test goes on.
        EXPECT_EQ(ffmpeg.exitCode(), 0) << name.toStdString() << ": " << ffmpeg.readAllStandardError().toStdString();
        made.insert(name, path);
    }
    return made.value(name);
}

std::vector<qint16> soundSamples(const QString& file)
{
    const QByteArray pcm = ffmpegOutput({"-i", file, "-map", "0:a:0", "-ac", "1", "-ar", QString::number(SoundRate),
                                         "-f", "s16le", "-"});
    // Two bytes per s16le sample, so an odd trailing byte is dropped: 16001 bytes give 8000
    // samples and copy 16000 bytes.
    std::vector<qint16> samples(size_t(pcm.size()) / 2);
    std::memcpy(samples.data(), pcm.constData(), samples.size() * 2);
    return samples;
}

int pictureCount(const QString& file)
{
    return probeField(file, "stream=nb_read_frames", {"-count_frames", "-select_streams", "v:0"}).toInt();
}

GreyPicture firstPicture(const QString& file)
{
    GreyPicture picture;
    // An MPEG-2 stream adds its buffer's side data after the size.
    const QStringList size = probeField(file, "stream=width,height", {"-select_streams", "v:0"}).split(',');
    if (size.size() < 2)
        return picture;
    picture.width = size[0].toInt();
    picture.height = size[1].toInt();
    // The gray format has one byte per point, so a whole 320x240 frame is 76800 bytes, and any
    // other count resets the picture to empty.
    picture.levels = ffmpegOutput({"-i", file, "-map", "0:v:0", "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "gray", "-"});
    if (picture.levels.size() != picture.width * picture.height)
        picture = {};
    return picture;
}

QRect GreyPicture::brighterThan(int level) const
{
    // A null QRect united with a 1x1 rect becomes that rect, so the first bright point starts the
    // box. With no bright point the result stays null.
    QRect box;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) > level)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

int GreyPicture::meanLevel() const
{
    long long sum = 0;
    // Each byte is cast to unsigned char so levels above 127 count as 128..255 rather than as
    // negative values.
    for (char level : levels)
        sum += static_cast<unsigned char>(level);
    // An empty picture gives -1. Otherwise the integer division truncates the mean.
    return levels.isEmpty() ? -1 : int(sum / levels.size());
}
