#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

// Clips made for the encoder's tests and what the tests measure in the files
// register.dat writes: sound as samples, pictures as grey levels.

// Makes the file `name` once per test process with ffmpeg and the given
// arguments (inputs and output options, without the output file) and returns
// its path.
QString clipOnce(const QString& name, const QStringList& ffmpegArguments);

// The file's first sound stream as 8 kHz mono samples.
std::vector<qint16> soundSamples(const QString& file);
constexpr int SoundRate = 8000;

// The number of pictures of the file's first video stream.
int pictureCount(const QString& file);

// One picture as grey levels (0..255), row by row.
struct GreyPicture {
    int width = 0;
    int height = 0;
    QByteArray levels;

    int at(int x, int y) const { return static_cast<unsigned char>(levels[y * width + x]); }
    // The smallest rectangle holding every point brighter than `level`.
    QRect brighterThan(int level) const;
    int meanLevel() const;
};

// The file's first picture.
GreyPicture firstPicture(const QString& file);
