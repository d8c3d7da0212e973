#pragma once

#include <QString>
#include <QStringList>

// Real media made at test time with ffmpeg's lavfi sources; nothing binary is
// kept in the repository.
enum class Clip {
    H264AacMp4, // 640x480, 25 fps, H.264 + AAC stereo
    Mpeg4Mp3Avi, // 640x480, 25 fps, MPEG-4 + MP3 stereo
    Mkv, // 640x480, 25 fps, H.264 + Vorbis stereo
    Wav, // PCM stereo 44.1 kHz
    Mp3, // MP3 stereo 44.1 kHz
    SmallH264AacMp4, // 160x120, 25 fps, H.264 + AAC stereo: long jobs that are quick to make and convert
    PhoneH264AacMp4, // 640x360, 30 fps, H.264 + AAC stereo, as phones film
    FastH264AacMp4, // 640x480, 60 fps, H.264 + AAC stereo, as cameras film motion
};

// The clip's path. Each clip is made once per build tree and kept there for
// every later test process; the path must not be written to. The length may
// hold a part of a second, as users' files do (5.96). Fails the calling test
// when ffmpeg cannot make it.
QString testClip(Clip kind, double seconds = 3);

// Makes a clip of video and/or audio at `path` from lavfi sources with the given
// output options. Returns false when ffmpeg fails.
bool makeClip(const QString& path, double seconds, bool video, bool audio, const QStringList& outputOptions,
              const QString& frameSize = QStringLiteral("640x480"), int frameRate = 25);
