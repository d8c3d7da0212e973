#include "probe/ProbeRunner.h"
#include "probe/TimeText.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QString encoder() { return testProgram().programDir + QStringLiteral("register.dat"); }

std::vector<std::string> fields(const ProbeResults& r)
{
    const QString all[] = {r.ProbeDuration,   r.ProbeBitrate,    r.ProbeVideoBitrate, r.ProbeAudioBitrate,
                           r.ProbeFrameSize,  r.ProbeVideoCodec, r.ProbeFrameRate,    r.ProbeAudioCodec,
                           r.ProbeSampleRate, r.ProbeChannels};
    std::vector<std::string> out;
    for (const QString& s : all)
        out.push_back(s.toStdString());
    return out;
}

const std::vector<std::string> kNothing(10);

QString kilobits(const QJsonObject& object)
{
    const QString bitrate = object.value("bit_rate").toString();
    return bitrate.isEmpty() ? QString() : QString::number(bitrate.toLongLong() / 1000);
}

// What ffprobe itself reports of the file, in the form of the probe results.
std::vector<std::string> factsByFfprobe(const QString& file)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-of", "json", "-show_format", "-show_streams", file});
    EXPECT_TRUE(ffprobe.waitForFinished(60000));
    const QJsonObject report = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    const QJsonObject format = report.value("format").toObject();
    ProbeResults r;
    r.ProbeDuration = SecondsToTime(int(format.value("duration").toString().toDouble() + 0.005));
    r.ProbeBitrate = kilobits(format);
    bool videoSeen = false;
    bool audioSeen = false;
    for (const QJsonValue& value : report.value("streams").toArray()) {
        const QJsonObject stream = value.toObject();
        const QString type = stream.value("codec_type").toString();
        if (type == "video" && !videoSeen) {
            videoSeen = true;
            r.ProbeVideoBitrate = kilobits(stream);
            r.ProbeFrameSize = QString("%1x%2").arg(stream.value("width").toInt()).arg(stream.value("height").toInt());
            r.ProbeVideoCodec = stream.value("codec_name").toString();
            EXPECT_EQ(stream.value("r_frame_rate").toString(), "25/1");
            r.ProbeFrameRate = " 25.00 tb(r)";
        } else if (type == "audio" && !audioSeen) {
            audioSeen = true;
            r.ProbeAudioBitrate = kilobits(stream);
            r.ProbeAudioCodec = stream.value("codec_name").toString();
            r.ProbeSampleRate = " " + stream.value("sample_rate").toString() + " Hz";
            EXPECT_EQ(stream.value("channels").toInt(), 2);
            r.ProbeChannels = " stereo";
        }
    }
    return fields(r);
}

TEST(ProbeRunner, ProbesGiveTheFactsFfprobeReports)
{
    ProbeRunner runner(encoder(), testProgram().programDir);
    for (Clip kind : {Clip::H264AacMp4, Clip::Mpeg4Mp3Avi, Clip::Mkv, Clip::Wav, Clip::Mp3}) {
        const QString clip = testClip(kind);
        ASSERT_TRUE(runner.probeFile(clip));
        EXPECT_FALSE(runner.ProbeBusy());
        const std::vector<std::string> expected = factsByFfprobe(clip);
        EXPECT_EQ(fields(runner.results()), expected) << clip.toStdString();
        EXPECT_FALSE(runner.results().ProbeBitrate.isEmpty()) << clip.toStdString();
    }
}

TEST(ProbeRunner, AnyPathArrivesWholeAndNoNameCanPassForAFact)
{
    TestSession session;
    const QString clip = testClip(Clip::Mpeg4Mp3Avi);
    ProbeRunner runner(encoder(), testProgram().programDir);
    ASSERT_TRUE(runner.probeFile(clip));
    const std::vector<std::string> expected = fields(runner.results());
    ASSERT_EQ(expected[4], "640x480");

    const QString names[] = {
        "with blanks/my clip.avi",
        "quote\"d.avi",
        "x\" -f image2 \"y.avi",
        "Video: 9x9, 1 kb/s, 1.00 tb(r)/Duration: 12:34:56.00, bitrate: 7 kb/s.avi",
        "Audio: pcm, 8000 Hz, mono, s16, 64 kb/s\r\nline.avi",
    };
    for (const QString& name : names) {
        const QString copy = session.path(name);
        QDir().mkpath(QFileInfo(copy).absolutePath());
        ASSERT_TRUE(QFile::copy(clip, copy)) << name.toStdString();
        ASSERT_TRUE(runner.probeFile(copy));
        EXPECT_EQ(fields(runner.results()), expected) << name.toStdString();
    }
}

TEST(ProbeRunner, WhatIsNoMediaGivesNoFacts)
{
    TestSession session;
    ProbeRunner runner(encoder(), testProgram().programDir);
    const QString files[] = {
        session.writeFile("notes.txt", "This is no media, only text.\n"),
        session.writeFile("clip.avi", QByteArray(4000, '\x5a')),
        session.path("missing.avi"),
    };
    for (const QString& file : files) {
        ASSERT_TRUE(runner.probeFile(file));
        EXPECT_EQ(fields(runner.results()), kNothing) << file.toStdString();
    }
}

TEST(ProbeRunner, AnEncoderThatCannotRunEndsTheProbeAtOnce)
{
    TestSession session;
    const QString notExecutable = session.writeFile("program/register.dat", "#!/bin/sh\necho never\n");
    const QString clip = testClip(Clip::Mpeg4Mp3Avi);
    for (const QString& path : {session.path("nothing/register.dat"), notExecutable}) {
        ProbeRunner runner(path, session.home());
        ASSERT_TRUE(runner.probeFile(clip)); // a probe that ran, without results
        ASSERT_TRUE(runner.startProbe(clip));
        EXPECT_FALSE(runner.ProbeBusy());
        EXPECT_EQ(fields(runner.results()), kNothing);
    }
}

// An encoder of ours that says more than many reads hold, ends with an error
// status, and leaves a process behind that still holds its output open.
TEST(ProbeRunner, LongOutputIsReadWholeAndALingeringChildDoesNotHoldTheProbe)
{
    TestSession session;
    const QString fake = session.writeFile(
        "program/register.dat",
        "#!/bin/sh\n"
        "sleep 60 &\n"
        "head -c 100000 /dev/zero | tr '\\0' 'b'\n"
        "printf '\\r\\n  Duration: 00:01:30.50, start: 0.000000, bitrate: 1200 kb/s\\r\\n'\n"
        "printf '    Stream #0.0: Video: mpeg4, yuv420p, 640x480 [PAR 1:1 DAR 4:3], 25.00 tb(r)\\r\\n'\n"
        "printf '    Stream #0.1: Audio: mp3, 44100 Hz, stereo, s16, 128 kb/s\\r\\n'\n"
        "exit 1\n");
    QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ProbeRunner runner(fake, session.home());
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(runner.probeFile("/any/clip.avi"));
    EXPECT_LT(timer.elapsed(), 30000);
    EXPECT_EQ(fields(runner.results()), (std::vector<std::string>{"00:01:30", "1200", "", "128", "640x480", "mpeg4",
                                                                  " 25.00 tb(r)", "mp3", " 44100 Hz", " stereo"}));
}

TEST(ProbeRunner, OneProbeAtATime)
{
    const QString avi = testClip(Clip::Mpeg4Mp3Avi);
    const QString wav = testClip(Clip::Wav);
    ProbeRunner runner(encoder(), testProgram().programDir);
    ASSERT_TRUE(runner.startProbe(avi));
    EXPECT_TRUE(runner.ProbeBusy());
    EXPECT_FALSE(runner.startProbe(wav));
    EXPECT_FALSE(runner.probeFile(wav));
    ASSERT_TRUE(waitUntil([&] { return !runner.ProbeBusy(); }));
    EXPECT_EQ(fields(runner.results()), factsByFfprobe(avi));
}

int entries(const char* folder) { return int(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size()); }

TEST(ProbeRunner, ManyProbesLeaveNoDescriptorOrThreadBehind)
{
    const QString clip = testClip(Clip::Mpeg4Mp3Avi);
    ProbeRunner runner(encoder(), testProgram().programDir);
    ASSERT_TRUE(runner.probeFile(clip));
    const std::vector<std::string> expected = fields(runner.results());
    const int fdsBefore = entries("/proc/self/fd");
    const int threadsBefore = entries("/proc/self/task");

    // Every probe opens pipes and starts threads of its own: twenty probes
    // that each left one behind would show as twenty.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(runner.probeFile(clip));
        ASSERT_EQ(fields(runner.results()), expected) << "probe " << i;
    }
    EXPECT_EQ(entries("/proc/self/fd"), fdsBefore);
    EXPECT_EQ(entries("/proc/self/task"), threadsBefore);
}

} // namespace
