#include "support/TestClips.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

bool makeClip(const QString& path, int seconds, bool video, bool audio, const QStringList& outputOptions,
              const QString& frameSize)
{
    const QString duration = QString::number(seconds);
    QStringList args{"-hide_banner", "-loglevel", "error", "-y"};
    if (video)
        args << "-f" << "lavfi" << "-i" << QString("testsrc2=size=%1:rate=25:duration=%2").arg(frameSize, duration);
    if (audio)
        args << "-f" << "lavfi" << "-i"
             << QString("sine=frequency=440:sample_rate=44100:duration=%1").arg(duration) << "-ac" << "2";
    args << outputOptions << path;
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", args);
    if (!ffmpeg.waitForFinished(120000))
        return false;
    return ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0 && QFile::exists(path);
}

QString testClip(Clip kind, int seconds)
{
    static QTemporaryDir folder;
    static QHash<QString, QString> made;

    struct Recipe {
        const char* name;
        bool video;
        bool audio;
        QStringList options;
    };
    static const QHash<Clip, Recipe> recipes = {
        {Clip::H264AacMp4, {"h264_aac.mp4", true, true, {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac"}}},
        {Clip::Mpeg4Mp3Avi, {"mpeg4_mp3.avi", true, true, {"-c:v", "mpeg4", "-c:a", "libmp3lame"}}},
        {Clip::Mkv, {"h264_vorbis.mkv", true, true, {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "libvorbis"}}},
        {Clip::Wav, {"pcm.wav", false, true, {"-c:a", "pcm_s16le"}}},
        {Clip::Mp3, {"audio.mp3", false, true, {"-c:a", "libmp3lame", "-b:a", "128k"}}},
    };
    const Recipe& recipe = recipes[kind];
    const QString key = QString::number(seconds) + "s_" + recipe.name;
    if (!made.contains(key)) {
        const QString path = folder.path() + '/' + key;
        EXPECT_TRUE(makeClip(path, seconds, recipe.video, recipe.audio, recipe.options)) << key.toStdString();
        made.insert(key, path);
    }
    return made.value(key);
}
