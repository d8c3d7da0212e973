/*
 * Gives a program folder whose register.dat is a shell script: called with -i and one file, it
 * prints a fixed stream description and exits 1; otherwise it prints one progress line and sleeps
 * 30 seconds.
 */
#include "support/StandInEncoder.h"

#include "support/TestEnvironment.h"

#include <QFile>

namespace {
const QByteArray SlowEncoder = R"(#!/bin/sh
if [ "$#" -eq 2 ] && [ "$1" = "-i" ]; then
  printf "Input #0, avi, from 'x':\r\n  Duration: 00:00:30.00, start: 0.000000, bitrate: 1000 kb/s\r\n" >&2
  printf "    Stream #0.0: Video: mpeg4, yuv420p, 640x480, 900 kb/s, 25.00 tb(r)\r\n" >&2
  printf "    Stream #0.1: Audio: mp3, 44100 Hz, stereo, s16, 100 kb/s\r\n" >&2
  exit 1
fi
printf 'frame=1 time=1.00 bitrate=1\r' >&2
exec sleep 30
)";
} // namespace

QString slowEncoderProgram(const TestSession& session)
{
    const QString folder = programFolderWith(session, {{"register.dat", SlowEncoder}});
    QFile::setPermissions(folder + "register.dat", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}
