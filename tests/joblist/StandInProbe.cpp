#include "StandInProbe.h"

#include "support/TestEnvironment.h"

#include <QFile>

namespace {

// The for loop with no list walks the arguments, which leaves the last one, the input, in $input;
// the log sits next to the script at "$0.log".
const QByteArray StandInEncoder = "#!/bin/sh\n"
                                  "for input; do :; done\n"
                                  "printf '%s\\n' \"$input\" >> \"$0.log\"\n"
                                  "case \"$input\" in *slow*) sleep 0.3 ;; *stalls*) sleep 60 ;; esac\n"
                                  "cat \"$input\" >&2\n"
                                  "exit 1\n";

} // namespace

QByteArray description(const QString& duration, const QString& overall, const QString& video, const QString& audio,
                       const QString& frameSize)
{
    // Without a video rate the stream line ends at the frame size; with one, ", <rate> kb/s"
    // follows it.
    const QString videoRate = video.isEmpty() ? QString() : ", " + video + " kb/s";
    // Lines end in CRLF, and ".00" is appended to the duration, so "00:00:03" becomes a length of
    // 00:00:03.00.
    return QStringLiteral("Input #0, avi, from 'clip.avi':\r\n"
                          "  Duration: %1.00, start: 0.000000, bitrate: %2 kb/s\r\n"
                          "    Stream #0.0: Video: mpeg4, yuv420p, %3%4, 25.00 tb(r)\r\n"
                          "    Stream #0.1: Audio: mp3, 44100 Hz, stereo, s16p, %5 kb/s\r\n")
        .arg(duration, overall, frameSize, videoRate, audio)
        .toUtf8();
}

QString programWithStandInEncoder(const TestSession& session)
{
    const QString programDir = programFolderWith(session, {{"register.dat", StandInEncoder}});
    // Sets read, write and execute for the owner only, so the shell can run the script as the
    // encoder.
    QFile::setPermissions(programDir + "register.dat", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return programDir;
}

QStringList encoderRuns(const QString& programDir)
{
    QFile log(programDir + "register.dat.log");
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
}
