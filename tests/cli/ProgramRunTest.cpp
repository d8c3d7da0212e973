/*
 * Runs the built VideoConverter as a child process with no display and checks its command line end
 * to end: exit statuses, the texts on standard output and error, the files it writes, and what
 * ffprobe reads in them. Program wraps QProcess and can give standard error a pseudo-terminal
 * whose bytes are gathered as they arrive. ProgramRunTest gives each test a TestSession whose home
 * is the working folder and whose configuration is checked afterwards. Helpers split output into
 * lines and JSON objects so results can be keyed by source, and copies of the program folder with
 * altered files drive the failure paths.
 */
#include "conversion/OutputName.h"
#include "support/Processes.h"
#include "support/QtPrinters.h"
#include "support/StandInEncoder.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {

// VC_PROGRAM_DIR must expand to a string literal, since it is joined to the file name at compile
// time.
const QString BuiltProgram = QStringLiteral(VC_PROGRAM_DIR "VideoConverter");
// Every bad-usage error must end with this short usage, and --help starts with it followed by a
// blank line.
const QString Usage = QStringLiteral("Usage:\n"
                                     "  VideoConverter [FILE...]\n"
                                     "  VideoConverter --convert [OPTION...] FILE|FOLDER...\n"
                                     "  VideoConverter --list-profiles | --help | --version\n");

// The built program run the way a script runs it on a machine without a
// display, from the session's home folder.
class Program {
public:
    // Relative arguments such as "in" and "out" resolve against the session's home, because the
    // process starts there.
    explicit Program(const TestSession& session, QString program = BuiltProgram) : m_program(std::move(program))
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With these display variables gone, QT_QPA_PLATFORM among them, the program has nothing
        // to open a window on.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        // The texts checked here are the English ones, whatever the machine's language.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(name);
        environment.insert("LANG", "C.UTF-8");
        m_process.setProcessEnvironment(environment);
        m_process.setWorkingDirectory(session.home());
    }
    // Closes the primary end of the terminal if giveTerminal opened one.
    ~Program()
    {
        if (m_terminal >= 0)
            ::close(m_terminal);
    }

    // Standard error goes to a terminal of this width instead of a pipe.
    void giveTerminal(int columns)
    {
        // openpty gives two ends. Only in the child is standard error pointed at the secondary
        // end, while this process reads the primary end. The primary end is non-blocking so that
        // readTerminal stops on an empty buffer instead of hanging, and the notifier drains it as
        // bytes arrive.
        int secondary = -1;
        winsize size{};
        size.ws_row = 24;
        // Only the width matters here: every piece of the progress line must fit within it.
        size.ws_col = static_cast<unsigned short>(columns);
        ASSERT_EQ(::openpty(&m_terminal, &secondary, nullptr, nullptr, &size), 0);
        ::fcntl(m_terminal, F_SETFL, O_NONBLOCK);
        m_terminalReader = std::make_unique<QSocketNotifier>(m_terminal, QSocketNotifier::Read);
        QObject::connect(m_terminalReader.get(), &QSocketNotifier::activated, [this] { readTerminal(); });
        // The lambda holds secondary by value and runs in the child just before the program
        // starts, so only the child's standard error is replaced.
        m_process.setChildProcessModifier([secondary] { ::dup2(secondary, STDERR_FILENO); });
        m_secondary = secondary;
    }

    void start(const QStringList& arguments)
    {
        m_process.start(m_program, arguments);
        // The child holds its own copy by now. Closing the parent's copy means that, once the
        // child exits, reading the primary end fails and readTerminal's loop ends.
        if (m_secondary >= 0)
            ::close(m_secondary);
    }
    bool waitForEnd(int timeoutMs = 120000)
    {
        const bool ended = waitUntil([this] { return m_process.state() == QProcess::NotRunning; }, timeoutMs);
        // Drains the terminal once more, because bytes written just before exit may not yet have
        // reached m_shown.
        readTerminal();
        return ended;
    }
    // Runs the program to its end.
    void run(const QStringList& arguments)
    {
        start(arguments);
        ASSERT_TRUE(waitForEnd()) << arguments.join(' ').toStdString();
    }
    // Signals the child directly. The tests send SIGINT to act as Ctrl+C.
    void signal(int number) { ::kill(pid_t(m_process.processId()), number); }

    // A child killed by a signal reads as -1, so an expected 130 after SIGINT shows that the
    // program caught the signal and exited with that code itself.
    int status() const { return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1; }
    // Each call takes what has arrived so far, so a second call returns only output that came
    // later.
    QString out() { return QString::fromUtf8(m_process.readAllStandardOutput()); }
    // Standard error, or what the terminal showed.
    QString err() { return m_terminal >= 0 ? QString::fromUtf8(m_shown) : QString::fromUtf8(m_process.readAllStandardError()); }

private:
    void readTerminal()
    {
        // Reads in 4096-byte chunks until read gives 0 or -1. On the non-blocking primary end that
        // happens when the buffer is empty, and after the child is gone the read fails; either way
        // the loop ends.
        char buffer[4096];
        for (ssize_t got; m_terminal >= 0 && (got = ::read(m_terminal, buffer, sizeof buffer)) > 0;)
            m_shown.append(buffer, got);
    }

    QString m_program;
    QProcess m_process;
    // Primary end of the pty, or -1 when standard error is a plain pipe; err() picks its source by
    // this.
    int m_terminal = -1;
    // The child's end, open only between giveTerminal and start.
    int m_secondary = -1;
    std::unique_ptr<QSocketNotifier> m_terminalReader;
    // Every byte the terminal received, in order, carriage returns and escape codes included, so
    // repeated err() calls see it all.
    QByteArray m_shown;
};

// An absent or unreadable file gives a null QByteArray, which expectSettingsUntouched reads as
// "must not exist".
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Empty pieces are dropped, so a trailing newline adds no empty last line.
QStringList lines(const QString& text) { return text.split('\n', Qt::SkipEmptyParts); }

// Text that is not a JSON object gives an empty object, whose lookups all come back undefined.
QJsonObject jsonObject(const QString& line) { return QJsonDocument::fromJson(line.toUtf8()).object(); }

// The JSON lines of one type; the others are progress.
QStringList linesOfType(const QString& text, const QString& type)
{
    // A line that is not JSON has no type, so it never matches.
    QStringList found;
    for (const QString& line : lines(text)) {
        if (jsonObject(line)["type"].toString() == type)
            found.append(line);
    }
    return found;
}

QStringList resultLines(const QString& text) { return linesOfType(text, "result"); }

// What ffprobe reads in a converted file.
struct Probed {
    QString videoCodec;
    int width = 0;
    int height = 0;
    int channels = 0;
    double seconds = 0;
    double videoSeconds = 0;
    double audioSeconds = 0;
    double frameRate = 0;
};

Probed ffprobe(const QString& file)
{
    // Asks ffprobe for each stream's codec, frame size, channels, duration and frame rate, plus
    // the container's duration, as JSON. Durations arrive as strings and are parsed. A field that
    // is absent, including every field of a file ffprobe cannot read, stays 0 or empty.
    QProcess process;
    process.start("ffprobe", {"-v", "error", "-show_entries",
                              "stream=codec_type,codec_name,width,height,channels,duration,r_frame_rate", "-show_entries",
                              "format=duration", "-of", "json", file});
    process.waitForFinished(30000);
    const QJsonObject json = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    Probed probed;
    probed.seconds = json["format"].toObject()["duration"].toString().toDouble();
    for (const QJsonValue& value : json["streams"].toArray()) {
        const QJsonObject stream = value.toObject();
        // With several streams of one kind, the last one read overwrites the fields.
        if (stream["codec_type"] == "video") {
            probed.videoCodec = stream["codec_name"].toString();
            probed.width = stream["width"].toInt();
            probed.height = stream["height"].toInt();
            probed.videoSeconds = stream["duration"].toString().toDouble();
            const QStringList rate = stream["r_frame_rate"].toString().split('/');
            // r_frame_rate is a fraction: "30/1" gives 30, and a zero or missing denominator gives
            // 0.
            probed.frameRate = rate.size() == 2 && rate[1].toDouble() > 0 ? rate[0].toDouble() / rate[1].toDouble() : 0;
        } else if (stream["codec_type"] == "audio") {
            probed.channels = stream["channels"].toInt();
            probed.audioSeconds = stream["duration"].toString().toDouble();
        }
    }
    return probed;
}

QStringList filesIn(const QString& folder)
{
    // Hidden files are listed too, so partial outputs whose names start with a dot are seen. The
    // list is sorted by name, which every expected list follows.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

struct ProgramRunTest : ::testing::Test {
    TestSession session;
    // The per-profile settings file the window writes; its name holds a space.
    QString profileStore = session.path("config/pro VideoConverter.ini");

    // The iPhone 480×320 H.264 profile as the window left it: its second
    // size (480x270) and mono.
    QByteArray saveIphoneSettings()
    {
        // Written with \r\n line ends and read back, so later checks compare the exact bytes.
        // size=1 and Channel=0 are zero-based: the second size and the first channel item.
        session.writeFile("config/pro VideoConverter.ini",
                          "[37]\r\nsize=1\r\nvideo bitrate=2\r\naudio bitrate=2\r\nChannel=0\r\n");
        return contents(profileStore);
    }
    QString copyClip(Clip kind, const QString& relative, double seconds = 3)
    {
        // Makes the folders first. A failed copy is recorded as a failure, but the path is still
        // returned.
        const QString path = session.path(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(QFile::copy(testClip(kind, seconds), path)) << relative.toStdString();
        return path;
    }
    // How the line naming the batch's log starts, after a failure.
    QString logLineStart() const
    {
        // The log's own file name follows this prefix, so most checks compare only the start.
        return "VideoConverter: the batch's log: " + session.dataFolder() + "Video Converter/batch logs/batch ";
    }
    // The configuration holds only the per-profile file as it was, if at all.
    void expectSettingsUntouched(const QByteArray& saved)
    {
        // A null saved means no run may write settings at all: the configuration folder must be
        // empty and the per-profile file absent, which reads back as null too.
        EXPECT_EQ(filesIn(session.configFolder()), saved.isNull() ? QStringList() : QStringList({"pro VideoConverter.ini"}));
        EXPECT_EQ(contents(profileStore), saved);
    }
};

TEST_F(ProgramRunTest, ListsTheProfilesAndHelpsWithoutADisplay)
{
    Program list(session);
    list.run({"--list-profiles"});
    EXPECT_EQ(list.status(), 0);
    const QStringList profiles = lines(list.out());
    // One line per profile: the same 120 the lookup listing prints.
    ASSERT_EQ(profiles.size(), 120);
    EXPECT_EQ(profiles.filter(QRegularExpression("^ 37 ")).value(0).simplified(),
              QString::fromUtf8("37 iPhone iPhone(480×320)MPEG-4 AVC Codec(*.mp4) .mp4"));
    EXPECT_EQ(list.err(), "");

    Program help(session);
    help.run({"--help"});
    EXPECT_EQ(help.status(), 0);
    const QString helpText = help.out();
    EXPECT_TRUE(helpText.startsWith(Usage + '\n'));
    EXPECT_TRUE(helpText.contains("\nExit status: 0 every file converted or skipped, 1 a file failed, 2 bad usage,\n"))
        << helpText.toStdString();
    EXPECT_TRUE(helpText.contains("\nBatch logs: " + session.dataFolder() + "Video Converter/batch logs/"))
        << helpText.toStdString();

    Program version(session);
    version.run({"--version"});
    EXPECT_EQ(version.out(), "VideoConverter 1.0.0\n");
    // Listing, help and version write nothing to the configuration.
    expectSettingsUntouched({});
}

TEST_F(ProgramRunTest, BadUsageEndsWithStatusTwoAndTheShortUsage)
{
    const QString clip = copyClip(Clip::SmallH264AacMp4, "clip.mp4");
    // A plain file named taken stands where the --output folder would be made, so making that
    // folder fails.
    session.writeFile("taken", "a file where the output folder would be");
    const struct {
        QStringList arguments;
        const char* error;
    } rows[] = {
        {{"--convert"}, "--convert needs at least one file or folder"},
        {{"--convert", "--bogus", clip}, "unknown option --bogus"},
        {{"--convert", "--profile", "iphone", clip}, "unknown profile \"iphone\"; the nearest are:\n   40  iPhone"},
        {{"--convert", "--profile", "17", "--size", "320x240", clip},
         "--size: the profile \"MP3-MPEG Layer-3Audio(*.mp3)\" gives no choice of frame size"},
        {{"--convert", "--profile", "37", "--video-quality", "best", clip},
         "--video-quality: the profile \"iPhone(480×320)MPEG-4 AVC Codec(*.mp4)\" offers no video quality \"best\"; "
         "it offers: Higher Quality, High Quality, Normal, Low Quality, Lower Quality"},
        {{"--convert", "--output", "taken", clip}, "The output folder 'taken/' cannot be made"},
        {{"--convert", "--cut", "0:40-0:10", clip}, "--cut 0:40-0:10 ends before it starts"},
        // Without --convert too: no window is asked for what only it could refuse.
        {{"--bogus"}, "unknown option --bogus"},
        {{"-style", "fusion", clip, "--nonsense=1"}, "unknown option --nonsense"},
    };
    for (const auto& row : rows) {
        // Each row runs a fresh program. The session's home is cut out of standard error, so
        // messages naming paths, such as the output folder's, compare without the absolute part.
        Program program(session);
        program.run(row.arguments);
        const QString what = row.arguments.join(' ');
        EXPECT_EQ(program.status(), 2) << what.toStdString();
        const QString err = program.err().replace(session.home(), QString());
        EXPECT_TRUE(err.startsWith("VideoConverter: " + QString::fromUtf8(row.error))) << err.toStdString();
        EXPECT_TRUE(err.endsWith(Usage))
            << err.toStdString();
        EXPECT_EQ(program.out(), "") << what.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(session.path("My Video"))) << "nothing was converted";
    expectSettingsUntouched({});

    // Folders that are missing are made, however deep, as the window makes them.
    Program nested(session);
    // With no --profile the output takes .asf, as in every run here that names no profile.
    nested.run({"--convert", "--output", "missing/deeper", clip});
    EXPECT_EQ(nested.status(), 0) << nested.err().toStdString();
    EXPECT_TRUE(QFileInfo::exists(session.path("missing/deeper/clip.asf")));
}

TEST_F(ProgramRunTest, AFolderConvertsWithTheSavedSettingsAndShowsItsProgressOnATerminal)
{
    const QByteArray saved = saveIphoneSettings();
    copyClip(Clip::Mpeg4Mp3Avi, "in/first.avi");
    copyClip(Clip::H264AacMp4, "in/second.mp4");
    // third.avi lies one folder down and notes.txt is not video. Only two results come back, so a
    // folder is taken at its top level and for video files only.
    copyClip(Clip::Mpeg4Mp3Avi, "in/deeper/third.avi");
    session.writeFile("in/notes.txt", "not taken by a folder scan");

    Program program(session);
    program.giveTerminal(50);
    // With --jobs 1 the progress line counts the files one at a time, [1/2] then [2/2], rather
    // than as a range.
    program.run({"--convert", "--profile", "37", "--jobs", "1", "--output", "out", "in"});
    EXPECT_EQ(program.status(), 0);

    // The home becomes ~/ so the expected lines hold no machine path. Sorting fixes the order of
    // the two lines.
    QStringList results = lines(program.out().replace(session.home(), "~/"));
    results.sort();
    ASSERT_EQ(results.size(), 2) << program.out().toStdString();
    EXPECT_TRUE(results[0].startsWith("Finish  ~/in/first.avi -> ~/out/first.mp4  (")) << results[0].toStdString();
    EXPECT_TRUE(results[1].startsWith("Finish  ~/in/second.mp4 -> ~/out/second.mp4  (")) << results[1].toStdString();
    EXPECT_EQ(filesIn(session.path("out")), QStringList({"first.mp4", "second.mp4"}));
    for (const char* output : {"out/first.mp4", "out/second.mp4"}) {
        // The command line gives neither size nor channels, so 480x270 and mono can only come from
        // the saved file.
        const Probed probed = ffprobe(session.path(output));
        EXPECT_EQ(probed.videoCodec, "h264") << output;
        EXPECT_EQ(probed.width, 480);
        EXPECT_EQ(probed.height, 270) << "the saved size";
        EXPECT_EQ(probed.channels, 1) << "the saved channels";
        EXPECT_NEAR(probed.seconds, 3.0, 0.3);
    }

    // One line per file that rewrites itself, within the terminal's width.
    const QString shown = program.err();
    EXPECT_TRUE(shown.contains("\r[1/2] ")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("\r[2/2] "));
    EXPECT_TRUE(shown.contains("%"));
    EXPECT_FALSE(shown.contains('\n')) << "nothing but progress was said";
    // Each piece between carriage returns, with the erase-to-end-of-line code removed, must stay
    // under the 50 columns so it never wraps.
    for (QString piece : shown.split('\r', Qt::SkipEmptyParts)) {
        piece.remove("\033[K");
        EXPECT_LT(piece.size(), 50) << piece.toStdString();
    }
    EXPECT_TRUE(shown.endsWith("\r\033[K")) << "the last line is cleared";
    // Standard output is a pipe, so it gets neither carriage returns nor escape codes.
    EXPECT_FALSE(program.out().contains('\r'));
    EXPECT_FALSE(program.out().contains('\033'));
    expectSettingsUntouched(saved);
}

TEST_F(ProgramRunTest, OptionsOverrideTheSavedSettingsAndJsonTellsEachFile)
{
    const QByteArray saved = saveIphoneSettings();
    const QString source = copyClip(Clip::Mpeg4Mp3Avi, "in/first.avi");
    // The output name is taken already, so the result must go to first_1.mp4 and leave this file
    // alone.
    session.writeFile("out/first.mp4", "taken: the window's naming goes on to first_1.mp4");

    Program program(session);
    // The profile is given by its exact name, and --size takes an upper-case X. Both the size and
    // the stereo setting win over the saved 480x270 and mono.
    program.run({"--convert", "--json", "--profile", QString::fromUtf8("iPhone(480×320)MPEG-4 AVC Codec(*.mp4)"),
                 "--size", "480X320", "--channels", "stereo", "--cut", "1-2", "--output", "out", "in/first.avi"});
    EXPECT_EQ(program.status(), 0) << program.err().toStdString();
    EXPECT_EQ(program.err(), "");
    const QStringList objects = resultLines(program.out());
    ASSERT_EQ(objects.size(), 1) << program.out().toStdString();
    const QJsonObject result = QJsonDocument::fromJson(objects[0].toUtf8()).object();
    const QString output = session.path("out/first_1.mp4");
    EXPECT_EQ(result["source"].toString(), source);
    EXPECT_EQ(result["output"].toString(), output);
    EXPECT_EQ(result["status"].toString(), "Finish");
    EXPECT_GT(result["seconds"].toDouble(), 0.0);
    EXPECT_EQ(result["size"].toInteger(), QFileInfo(output).size());
    EXPECT_TRUE(result["reason"].isNull());

    const Probed probed = ffprobe(output);
    EXPECT_EQ(probed.width, 480);
    EXPECT_EQ(probed.height, 320);
    EXPECT_EQ(probed.channels, 2);
    // --cut 1-2 keeps one second of the three-second clip.
    EXPECT_NEAR(probed.seconds, 1.0, 0.3) << "the cut";
    expectSettingsUntouched(saved);
}

TEST_F(ProgramRunTest, FailuresEndWithStatusOneAndTheirReasons)
{
    // A program folder whose iPhone profile (slot 37, lines 145 to 148)
    // names an encoder that ffmpeg lacks.
    QList<QByteArray> profiles = contents(VC_PROGRAM_DIR "profiles.pop").split('\n');
    // Indexes are zero-based: index 144 is the block's first line in the file, and index 147 is
    // its last.
    ASSERT_TRUE(profiles.value(144).startsWith("37 iPhone"));
    profiles[147] = "-f mp4 -vcodec no_such_codec -acodec aac";
    const QString folder =
        programFolderWith(session, {{"profiles.pop", profiles.join('\n')}, {"VideoConverter", contents(BuiltProgram)}});
    QFile::setPermissions(folder + "VideoConverter", QFile::ReadOwner | QFile::ExeOwner);

    const QString clip = copyClip(Clip::Mpeg4Mp3Avi, "in/clip.avi");
    const QString notes = session.writeFile("in/notes.avi", "no media in here");
    Program program(session, folder + "VideoConverter");
    // Three sources fail in three ways: a path that does not exist, a text file named .avi that
    // the folder scan picks up, and a real clip that the altered profile cannot encode.
    program.run({"--convert", "--json", "--profile", "37", "--output", "out", "in/missing.avi", "in"});
    EXPECT_EQ(program.status(), 1);

    // Results are keyed by source path so the checks do not depend on their order.
    QHash<QString, QJsonObject> results;
    for (const QString& line : resultLines(program.out())) {
        const QJsonObject result = QJsonDocument::fromJson(line.toUtf8()).object();
        results.insert(result["source"].toString(), result);
    }
    ASSERT_EQ(results.size(), 3) << program.out().toStdString();
    const QString missing = session.path("in/missing.avi");
    EXPECT_EQ(results[missing]["reason"].toString(), "no such file or folder");
    EXPECT_EQ(results[notes]["reason"].toString(), "not a media file that the encoder can read");
    EXPECT_TRUE(results[clip]["reason"].toString().contains("no_such_codec")) << program.out().toStdString();
    for (const QJsonObject& result : results) {
        EXPECT_EQ(result["status"].toString(), "Failed");
        EXPECT_TRUE(result["output"].isNull());
        EXPECT_TRUE(result["size"].isNull());
    }

    const QString err = program.err();
    EXPECT_TRUE(err.contains("VideoConverter: Failed  " + missing + ": no such file or folder\n")) << err.toStdString();
    EXPECT_TRUE(err.contains("VideoConverter: Failed  " + notes + ": not a media file that the encoder can read\n"));
    EXPECT_TRUE(err.contains("VideoConverter: Failed  " + clip + ": " + results[clip]["reason"].toString() + "\n"));
    EXPECT_TRUE(err.contains("VideoConverter: 3 of 3 files failed\n" + logLineStart())) << err.toStdString();
    // Standard error is a pipe here, so every message ends in a newline and no progress line is
    // drawn.
    EXPECT_FALSE(err.contains('\r')) << "no progress line without a terminal";
    EXPECT_EQ(filesIn(session.path("out")), QStringList());
}

// Without an encoder that can run nothing converts: every file says why, and
// the run fails.
TEST_F(ProgramRunTest, WithoutItsEncoderEveryFileFailsSayingSo)
{
    const QString a = copyClip(Clip::Mpeg4Mp3Avi, "in/a.avi");
    const QString b = copyClip(Clip::Mpeg4Mp3Avi, "more/b.avi");
    const QString c = copyClip(Clip::Mpeg4Mp3Avi, "more/c.avi");
    const struct {
        const char* what;
        QByteArray encoder; // none: missing
    } rows[] = {{"missing", QByteArray()}, {"not executable", "#!/bin/sh\nexit 0\n"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString folder =
            programFolderWith(session, {{"register.dat", row.encoder}, {"VideoConverter", contents(BuiltProgram)}});
        QFile::setPermissions(folder + "VideoConverter", QFile::ReadOwner | QFile::ExeOwner);
        ASSERT_EQ(QFileInfo(folder + "register.dat").isExecutable(), false);

        Program program(session, folder + "VideoConverter");
        // The file a comes first, then the folder more with b and c, and the error lines follow
        // that order.
        program.run({"--convert", "--output", "out", a, "more"});
        EXPECT_EQ(program.status(), 1);
        const QString why = "The encoder " + folder + "register.dat cannot be run (";
        const QStringList err = lines(program.err());
        // Three failures, the summary and the log line.
        ASSERT_EQ(err.size(), 5) << program.err().toStdString();
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(err[i].startsWith("VideoConverter: Failed  " + QStringList{a, b, c}[i] + ": " + why))
                << err[i].toStdString();
        EXPECT_EQ(err[3], "VideoConverter: 3 of 3 files failed");
        EXPECT_TRUE(err[4].startsWith(logLineStart()));
        EXPECT_EQ(program.out(), "");
        EXPECT_EQ(filesIn(session.path("out")), QStringList());
    }
}

// A name that text cannot hold converts all the same, shown with the
// replacement character for its bad bytes.
TEST_F(ProgramRunTest, AFileWhoseNameIsNotUtf8ConvertsAndIsShownAsTextShowsIt)
{
    const QString in = session.path("in/");
    QDir().mkpath(in);
    // The name is built from bytes: QFile::encodeName gives the folder, and the last escaped byte
    // is not valid UTF-8 on its own, so no QString could name this file.
    const QByteArray systemName = QFile::encodeName(in) + "caf\xe9.avi";
    QFile copy;
    // The file is made with ::open on those bytes and then handed to QFile, which closes the
    // descriptor when it closes.
    ASSERT_TRUE(copy.open(::open(systemName.constData(), O_WRONLY | O_CREAT, 0644), QIODevice::WriteOnly,
                          QFileDevice::AutoCloseHandle));
    copy.write(contents(testClip(Clip::Mpeg4Mp3Avi)));
    copy.close();
    // Unlinks the file by its bytes when the test's scope ends, even after a failed ASSERT returns
    // early.
    struct Removal {
        QByteArray name;
        ~Removal() { ::unlink(name.constData()); }
    } removal{systemName};
    copyClip(Clip::Mpeg4Mp3Avi, "in/plain.avi");

    Program program(session);
    program.run({"--convert", "--json", "--size", "320x240", "--output", "out", "in"});
    EXPECT_EQ(program.status(), 0) << program.err().toStdString();
    EXPECT_EQ(program.err(), "");
    // How the name reads as text: the bad byte becomes U+FFFD.
    const QString shown = QString("caf") + QChar::ReplacementCharacter;
    QHash<QString, QJsonObject> results;
    for (const QString& line : resultLines(program.out())) {
        const QJsonObject result = QJsonDocument::fromJson(line.toUtf8()).object();
        results.insert(QFileInfo(result["source"].toString()).fileName(), result);
    }
    ASSERT_EQ(results.size(), 2) << program.out().toStdString();
    const QJsonObject result = results.value(shown + ".avi");
    EXPECT_EQ(result["source"].toString(), in + shown + ".avi");
    EXPECT_EQ(result["status"].toString(), "Finish");
    // The output is named from the text form of the name, so it carries the replacement character
    // rather than the original byte.
    EXPECT_EQ(result["output"].toString(), session.path("out/" + shown + ".asf"));
    EXPECT_EQ(filesIn(session.path("out")), QStringList({shown + ".asf", "plain.asf"}));
    const Probed probed = ffprobe(session.path("out/" + shown + ".asf"));
    EXPECT_EQ(probed.width, 320);
    EXPECT_NEAR(probed.seconds, 3.0, 0.3);
}

TEST_F(ProgramRunTest, ACutTakesWhatEachFileHasAndAFolderWithNothingToTakeIsNoFailure)
{
    const QString shortClip = testClip(Clip::SmallH264AacMp4, 3);
    const QString longClip = testClip(Clip::SmallH264AacMp4, 8);
    QDir().mkpath(session.path("empty"));

    Program program(session);
    // The cut 4-99 reaches past both clips. The 3 s clip starts past its own end and fails, while
    // the 8 s clip keeps 4 s to 8 s. The empty folder is reported but not counted, so the summary
    // reads 1 of 2.
    program.run({"--convert", "--profile", "17", "--cut", "4-99", "--output", "out", shortClip, "empty", longClip});
    EXPECT_EQ(program.status(), 1);
    const QString err = program.err();
    EXPECT_TRUE(err.startsWith("VideoConverter: " + session.path("empty") +
                               " holds no video files that adding a folder takes; give other files by name\n"
                               "VideoConverter: Failed  " + shortClip +
                               ": the cut starts at 00:00:04, past the file's end at 00:00:03\n"
                               "VideoConverter: 1 of 2 files failed\n" + logLineStart()))
        << err.toStdString();
    // Four lines: the folder notice, the one failure, the summary and the log line.
    EXPECT_EQ(err.count('\n'), 4);
    const QString output = session.path("out/" + QFileInfo(longClip).completeBaseName() + ".mp3");
    EXPECT_EQ(filesIn(session.path("out")), QStringList({QFileInfo(output).fileName()}));
    EXPECT_NEAR(ffprobe(output).seconds, 4.0, 0.3) << "from 4 s to the file's end";
}

// Nothing of a file is lost, whatever its length: a phone's video of 5.96 s
// at 30 fps and a clip under a second come out whole, to the last frame and
// sample, at their own 30 frames a second, in a general, a device and an
// audio profile. Encoders may pad the end a little (an MP3's last packet);
// they must not cut it. The two names differ only after a dot, which is part
// of each name.
TEST_F(ProgramRunTest, EveryFileIsConvertedToItsEndHoweverLong)
{
    const QString phone = copyClip(Clip::PhoneH264AacMp4, "in/trip.day1.mp4", 5.96);
    const QString brief = copyClip(Clip::PhoneH264AacMp4, "in/trip.day2.mp4", 0.9);
    const struct {
        const char* profile;
        const char* extension;
        bool video;
    } rows[] = {
        {"2", ".avi", true},   // AVI-DivX Movie, a general format
        {"37", ".mp4", true},  // iPhone, a device
        {"17", ".mp3", false}, // MP3, sound alone
    };
    // Just over one frame at 25 fps (0.04 s).
    constexpr double Lost = 0.045; // a frame at 25 fps, an AAC or MP3 packet
    // How much longer than its source an output may run.
    constexpr double Padded = 0.15;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.profile);
        const QString out = session.path(QStringLiteral("out%1/").arg(row.profile));
        Program program(session);
        program.run({"--convert", "--json", "--profile", row.profile, "--output", out, phone, brief});
        ASSERT_EQ(program.status(), 0) << program.err().toStdString();
        for (const QString& source : {phone, brief}) {
            // completeBaseName stops at the last dot, giving trip.day1 and trip.day2, so the two
            // outputs keep different names.
            const QString output = out + QFileInfo(source).completeBaseName() + row.extension;
            SCOPED_TRACE(output.toStdString());
            const Probed in = ffprobe(source);
            const Probed converted = ffprobe(output);
            // Makes sure the brief clip really carries more than 0.8 s of sound before its output
            // is judged.
            ASSERT_GT(in.audioSeconds, 0.8);
            EXPECT_GT(converted.audioSeconds, in.audioSeconds - Lost) << "the last sound is kept";
            EXPECT_LT(converted.audioSeconds, in.audioSeconds + Padded);
            if (row.video) {
                EXPECT_GT(converted.videoSeconds, in.videoSeconds - Lost) << "the last picture is kept";
                EXPECT_LT(converted.videoSeconds, in.videoSeconds + Padded);
                EXPECT_NEAR(converted.frameRate, 30, 0.01) << "every frame of the source's motion";
            } else {
                EXPECT_EQ(converted.videoCodec, "");
            }
        }
    }
}

// A cut keeps its begin and end to the millisecond; a begin alone runs to
// the file's end.
TEST_F(ProgramRunTest, ACutKeepsItsEndsToTheMillisecond)
{
    const QString phone = copyClip(Clip::PhoneH264AacMp4, "in/phone.mp4", 5.96);
    const struct {
        const char* cut;
        double seconds;
    } rows[] = {
        {"1.250-3.750", 2.5},
        {"0:04.5-", 5.96 - 4.5},
        {"0.100-0.900", 0.8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cut);
        // Each cut converts into its own folder, named after the cut text.
        const QString out = session.path(QStringLiteral("cut %1/").arg(row.cut));
        Program program(session);
        program.run({"--convert", "--profile", "37", "--cut", row.cut, "--output", out, phone});
        ASSERT_EQ(program.status(), 0) << program.err().toStdString();
        const Probed converted = ffprobe(out + "phone.mp4");
        EXPECT_NEAR(converted.audioSeconds, row.seconds, 0.03);
        // Video is allowed more slack than audio, since its length moves in whole frames.
        EXPECT_NEAR(converted.videoSeconds, row.seconds, 0.07);
    }
}

TEST_F(ProgramRunTest, CtrlCStopsTheJobRemovesItsPartialOutputAndLeavesNoEncoder)
{
    // A 40 s clip keeps the conversion busy long enough to be interrupted part way.
    const QString clip = testClip(Clip::H264AacMp4, 40);
    const QString output = session.path("out/" + QFileInfo(clip).completeBaseName() + ".mp4");

    Program program(session);
    program.start({"--convert", "--json", "--profile", "93", "--output", "out", clip});
    // A non-empty partial file shows that the encoder is writing when the signal is sent.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(partialOutputPath(output)).size() > 0; }, 60000))
        << program.err().toStdString();
    program.signal(SIGINT);
    ASSERT_TRUE(program.waitForEnd(15000));
    EXPECT_EQ(program.status(), 130);

    // No encoder may still be writing the output, checked for up to two seconds after the program
    // ends.
    EXPECT_TRUE(waitUntil([&] { return encodersWriting(output).isEmpty(); }, 2000)) << "no encoder goes on";
    EXPECT_EQ(filesIn(session.path("out")), QStringList()) << "neither the partial nor the final file";
    const QStringList objects = resultLines(program.out());
    ASSERT_EQ(objects.size(), 1);
    const QJsonObject result = QJsonDocument::fromJson(objects[0].toUtf8()).object();
    EXPECT_EQ(result["source"].toString(), clip);
    EXPECT_EQ(result["status"].toString(), "Stop");
    EXPECT_EQ(result["reason"].toString(), "interrupted; its partial output is removed");
}

TEST_F(ProgramRunTest, SeveralJobsConvertSideBySide)
{
    copyClip(Clip::Mpeg4Mp3Avi, "in/first.avi");
    copyClip(Clip::H264AacMp4, "in/second.mp4");

    Program program(session);
    program.run({"--convert", "--json", "--jobs", "2", "--size", "320x240", "--output", "out", "in"});
    EXPECT_EQ(program.status(), 0) << program.err().toStdString();
    EXPECT_EQ(program.err(), "");
    QStringList outputs;
    for (const QString& line : resultLines(program.out())) {
        const QJsonObject result = QJsonDocument::fromJson(line.toUtf8()).object();
        EXPECT_EQ(result["status"].toString(), "Finish") << line.toStdString();
        outputs.append(QFileInfo(result["output"].toString()).fileName());
    }
    outputs.sort();
    EXPECT_EQ(outputs, QStringList({"first.asf", "second.asf"}));
    // The folder holds exactly the two outputs, so no partial file remains.
    EXPECT_EQ(filesIn(session.path("out")), outputs) << "no partial file is left";
    for (const QString& output : outputs) {
        const Probed probed = ffprobe(session.path("out/" + output));
        // The codec the default .asf profile gives.
        EXPECT_EQ(probed.videoCodec, "msmpeg4v3") << output.toStdString();
        EXPECT_EQ(probed.width, 320);
        EXPECT_NEAR(probed.seconds, 3.0, 0.3);
    }
}

// With an encoder that converts slowly, the jobs are surely running side by
// side when the terminal is looked at and Ctrl+C comes.
TEST_F(ProgramRunTest, CtrlCStopsEveryJobAndRemovesEveryPartialOutput)
{
    const QString folder = slowEncoderProgram(session);
    // A copy, not the link to the built one, so that it takes this folder for its own.
    ASSERT_TRUE(QFile::remove(folder + "VideoConverter"));
    ASSERT_TRUE(QFile::copy(BuiltProgram, folder + "VideoConverter"));
    QFile::setPermissions(folder + "VideoConverter", QFile::ReadOwner | QFile::ExeOwner);
    // These inputs are text, not media.
    for (const char* name : {"in/a.avi", "in/b.avi", "in/c.avi"})
        session.writeFile(name, "described by the stand-in");
    const QString out = session.path("out/");

    Program program(session, folder + "VideoConverter");
    program.giveTerminal(80);
    program.start({"--convert", "--json", "--jobs", "2", "--output", "out", "in"});
    // One progress line covers files 1 to 2 of 3 together.
    ASSERT_TRUE(waitUntil([&] { return program.err().contains("\r[1-2/3] 2 files  02.22%"); }, 60000))
        << "one line for the whole batch: " << program.err().toStdString();
    // Two hidden partial outputs at once show that both jobs are running.
    EXPECT_EQ(filesIn(out), QStringList({".a.vcpart.asf", ".b.vcpart.asf"})) << "two at once";
    program.signal(SIGINT);
    ASSERT_TRUE(program.waitForEnd(15000));
    EXPECT_EQ(program.status(), 130);

    EXPECT_EQ(filesIn(out), QStringList()) << "neither partial nor final files";
    QStringList stopped;
    for (const QString& line : resultLines(program.out())) {
        const QJsonObject result = QJsonDocument::fromJson(line.toUtf8()).object();
        EXPECT_EQ(result["status"].toString(), "Stop");
        EXPECT_EQ(result["reason"].toString(), "interrupted; its partial output is removed");
        stopped.append(QFileInfo(result["source"].toString()).fileName());
    }
    // c.avi never started, so only a and b report Stop, and c gives no result at all.
    EXPECT_EQ(stopped, QStringList({"a.avi", "b.avi"}));
}

// --jobs goes as far as the machine goes: one encoder per core, and never
// fewer than the window's largest choice. More is taken as the most, with a
// notice, so that one script serves machines of every size.
TEST_F(ProgramRunTest, JobsStopAtWhatTheMachineRunsSideBySide)
{
    // The cap the program should apply: one job per core, but never below 4.
    const int most = std::max(4, QThread::idealThreadCount());
    const QString folder = slowEncoderProgram(session);
    ASSERT_TRUE(QFile::remove(folder + "VideoConverter"));
    ASSERT_TRUE(QFile::copy(BuiltProgram, folder + "VideoConverter"));
    QFile::setPermissions(folder + "VideoConverter", QFile::ReadOwner | QFile::ExeOwner);
    // One file more than the cap, so one file always waits. Names are zero-padded to three digits.
    for (int i = 0; i <= most; ++i)
        session.writeFile(QStringLiteral("in/%1.avi").arg(i, 3, 10, QChar('0')), "described by the stand-in");
    const QString out = session.path("out/");
    const QString notice = QStringLiteral("VideoConverter: --jobs asks for more files at once than this machine "
                                          "runs side by side; converting %1 at once")
                               .arg(most);
    const struct {
        QString jobs;
        bool capped;
    } rows[] = {{QString::number(most), false}, {QString::number(most + 1), true}, {"99999999999", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.jobs.toStdString());
        Program program(session, folder + "VideoConverter");
        program.giveTerminal(120);
        program.start({"--convert", "--jobs", row.jobs, "--output", "out", "in"});
        // With a cap of 8, for example, this reads "[1-8/9] 8 files".
        const QString running = QStringLiteral("[1-%1/%2] %1 files").arg(most).arg(most + 1);
        ASSERT_TRUE(waitUntil([&] { return program.err().contains(running); }, 60000)) << program.err().toStdString();
        // The condition never holds, so this call only pauses for half a second, giving a job
        // beyond the cap time to create its partial file before the count below.
        waitUntil([] { return false; }, 500);
        // Counts the partial files in the output folder.
        EXPECT_EQ(filesIn(out).size(), most) << "one partial file for each file converting";
        EXPECT_EQ(program.err().contains(notice), row.capped) << program.err().toStdString();
        program.signal(SIGINT);
        ASSERT_TRUE(program.waitForEnd(15000));
        EXPECT_EQ(program.status(), 130);
    }

    Program help(session, folder + "VideoConverter");
    help.run({"--help"});
    EXPECT_TRUE(help.out().simplified().contains(
        QStringLiteral("at most %1 on this machine: one per core, or 4 with fewer cores").arg(most)))
        << help.out().toStdString();
}

// Four lines lost from "profiles.pop" (the block of slot 4): the AVC profile
// after it still converts with its own block, not with the RealMedia block
// that stood at its place, and the profile whose block is gone fails with a
// reason that names the file, the profile and what is missing.
TEST_F(ProgramRunTest, AShiftedProfileFileGivesEachProfileItsOwnBlock)
{
    QList<QByteArray> profiles = contents(VC_PROGRAM_DIR "profiles.pop").split('\n');
    ASSERT_EQ(profiles.value(12), "4 MP4-MPEG-4 Video(*.mp4)");
    // Removing its four lines moves every later block up by four.
    profiles.remove(12, 4);
    const QString folder =
        programFolderWith(session, {{"profiles.pop", profiles.join('\n')}, {"VideoConverter", contents(BuiltProgram)}});
    QFile::setPermissions(folder + "VideoConverter", QFile::ReadOwner | QFile::ExeOwner);
    const QString clip = copyClip(Clip::SmallH264AacMp4, "in/clip.mp4");

    Program avc(session, folder + "VideoConverter");
    // Slot 5 still converts with H.264 and stereo, so it is read from its own block, found by its
    // heading rather than by its position.
    avc.run({"--convert", "--profile", "5", "--output", "out", clip});
    EXPECT_EQ(avc.status(), 0) << avc.err().toStdString();
    const Probed probed = ffprobe(session.path("out/clip.mp4"));
    EXPECT_EQ(probed.videoCodec, "h264");
    EXPECT_EQ(probed.channels, 2);

    Program gone(session, folder + "VideoConverter");
    gone.run({"--convert", "--profile", "4", "--output", "out", clip});
    EXPECT_EQ(gone.status(), 1);
    // The whole of standard error is this one line, with no summary or log line.
    EXPECT_EQ(gone.err(), "VideoConverter: The profile file " + folder + "profiles.pop has no block for profile 4 "
                          "(MP4-MPEG-4 Video(*.mp4)): no line reads \"4 MP4-MPEG-4 Video(*.mp4)\".\n");
    // Only the earlier run's output is present.
    EXPECT_EQ(filesIn(session.path("out")), QStringList({"clip.mp4"})) << "nothing more is written";
}

} // namespace

// A script run again converts nothing it converted before with
// --skip-existing, and replaces its outputs under their own names with
// --overwrite; an output left under its partial name was never finished.
TEST_F(ProgramRunTest, ARunAgainSkipsWhatExistsOrReplacesItUnderItsOwnName)
{
    copyClip(Clip::Mpeg4Mp3Avi, "in/a.avi", 1.5);
    copyClip(Clip::PhoneH264AacMp4, "in/b c.mp4", 2.2);
    const QString a = session.path("out/a.asf");
    const QString b = session.path("out/b c.asf");
    const QStringList convert{"--convert", "--size", "320x240", "--output", "out", "in"};

    Program first(session);
    // Nothing exists yet, so --skip-existing still converts both files.
    first.run(convert + QStringList{"--json", "--skip-existing"});
    EXPECT_EQ(first.status(), 0) << first.err().toStdString();
    EXPECT_EQ(filesIn(session.path("out")), QStringList({"a.asf", "b c.asf"}));
    const QDateTime aWritten = QFileInfo(a).lastModified();
    const QDateTime bWritten = QFileInfo(b).lastModified();

    Program again(session);
    again.run(convert + QStringList{"--skip-existing"});
    EXPECT_EQ(again.status(), 0) << "skipped files are no failure";
    EXPECT_EQ(again.err(), "");
    // Without --json, each skipped file gets a plain line on standard output; skipping is no
    // failure, so the status stays 0.
    EXPECT_EQ(lines(again.out()),
              QStringList({"skipped  " + session.path("in/a.avi") + ": its output exists already",
                           "skipped  " + session.path("in/b c.mp4") + ": its output exists already"}));
    EXPECT_EQ(filesIn(session.path("out")), QStringList({"a.asf", "b c.asf"}));
    EXPECT_EQ(QFileInfo(a).lastModified(), aWritten);
    EXPECT_EQ(QFileInfo(b).lastModified(), bWritten);

    // A conversion ended by SIGKILL leaves its partial file and no output:
    // that file is not skipped, and the run says what stands in its way.
    ASSERT_TRUE(QFile::remove(b));
    // An empty partial file where b's partial output would go. The run refuses b, and the status
    // is 1.
    session.writeFile("out/.b c.vcpart.asf", "");
    Program blocked(session);
    blocked.run(convert + QStringList{"--json", "--skip-existing"});
    EXPECT_EQ(blocked.status(), 1);
    QHash<QString, QJsonObject> results;
    for (const QString& line : resultLines(blocked.out()))
        results.insert(QFileInfo(jsonObject(line)["source"].toString()).fileName(), jsonObject(line));
    EXPECT_EQ(results["a.avi"]["status"].toString(), "skipped");
    EXPECT_EQ(results["a.avi"]["output"].toString(), a);
    EXPECT_EQ(results["a.avi"]["size"].toInteger(), QFileInfo(a).size());
    EXPECT_EQ(results["b c.mp4"]["status"].toString(), "Failed");
    EXPECT_TRUE(results["b c.mp4"]["reason"].toString().contains("/out/.b c.vcpart.asf' exists"))
        << blocked.out().toStdString();
    EXPECT_EQ(filesIn(session.path("out")), QStringList({".b c.vcpart.asf", "a.asf"}));

    ASSERT_TRUE(QFile::remove(session.path("out/.b c.vcpart.asf")));
    // Junk under a's output name, which --overwrite must replace in place rather than sidestep
    // with _1.
    session.writeFile("out/a.asf", "an old output");
    Program replacing(session);
    replacing.run(convert + QStringList{"--overwrite"});
    EXPECT_EQ(replacing.status(), 0) << replacing.err().toStdString();
    EXPECT_EQ(filesIn(session.path("out")), QStringList({"a.asf", "b c.asf"})) << "no _1, no partial file";
    EXPECT_NEAR(ffprobe(a).seconds, 1.5, 0.3) << "the old output is replaced";
    EXPECT_NEAR(ffprobe(b).seconds, 2.2, 0.3);
}

// Tools that show progress read one object per update, and each result
// tells the source, the profile and the planned and real sizes.
TEST_F(ProgramRunTest, JsonTellsTheProgressAndEachFilesFigures)
{
    const QString clip = copyClip(Clip::H264AacMp4, "in/clip.mp4", 3.4);
    const QString name = QString::fromUtf8("iPhone(480×320)MPEG-4 AVC Codec(*.mp4)");
    QHash<QString, QJsonObject> plannedBy;
    // "0-" converts the whole clip. Each cut also names its own output folder.
    for (const char* cut : {"0-", "0-1.7"}) {
        Program program(session);
        program.run({"--convert", "--json", "--profile", "37", "--cut", cut, "--output", cut, clip});
        EXPECT_EQ(program.status(), 0) << program.err().toStdString();
        const QString out = program.out();
        const QStringList all = lines(out);
        const QStringList progress = linesOfType(out, "progress");
        // Every line is JSON: progress objects, then the one result.
        EXPECT_EQ(progress.size() + 1, all.size()) << "every line is progress or the result";
        ASSERT_EQ(resultLines(out).size(), 1) << out.toStdString();
        ASSERT_FALSE(progress.isEmpty());
        for (const QString& line : progress) {
            const QJsonObject update = jsonObject(line);
            EXPECT_EQ(update["sources"].toArray(), QJsonArray({clip}));
            EXPECT_EQ(update["scope"].toString(), "file");
            EXPECT_GT(update["percent"].toDouble(), 0.0);
            EXPECT_LE(update["percent"].toDouble(), 100.0);
        }
        const QJsonObject result = jsonObject(all.last());
        EXPECT_EQ(result["type"].toString(), "result") << "the result comes last";
        EXPECT_NEAR(result["source_seconds"].toDouble(), ffprobe(clip).seconds, 0.05);
        EXPECT_EQ(result["source_size"].toInteger(), QFileInfo(clip).size());
        EXPECT_EQ(result["profile"].toObject(), (QJsonObject{{"slot", 37}, {"name", name}}));
        EXPECT_EQ(result["size"].toInteger(), QFileInfo(result["output"].toString()).size());
        EXPECT_GT(result["planned_size"].toInteger(), 0);
        plannedBy.insert(cut, result);
    }
    // The plan is the planned bitrate over the length converted.
    EXPECT_NEAR(double(plannedBy["0-1.7"]["planned_size"].toInteger()) / plannedBy["0-"]["planned_size"].toInteger(),
                1.7 / 3.4, 0.01);
}

TEST_F(ProgramRunTest, TheProfilesAsJsonGiveTheItemsTheOptionsTakeAndWhatEachRunTakes)
{
    const QByteArray saved = saveIphoneSettings();
    Program list(session);
    list.run({"--list-profiles", "--json"});
    EXPECT_EQ(list.status(), 0) << list.err().toStdString();
    QHash<int, QJsonObject> profiles;
    for (const QString& line : lines(list.out()))
        profiles.insert(jsonObject(line)["slot"].toInt(), jsonObject(line));
    ASSERT_EQ(profiles.size(), 120);

    const QJsonObject iphone = profiles[37];
    EXPECT_EQ(iphone["category"].toString(), "iPhone");
    EXPECT_EQ(iphone["name"].toString(), QString::fromUtf8("iPhone(480×320)MPEG-4 AVC Codec(*.mp4)"));
    EXPECT_EQ(iphone["extension"].toString(), ".mp4");
    // The window's saved settings: the second size, the third qualities, mono.
    const struct {
        const char* list;
        int saved;
    } rows[] = {{"size", 1}, {"video_quality", 2}, {"audio_quality", 2}, {"channels", 0}};
    for (const auto& row : rows) {
        const QJsonObject list = iphone[row.list].toObject();
        EXPECT_TRUE(list["choice"].toBool()) << row.list;
        EXPECT_EQ(list["default"].toString(), list["items"].toArray()[row.saved].toString()) << row.list;
    }
    // The channel items make Channel=0 read as Mono.
    EXPECT_EQ(iphone["channels"].toObject()["items"].toArray(), QJsonArray({"Mono", "Stereo"}));

    // An audio profile gives no choice of frame size.
    const auto audio = std::find_if(profiles.begin(), profiles.end(),
                                    [](const QJsonObject& profile) { return profile["extension"] == ".mp3"; });
    ASSERT_NE(audio, profiles.end());
    EXPECT_FALSE((*audio)["size"].toObject()["choice"].toBool());
    // Listing the profiles reads the saved settings but writes nothing back.
    expectSettingsUntouched(saved);
}

// The command line keeps the window's batch log, or adds it to the file
// named; a file that cannot be written is refused before anything converts.
TEST_F(ProgramRunTest, EachRunKeepsTheBatchLog)
{
    const QString clip = copyClip(Clip::Mpeg4Mp3Avi, "in/clip.avi", 1.2);
    const QString missing = session.path("in/missing.avi");
    Program own(session);
    // One file converts and one is missing, so the run fails, and its log goes to the batch log
    // folder.
    own.run({"--convert", "--size", "320x240", "--output", "out", clip, missing});
    EXPECT_EQ(own.status(), 1);
    const QString folder = session.dataFolder() + "Video Converter/batch logs/";
    const QStringList logs = filesIn(folder);
    ASSERT_EQ(logs.size(), 1);
    // The log's file name starts with "batch ", the same six characters that logLineStart ends
    // with, so this line names the whole log path.
    EXPECT_TRUE(own.err().endsWith(logLineStart() + logs[0].mid(6) + "\n"))
        << own.err().toStdString();
    const QString text = QString::fromUtf8(contents(folder + logs[0]));
    EXPECT_TRUE(text.contains("Files: 2, converted: 1, failed: 1\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Finish  " + clip + "\n      to " + session.path("out/clip.asf") + "\n"));
    EXPECT_TRUE(text.contains("Failed  " + missing + "\n      Reason: no such file or folder\n"));

    for (int run = 0; run < 2; ++run) {
        Program shared(session);
        // --skip-existing leaves the output already there, so both runs skip the clip and log it
        // as skipped.
        shared.run({"--convert", "--skip-existing", "--size", "320x240", "--log", "logs.txt", "--output", "out", clip});
        EXPECT_EQ(shared.status(), 0) << shared.err().toStdString();
    }
    const QString sharedText = QString::fromUtf8(contents(session.path("logs.txt")));
    // Both runs add to the one file rather than replacing it.
    EXPECT_EQ(sharedText.count("Batch ended "), 2) << sharedText.toStdString();
    EXPECT_EQ(sharedText.count("skipped  " + clip + "\n      Reason: its output exists already\n"), 2);
    // With --log given, no log is written to the batch log folder.
    EXPECT_EQ(filesIn(folder), logs) << "no log of its own besides";

    Program refused(session);
    refused.run({"--convert", "--log", "no/such/folder/log.txt", "--output", "out", clip});
    // Status 2: the unwritable log is bad usage and is refused before any conversion.
    EXPECT_EQ(refused.status(), 2);
    EXPECT_TRUE(refused.err().startsWith("VideoConverter: --log: " + session.path("no/such/folder/log.txt")
                                         + " cannot be written"))
        << refused.err().toStdString();
}

// --overwrite replaces what earlier runs left, never another output of the
// same run: two sources of one name keep both their outputs.
TEST_F(ProgramRunTest, SourcesOfOneNameNeverReplaceEachOthersOutput)
{
    copyClip(Clip::Mpeg4Mp3Avi, "in/clip.avi", 1.2);
    copyClip(Clip::H264AacMp4, "in/clip.mp4", 2.4);
    for (const char* existing : {"--overwrite", "--skip-existing"}) {
        SCOPED_TRACE(existing);
        // Each mode starts from an empty output folder.
        QDir(session.path("out")).removeRecursively();
        Program program(session);
        program.run({"--convert", existing, "--size", "320x240", "--output", "out", "in"});
        EXPECT_EQ(program.status(), 0) << program.err().toStdString();
        // Both sources map to clip.asf, and within one run the second takes clip_1.asf in either
        // mode.
        EXPECT_EQ(filesIn(session.path("out")), QStringList({"clip.asf", "clip_1.asf"}));
        QList<double> lengths{ffprobe(session.path("out/clip.asf")).seconds,
                              ffprobe(session.path("out/clip_1.asf")).seconds};
        // Sorted by length, so the check holds whichever source got the _1 name.
        std::sort(lengths.begin(), lengths.end());
        EXPECT_NEAR(lengths[0], 1.2, 0.3);
        EXPECT_NEAR(lengths[1], 2.4, 0.3);
    }
}
