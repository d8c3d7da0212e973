#include "support/TestClips.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

bool makeClip(const QString& path, double seconds, bool video, bool audio, const QStringList& outputOptions,
              const QString& frameSize, int frameRate)
{
    const QString duration = QString::number(seconds);
    QStringList args{"-hide_banner", "-loglevel", "error", "-y"};
    if (video)
        args << "-f" << "lavfi" << "-i"
             << QString("testsrc2=size=%1:rate=%2:duration=%3").arg(frameSize).arg(frameRate).arg(duration);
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

namespace {

struct Recipe {
    QString name; // ends with the extension that picks the container
    bool video;
    bool audio;
    QStringList options;
    QString frameSize = QStringLiteral("640x480");
    int frameRate = 25;
};

// x264's fastest preset: the clips stand for any H.264 file, and making them
// at the default preset costs seconds per clip.
const QHash<Clip, Recipe>& recipes()
{
    static const QHash<Clip, Recipe> all = {
        {Clip::H264AacMp4,
         {"h264_aac.mp4", true, true, {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac"}}},
        {Clip::Mpeg4Mp3Avi, {"mpeg4_mp3.avi", true, true, {"-c:v", "mpeg4", "-c:a", "libmp3lame"}}},
        {Clip::Mkv,
         {"h264_vorbis.mkv", true, true,
          {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "libvorbis"}}},
        {Clip::Wav, {"pcm.wav", false, true, {"-c:a", "pcm_s16le"}}},
        {Clip::Mp3, {"audio.mp3", false, true, {"-c:a", "libmp3lame", "-b:a", "128k"}}},
        {Clip::SmallH264AacMp4,
         {"small_h264_aac.mp4", true, true,
          {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac"}, "160x120"}},
        {Clip::PhoneH264AacMp4,
         {"phone_h264_aac.mp4", true, true,
          {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac"}, "640x360", 30}},
        {Clip::FastH264AacMp4,
         {"fast_h264_aac.mp4", true, true,
          {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac"}, "640x480", 60}},
    };
    return all;
}

// The clip's file name in the shared folder: its length, its recipe's name and
// a digest of everything that makes it, so that a changed recipe is made anew
// instead of an old clip being found.
QString cachedName(const Recipe& recipe, double seconds)
{
    QCryptographicHash digest(QCryptographicHash::Sha1);
    digest.addData(QStringList({recipe.name, QString::number(recipe.video), QString::number(recipe.audio),
                                recipe.options.join('\x1f'), recipe.frameSize, QString::number(recipe.frameRate)})
                       .join('\x1e')
                       .toUtf8());
    return QStringLiteral("%1s_%2_").arg(seconds).arg(QString::fromLatin1(digest.result().toHex().left(10)))
           + recipe.name;
}

} // namespace

QString testClip(Clip kind, double seconds)
{
    const Recipe& recipe = recipes()[kind];
    const QString folder = QStringLiteral(VC_TEST_MEDIA_DIR);
    const QString path = folder + cachedName(recipe, seconds);
    if (QFileInfo::exists(path))
        return path;

    // Made under a name of this process's own and renamed in one step: a test
    // process running beside this one finds either no clip or a whole one.
    QDir().mkpath(folder);
    const QString part = folder + QStringLiteral("part%1_").arg(::getpid()) + cachedName(recipe, seconds);
    if (!makeClip(part, seconds, recipe.video, recipe.audio, recipe.options, recipe.frameSize, recipe.frameRate)) {
        ADD_FAILURE() << "ffmpeg could not make " << part.toStdString();
        QFile::remove(part);
    } else if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        ADD_FAILURE() << "could not keep the clip as " << path.toStdString();
        QFile::remove(part);
    }
    return path;
}
