#include "conversion/AudioRates.h"
#include "conversion/EncoderCommandLine.h"
#include "conversion/JobPreparation.h"
#include "joblist/FileRecords.h"
#include "platform/CommandLine.h"
#include "platform/IniFile.h"
#include "probe/ProbeRunner.h"
#include "probe/TimeText.h"
#include "profiles/EncodingLists.h"
#include "profiles/ProfileCatalogue.h"
#include "profiles/ProfileSelection.h"
#include "profiles/SelectedProfile.h"
#include "support/QtPrinters.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString ProgramDir = QStringLiteral(VC_PROGRAM_DIR);

// The shared clip, of a length no frame rate divides (640x480, 60 fps,
// stereo), seen through a name with a blank, which every command line of the
// matrix must quote.
constexpr double ClipSeconds = 2.47;
constexpr double ClipFrameRate = 60;

QString matrixClip()
{
    static QTemporaryDir folder;
    const QString path = folder.filePath("clip 640x480.mp4");
    if (!QFileInfo::exists(path)) {
        EXPECT_TRUE(QFile::link(testClip(Clip::FastH264AacMp4, ClipSeconds), path));
    }
    return path;
}

// The clip's facts as the probe finds them, with the list's defaults for
// bitrates the description leaves out.
SourceFacts probedFacts(const QString& clip)
{
    ProbeRunner probe(ProgramDir + "register.dat", ProgramDir);
    ProbeResults r;
    probe.probe(clip, [&r](const ProbeOutcome& outcome) { r = outcome.results; });
    EXPECT_TRUE(waitUntil([&] { return !probe.isBusy(); }, 60000));
    SourceFacts info;
    info.SourcePath = clip;
    info.FrameSize = r.ProbeFrameSize;
    info.Duration = r.ProbeDuration;
    info.AudioBitrate = r.ProbeAudioBitrate.isEmpty() ? QStringLiteral("128") : r.ProbeAudioBitrate;
    info.VideoBitrate = !r.ProbeVideoBitrate.isEmpty()
                            ? r.ProbeVideoBitrate
                            : QString::number(r.ProbeBitrate.toInt() - info.AudioBitrate.toInt());
    return info;
}

// ffprobe's demuxer name for the container an extension names.
QString containerOf(const QString& extension)
{
    static const QHash<QString, QString> containers{
        {".asf", "asf"},     {".wmv", "asf"},     {".wma", "asf"},    {".avi", "avi"},
        {".rm", "rm"},       {".ra", "rm"},       {".flv", "flv"},    {".swf", "swf"},
        {".aac", "aac"},     {".ac3", "ac3"},     {".mp3", "mp3"},    {".mp2", "mp3"},
        {".ogg", "ogg"},     {".wav", "wav"},     {".aiff", "aiff"},  {".au", "au"},
        {".mpg", "mpeg"},    {".mpeg", "mpeg"},   {".vob", "mpeg"},   {".ts", "mpegts"},
        {".mkv", "matroska,webm"}, {".amr", "amr"},
    };
    return containers.value(extension, QStringLiteral("mov,mp4,m4a,3gp,3g2,mj2"));
}

// The option value that follows `option` in the profile's options.
QString optionValue(const QString& options, const QString& option)
{
    const QStringList words = options.split(' ');
    const qsizetype at = words.indexOf(option);
    return at >= 0 && at + 1 < words.size() ? words[at + 1] : QString();
}

QString codecNameOf(const QString& encoder)
{
    static const QHash<QString, QString> names{
        {"libx264", "h264"}, {"libxvid", "mpeg4"},    {"msmpeg4", "msmpeg4v3"}, {"flv", "flv1"},
        {"libmp3lame", "mp3"}, {"libvorbis", "vorbis"}, {"libopencore_amrnb", "amr_nb"},
    };
    return names.value(encoder, encoder);
}

QString brandOf(const QString& muxer)
{
    static const QHash<QString, QString> brands{
        {"mp4", "isom"}, {"psp", "MSNV"}, {"ipod", "M4A "}, {"3gp", "3gp4"}, {"3g2", "3g2a"}, {"mov", "qt  "},
    };
    return brands.value(muxer);
}

struct Probe {
    QString format;
    QString brand;
    double seconds = 0;
    QJsonArray streams;
};

// Where the last packet ends, for a container that states no length (SWF).
double lastPacketEnd(const QString& file)
{
    QProcess process;
    process.start("ffprobe", {"-v", "error", "-show_entries", "packet=pts_time,duration_time", "-of", "csv=p=0", file});
    process.waitForFinished(60000);
    double end = 0;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() == 2)
            end = std::max(end, fields[0].toDouble() + fields[1].toDouble());
    }
    return end;
}

Probe ffprobe(const QString& file)
{
    QProcess process;
    process.start("ffprobe",
                  {"-v", "error", "-show_entries",
                   "format=format_name,duration:format_tags=major_brand:stream=codec_type,codec_name,profile,r_frame_rate",
                   "-of", "json", file});
    process.waitForFinished(60000);
    const QJsonObject root = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    const QJsonObject format = root["format"].toObject();
    return {format["format_name"].toString(), format["tags"].toObject()["major_brand"].toString(),
            format.contains("duration") ? format["duration"].toString().toDouble() : lastPacketEnd(file),
            root["streams"].toArray()};
}

double frameRateOf(const QJsonObject& stream)
{
    const QStringList parts = stream["r_frame_rate"].toString().split('/');
    return parts.size() == 2 && parts[1].toDouble() > 0 ? parts[0].toDouble() / parts[1].toDouble() : 0;
}

int countOfType(const QJsonArray& streams, const QString& type)
{
    return int(std::count_if(streams.begin(), streams.end(),
                             [&](const QJsonValue& stream) { return stream["codec_type"].toString() == type; }));
}

QJsonObject streamOfType(const QJsonArray& streams, const QString& type)
{
    for (const QJsonValue& stream : streams) {
        if (stream["codec_type"].toString() == type)
            return stream.toObject();
    }
    return {};
}

// The encoders each disc target uses.
QPair<QString, QString> targetCodecs(int slot)
{
    switch (slot) {
    case 112: return {"mpeg1video", "mp2"};
    case 113: return {"mpeg2video", "mp2"};
    default: return {"mpeg2video", "ac3"};
    }
}

class ProfileMatrix : public ::testing::TestWithParam<int> {};

// Every named profile, with its default selections, converts the clip through
// the real register.dat into a readable file of its own container, carrying
// the streams and codecs it should.
TEST_P(ProfileMatrix, ConvertsTheClip)
{
    const int slot = GetParam();
    QTemporaryDir folder;
    IniFile settings(folder.filePath("pro.ini"));
    ProfileSelection selection(ProgramDir, settings);
    selection.select(slot);

    const SourceFacts info = probedFacts(matrixClip());
    ASSERT_EQ(info.FrameSize, "640x480");
    ASSERT_NEAR(double(ClockMilliseconds(info.Duration).value_or(0)), ClipSeconds * 1000, 20);
    const FileTimes times;
    const PreparedJob job = PrepareJob({selection.profile(), selection.lists().state()}, {info, times, "clip 640x480"},
                                       folder.filePath("out"), {ProgramDir + "register.dat", ProgramDir});
    const QString commandLine = EncoderCommandLine(job.record);
    SCOPED_TRACE(commandLine.toStdString());

    const QStringList args = splitCommandLine(commandLine);
    QProcess encoder;
    encoder.setWorkingDirectory(ProgramDir);
    encoder.setProcessChannelMode(QProcess::MergedChannels);
    encoder.start(args.first(), args.mid(1));
    ASSERT_TRUE(encoder.waitForFinished(300000));
    const QString messages = QString::fromUtf8(encoder.readAll()).right(1500);
    ASSERT_EQ(encoder.exitCode(), 0) << messages.toStdString();
    ASSERT_TRUE(QFileInfo(job.record.output_file).size() > 0) << messages.toStdString();

    const Probe probe = ffprobe(job.record.output_file);
    EXPECT_EQ(probe.format, containerOf(selection.profile().OutputExtension()));
    const QString options = selection.profile().ProfileOptions;
    const QString brand = brandOf(optionValue(options, "-f"));
    if (!brand.isEmpty()) {
        EXPECT_EQ(probe.brand, brand);
    }

    const QJsonObject video = streamOfType(probe.streams, "video");
    const QJsonObject audio = streamOfType(probe.streams, "audio");
    // The whole clip, to its last frame and sample; a frame or an audio
    // packet more is the codec's rounding.
    EXPECT_GE(probe.seconds, ClipSeconds - 0.05);
    EXPECT_LE(probe.seconds, ClipSeconds + 0.2);
    // The clip's motion: its own rate, or the profile's cap, or a disc's
    // standard (PAL, the first item).
    if (!isAudioOnly(slot)) {
        const double cap = selection.profile().frameRateCap();
        const double expected = isDiscTarget(slot) ? 25 : cap > 0 ? std::min(ClipFrameRate, cap) : ClipFrameRate;
        EXPECT_NEAR(frameRateOf(video), expected, 0.1);
    }
    // A DVD carries its navigation packets beside the two streams.
    EXPECT_EQ(countOfType(probe.streams, "video"), isAudioOnly(slot) ? 0 : 1);
    EXPECT_EQ(countOfType(probe.streams, "audio"), 1);
    ASSERT_FALSE(audio.isEmpty());
    if (isDiscTarget(slot)) {
        EXPECT_EQ(video["codec_name"].toString(), targetCodecs(slot).first);
        EXPECT_EQ(audio["codec_name"].toString(), targetCodecs(slot).second);
        return;
    }
    EXPECT_EQ(audio["codec_name"].toString(), codecNameOf(optionValue(options, "-acodec")));
    // The command line gives ".3gp" and ".amr" outputs the rates of AMR-NB
    // speech (8 kHz, mono, 4.75 to 12.2 kbit/s): that is what they carry.
    if (carriesAmrAudio(selection.profile().OutputExtension())) {
        EXPECT_EQ(audio["codec_name"].toString(), "amr_nb");
    }
    if (!isAudioOnly(slot)) {
        EXPECT_EQ(video["codec_name"].toString(), codecNameOf(optionValue(options, "-vcodec")));
    }
    const QString h264Profile = optionValue(options, "-profile:v");
    if (!h264Profile.isEmpty()) {
        EXPECT_TRUE(video["profile"].toString().contains(h264Profile, Qt::CaseInsensitive))
            << video["profile"].toString().toStdString();
    }
}

std::vector<int> namedSlots()
{
    std::vector<int> named;
    for (int slot = FirstSlot; slot <= LastSlot; ++slot) {
        if (hasName(slot))
            named.push_back(slot);
    }
    return named;
}

INSTANTIATE_TEST_SUITE_P(EverySlot, ProfileMatrix, ::testing::ValuesIn(namedSlots()),
                         [](const auto& info) { return "slot_" + std::to_string(info.param); });

} // namespace
