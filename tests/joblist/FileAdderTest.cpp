/*
 * Tests FileAdder, which turns entries (a source path and a shown name) from fileEntries or
 * folderEntries into rows of a FileListModel. It probes each readable file by running register.dat
 * through a ProbeRunner. The Adding fixture builds a runner and an adder on each start() and
 * records the adder's signals: refused for each file left out, cannotAdd when the encoder cannot
 * run, added for each listed file, and finished at the end of an add. Tests compare these records
 * with the model's rows and with encoderRuns, the paths given to the encoder. Free tests cover
 * name ordering, summary texts and refusal reports.
 */
#include "joblist/AddingSummary.h"
#include "joblist/FileAdder.h"
#include "joblist/NameOrder.h"

#include "StandInProbe.h"
#include "probe/ProbeRunner.h"
#include "support/Processes.h"
#include "support/QtPrinters.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Files added to a list, by the real register.dat or by the stand-in.
struct Adding : ::testing::Test {
    TestSession session;
    QString programDir;
    FileListModel files;
    // Both are replaced on every start(), so one test may start twice. adder is declared after
    // probe, so at teardown it is destroyed before the runner it was given.
    std::unique_ptr<ProbeRunner> probe;
    std::unique_ptr<FileAdder> adder;
    // Not cleared between adds; tests clear it themselves when they need a fresh count.
    QStringList reports; // the names of the files left out, in order
    QList<AddRefusal> refusals; // why each was left out
    QStringList problems; // what the adder said it cannot add, and why
    QStringList leftOut;  // the names it then left out
    // Keyed by the row id the added signal carries, so lookups still work after rows move.
    QHash<RowId, QString> added; // the name each added file was shown with
    // Counts finished signals; most tests expect exactly one for each add.
    int finishes = 0;

    // The connections have no context object, so they last as long as the adder they were made on.
    void start(const QString& program)
    {
        programDir = program;
        // The runner gets the register.dat path and the program folder it belongs to.
        probe = std::make_unique<ProbeRunner>(programDir + "register.dat", programDir);
        adder = std::make_unique<FileAdder>(files, *probe);
        QObject::connect(adder.get(), &FileAdder::refused, [this](const QString& name, const AddRefusal& refusal) {
            reports.append(name);
            refusals.append(refusal);
        });
        QObject::connect(adder.get(), &FileAdder::cannotAdd, [this](const QString& why, const QStringList& names) {
            problems.append(why);
            leftOut += names;
        });
        QObject::connect(adder.get(), &FileAdder::added,
                         [this](RowId file, const QString& name) { added.insert(file, name); });
        QObject::connect(adder.get(), &FileAdder::finished, [this] { ++finishes; });
    }
    void startWithRealEncoder() { start(testProgram().programDir); }
    void startWithStandInEncoder() { start(programWithStandInEncoder(session)); }

    void add(const QList<FileAdder::Entry>& entries)
    {
        // add returns false while another add is running (see the stop test). The wait then allows
        // up to 120000 ms for the add to end.
        EXPECT_TRUE(adder->add(entries));
        EXPECT_TRUE(waitUntil([this] { return !adder->isAdding(); }, 120000));
    }
    void addFiles(const QStringList& paths) { add(FileAdder::fileEntries(paths)); }

    // A folder below the session's home, made when missing, with a trailing "/".
    QString folder(const QString& name) const
    {
        // The trailing '/' lets callers append a file name directly, as in in + "a.avi".
        const QString path = session.path(name) + '/';
        QDir().mkpath(path);
        return path;
    }
    QString copyClip(Clip kind, const QString& path) const
    {
        EXPECT_TRUE(QFile::copy(testClip(kind), path)) << path.toStdString();
        return path;
    }
    QString writeFile(const QString& path, const QByteArray& content) const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
        return path;
    }
    // Files in a folder, each described to the stand-in encoder; returns
    // their paths.
    QStringList describedFiles(const QString& folderName, const QStringList& names)
    {
        const QString in = folder(folderName);
        QStringList paths;
        // Each file holds a description for the encoder with a ten-second duration, so it always
        // probes successfully.
        for (const QString& name : names)
            paths.append(writeFile(in + name, description("00:00:10")));
        return paths;
    }

    QStringList reasons() const
    {
        QStringList texts;
        for (const AddRefusal& refusal : refusals)
            texts.append(refusal.reason);
        return texts;
    }
    QStringList captions() const
    {
        QStringList texts;
        // Rows are read in the model's order, so captions() also checks where each file landed.
        for (int row = 0; row < files.count(); ++row)
            texts.append(files.file(files.idAt(row))->caption);
        return texts;
    }
    const SourceFacts& facts(int row) const { return files.file(files.idAt(row))->facts; }
    bool noEncoderLeft() const
    {
        // Polls for up to 5000 ms until no process mentions this program's register.dat, so a
        // killed probe shows up as gone.
        return waitUntil([this] { return processesMentioning(programDir + "register.dat").isEmpty(); }, 5000);
    }
};

TEST_F(Adding, RealClipsBecomeCheckedFilesWithTheirFacts)
{
    // This test runs the real encoder on real clips, so the facts are whatever the encoder reads
    // from them.
    startWithRealEncoder();
    const QString in = folder("in");
    const QString avi = copyClip(Clip::Mpeg4Mp3Avi, in + "clip.avi");
    const QString mp4 = copyClip(Clip::H264AacMp4, in + "my clip.v2.mp4");
    const QString quoted = copyClip(Clip::Mpeg4Mp3Avi, in + "say \"hi\".avi");
    const QString wav = copyClip(Clip::Wav, in + "Grüße.wav");
    const QString dash = copyClip(Clip::Mpeg4Mp3Avi, in + "-dash.avi");
    const QString notes = writeFile(in + "notes.avi", "not a film\n");
    const QString empty = writeFile(in + "empty.avi", "");

    // Unreadable files sit between readable ones, so the test also checks that refusals leave the
    // remaining order as given.
    addFiles({avi, notes, mp4, quoted, empty, wav, dash});

    // A caption is the file name without its last suffix, so "my clip.v2.mp4" becomes "my
    // clip.v2". Quotes, non-ASCII letters and a leading '-' all pass through unchanged.
    EXPECT_EQ(captions(), QStringList({"clip", "my clip.v2", "say \"hi\"", "Grüße", "-dash"}));
    EXPECT_EQ(reports, QStringList({"notes.avi", "empty.avi"}));
    // The text file and the empty file are refused for the same reason.
    EXPECT_EQ(reasons(), QStringList(2, "not a media file that the encoder can read"));
    EXPECT_EQ(refusalReport(reports[0], refusals[0]), "notes.avi is not support!");
    // Two refusals still end in a single finished signal.
    EXPECT_EQ(finishes, 1);
    const QStringList sources{avi, mp4, quoted, wav, dash};
    const QStringList frameSizes{"640x480", "640x480", "640x480", "320x240", "640x480"};
    for (int row = 0; row < files.count(); ++row) {
        SCOPED_TRACE(row);
        const ListedFile& file = *files.file(files.idAt(row));
        EXPECT_EQ(file.facts.SourcePath, sources[row]);
        EXPECT_EQ(file.facts.FrameSize, frameSizes[row]);
        // Each test clip lasts three seconds. DurationMs may differ by up to 60 ms, and the cut
        // range starts out as the whole file.
        EXPECT_EQ(file.facts.Duration, "00:00:03");
        EXPECT_TRUE(file.checked);
        EXPECT_EQ(file.status, "Status");
        EXPECT_NEAR(double(file.times.DurationMs), 3000, 60) << "to the hundredth the encoder shows";
        EXPECT_EQ(file.times.CutBeginMs, 0);
        EXPECT_EQ(file.times.CutEndMs, file.times.DurationMs);
    }

    // Refused files get no row, so row 0 is clip.avi and row 3 is the wav.
    const SourceFacts& aviFacts = facts(0);
    EXPECT_EQ(aviFacts.VideoCodec, "mpeg4");
    EXPECT_EQ(aviFacts.FrameRate, " 25.00 tb(r)");
    EXPECT_EQ(aviFacts.AudioCodec, "mp3");
    EXPECT_GT(aviFacts.VideoBitrate.toInt(), 300);
    EXPECT_GT(aviFacts.AudioBitrate.toInt(), 100);
    const SourceFacts& wavFacts = facts(3);
    // The wav has no video, so its video bit rate is "0" and its codec is empty. Its 1411 kbit/s
    // is 44100 Hz × 16 bits × 2 channels = 1411.2, cut to a whole number.
    EXPECT_EQ(wavFacts.VideoBitrate, "0");
    EXPECT_EQ(wavFacts.AudioBitrate, "1411");
    EXPECT_EQ(wavFacts.VideoCodec, "");
    EXPECT_EQ(wavFacts.AudioCodec, "pcm_s16le");
    EXPECT_EQ(wavFacts.SampleRate, " 44100 Hz");
    EXPECT_EQ(wavFacts.Channels, " stereo");
}

// MPEG-1 and MPEG-2 video streams report a placeholder of 104857 kb/s: the
// file's rates must come from its overall rate instead.
TEST_F(Adding, TheStreamRatesOfAnMpeg1FileAddUpToTheFile)
{
    startWithRealEncoder();
    const QString mpeg = session.path("disc.mpg");
    // The clip is four seconds long, mpeg1video at 400k with mp2 audio at 128k, in an MPEG
    // container.
    ASSERT_TRUE(makeClip(mpeg, 4, true, true, {"-c:v", "mpeg1video", "-b:v", "400k", "-c:a", "mp2", "-b:a", "128k",
                                               "-f", "mpeg"}, "320x240"));
    addFiles({mpeg});
    ASSERT_EQ(files.count(), 1);
    // The file size in kbit divided by four seconds gives the overall rate: 270000 bytes × 8 /
    // 1000 / 4 = 540 kbit/s.
    const double fileRate = QFileInfo(mpeg).size() * 8.0 / 1000 / 4;
    const int video = facts(0).VideoBitrate.toInt();
    EXPECT_EQ(facts(0).AudioBitrate, "128");
    EXPECT_GT(video, 0);
    // Video plus the 128 kbit/s of audio must come within 20 % of the overall rate.
    EXPECT_NEAR(video + 128, fileRate, fileRate * 0.2) << "video " << video << " kbit/s";
}

// Without its encoder no file can be added: that is said once, with what to
// do, and not as one report a file. (Describing a file needs no other
// program: the encoder reads it itself.)
TEST_F(Adding, AnEncoderThatCannotRunIsReportedOnceForTheWholeAdd)
{
    struct Case {
        const char* what;
        QHash<QString, QByteArray> programFiles;
        QString says;
    };
    // Both broken program folders must produce one message containing "cannot be run".
    const Case cases[] = {
        {"register.dat is missing", {{"register.dat", QByteArray()}}, "cannot be run"},
        {"register.dat cannot be executed", {{"register.dat", "#!/bin/sh\n"}}, "cannot be run"},
    };
    // c.avi is never created, yet it must still be among those left out, not refused on its own.
    const QStringList paths{copyClip(Clip::Mpeg4Mp3Avi, session.path("a.avi")),
                            copyClip(Clip::Mpeg4Mp3Avi, session.path("b.avi")), session.path("c.avi")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(programFolderWith(session, c.programFiles));
        // The fixture lives on across the loop, so these records are reset for each case. reports
        // is not reset, because it must stay empty throughout.
        problems.clear();
        leftOut.clear();
        finishes = 0;
        addFiles(paths);
        ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
        EXPECT_TRUE(problems[0].contains(c.says)) << problems[0].toStdString();
        // The whole add is named once in leftOut, while refused stays silent.
        EXPECT_EQ(leftOut, QStringList({"a.avi", "b.avi", "c.avi"})) << "each file is named, for who reports by file";
        EXPECT_TRUE(reports.isEmpty()) << reports.join(", ").toStdString();
        EXPECT_EQ(files.count(), 0);
        EXPECT_EQ(finishes, 1);
    }
}

// Text cannot hold such a name: the file is reached through a link that
// keeps its name as far as text can show it, and converts like any other.
TEST_F(Adding, AFileWhoseNameIsNotUtf8IsAddedThroughALink)
{
    startWithStandInEncoder();
    const QString in = folder("in");
    // The bytes 0xff and 0xfe make these names invalid UTF-8, so a QString cannot carry them.
    const QList<QByteArray> badNames{QFile::encodeName(in) + "bad\xff.avi", QFile::encodeName(in) + "bad\xfe.avi"};
    const QStringList durations{"00:00:10", "00:00:20"};
    for (int i = 0; i < 2; ++i) {
        QFile bad;
        // The file is created from the raw byte name with ::open. AutoCloseHandle makes the QFile
        // close that descriptor when it goes out of scope.
        ASSERT_TRUE(bad.open(::open(badNames[i].constData(), O_WRONLY | O_CREAT, 0644), QIODevice::WriteOnly,
                             QFileDevice::AutoCloseHandle));
        bad.write(description(durations[i]));
    }
    // Qt cannot name the files to remove them with the session's folder.
    struct Removal {
        // The files are unlinked by their byte names when the test leaves this scope, including
        // through an early return from a failed ASSERT.
        QList<QByteArray> names;
        ~Removal()
        {
            for (const QByteArray& name : names)
                ::unlink(name.constData());
        }
    } removal{badNames};
    writeFile(in + "good.avi", description("00:00:30"));
    // Both bytes decode to U+FFFD, so the two files share one shown name.
    const QString shown = QString("bad") + QChar::ReplacementCharacter + ".avi";

    add(FileAdder::folderEntries(in).entries);
    EXPECT_TRUE(reports.isEmpty()) << reports.join(", ").toStdString();
    const QString caption = QString("bad") + QChar::ReplacementCharacter;
    EXPECT_EQ(captions(), QStringList({caption, caption, "good"}));
    ASSERT_EQ(files.count(), 3);
    // The two rows share a caption, so their durations are compared as a set. That the set holds
    // both durations proves each link reaches a different file.
    EXPECT_EQ(QSet<QString>({facts(0).Duration, facts(1).Duration}), QSet<QString>(durations.begin(), durations.end()))
        << "each link leads to its own file";
    for (int row = 0; row < 2; ++row) {
        const QString source = facts(row).SourcePath;
        EXPECT_EQ(QFileInfo(source).fileName(), shown);
        // The source path is a link placed outside in and named with the shown name.
        EXPECT_TRUE(QFileInfo(source).isSymLink()) << source.toStdString();
        EXPECT_FALSE(source.startsWith(in)) << "the user's folder is left as it was";
        EXPECT_EQ(added.value(files.idAt(row)), shown);
    }
    // Two links and good.avi make three probes.
    EXPECT_EQ(encoderRuns(programDir).size(), 3);

    // Such a name given as text leads nowhere.
    reports.clear();
    // The shown name, typed as text, names no file on disk, so it is refused as NameNotCarried.
    addFiles({in + shown});
    EXPECT_EQ(reports, QStringList({shown}));
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_EQ(refusals[0].kind, AddRefusal::Kind::NameNotCarried);
    EXPECT_EQ(refusalReport(reports[0], refusals[0]),
              shown + ": its name is not valid UTF-8 and no other name could be made for it; rename the file to add it");
    // Nor is there a link where links cannot be made.
    qputenv("TMPDIR", session.writeFile("not a folder", "").toUtf8());
    // TMPDIR now points at a plain file, so no link can be made. A new start() builds a new adder,
    // while the model keeps its rows.
    startWithStandInEncoder();
    reports.clear();
    add(FileAdder::folderEntries(in).entries);
    qunsetenv("TMPDIR");
    EXPECT_EQ(reports, QStringList({shown, shown}));
    // Both bad files are refused before any probe, and good.avi counts as already listed.
    EXPECT_EQ(captions(), QStringList({caption, caption, "good"})) << "good.avi is listed already";
    EXPECT_EQ(adder->summary().alreadyListed, 1);
    EXPECT_EQ(encoderRuns(programDir).size(), 3) << "nothing was probed";
}

// Root reads a file whatever its modes say; a user may not. The test gives up
// that right while it adds, on this thread, where the adder works.
class WithoutReadingEverything {
public:
    // Reads the thread's capabilities, then clears CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH from
    // the effective set. Both numbers are below 32, so the first data word holds them.
    WithoutReadingEverything()
    {
        // If the capabilities cannot be read, nothing is dropped, and the destructor restores
        // nothing.
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        // Restoring happens only if this capset succeeded.
        m_dropped = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~WithoutReadingEverything()
    {
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    // Copies are deleted so that the saved set is restored only once.
    WithoutReadingEverything(const WithoutReadingEverything&) = delete;
    WithoutReadingEverything& operator=(const WithoutReadingEverything&) = delete;

private:
    // Version 3 of the capability interface uses two data words, hence the two-element arrays
    // below; pid 0 means the calling thread.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
};

TEST_F(Adding, WhatMayNotBeReadIsReportedSoWithoutAProbe)
{
    startWithStandInEncoder();
    const QString in = folder("in");
    const QString locked = writeFile(in + "locked.avi", description("00:00:10"));
    const QString a = writeFile(in + "a.avi", description("00:00:10"));
    // A folder that can be listed but not entered, and one that can be
    // entered but not listed.
    const QString closed = folder("closed");
    writeFile(closed + "inside.avi", description("00:00:10"));
    const QString sealed = folder("sealed");
    writeFile(sealed + "hidden.avi", description("00:00:10"));
    // locked.avi gets no rights at all. closed may be listed but not entered, and sealed may be
    // entered but not listed.
    QFile::setPermissions(locked, {});
    QFile::setPermissions(closed, QFile::ReadOwner);
    QFile::setPermissions(sealed, QFile::ExeOwner);
    {
        // The capabilities are dropped only for the add and come back when this scope ends.
        WithoutReadingEverything asAUser;
        add(FileAdder::fileEntries({locked, closed + "inside.avi"}) + FileAdder::folderEntries(closed).entries
            + FileAdder::folderEntries(sealed).entries + FileAdder::fileEntries({a}));
    }
    // The rights are restored after the capabilities, so the folders can be entered and removed
    // again.
    for (const QString& path : {locked, closed, sealed})
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(captions(), QStringList({"a"}));
    // Only a.avi reaches the encoder. Every unreadable entry is refused before any probe.
    EXPECT_EQ(encoderRuns(programDir), QStringList({a})) << "no probe for what cannot be read";
    // inside.avi appears twice: once given directly and once from listing closed. The unlistable
    // sealed is reported by its folder name.
    EXPECT_EQ(reports, QStringList({"locked.avi", "inside.avi", "inside.avi", "sealed"}));
    EXPECT_EQ(reasons(), QStringList(4, "permission denied"));
    ASSERT_FALSE(refusals.isEmpty());
    EXPECT_EQ(refusalReport(reports[0], refusals[0]), "locked.avi: permission denied");
}

TEST_F(Adding, AFileThatFailsIsTriedOnceMoreThenReported)
{
    startWithStandInEncoder();
    const QString in = folder("in");
    const QString a = writeFile(in + "a.avi", description("00:00:10"));
    // This content makes the encoder fail with an "Invalid data" line.
    const QString bad = writeFile(in + "bad.avi", "bad.avi: Invalid data found when processing input\r\n");
    const QString b = writeFile(in + "b.avi", description("00:00:20"));
    addFiles({a, bad, b});
    // bad.avi is probed twice, a retry after the first failure, and then reported; the files
    // around it are probed once each.
    EXPECT_EQ(encoderRuns(programDir), QStringList({a, bad, bad, b}));
    EXPECT_EQ(captions(), QStringList({"a", "b"}));
    EXPECT_EQ(reports, QStringList({"bad.avi"}));
}

TEST_F(Adding, WhatIsNoFileIsReportedWithoutAProbe)
{
    startWithStandInEncoder();
    const QString in = folder("in");
    QDir().mkpath(in + "folder.avi");
    ASSERT_EQ(mkfifo(QFile::encodeName(in + "pipe.avi").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(in + "nowhere.avi", in + "gone.avi"));
    const QString a = writeFile(in + "a.avi", description("00:00:10"));

    // /dev/null is shown as "null", the last part of its path.
    addFiles({in + "folder.avi", in + "pipe.avi", "/dev/null", in + "gone.avi", a});
    // A pipe or a device would keep a probe waiting for data for ever; a
    // link to nothing is only a file that cannot be read.
    EXPECT_EQ(encoderRuns(programDir), QStringList({in + "gone.avi", in + "gone.avi", a}));
    // Only the dangling link reaches the encoder, and like any failure it is tried twice; the
    // folder, the pipe and the device are refused before that.
    EXPECT_EQ(reports, QStringList({"folder.avi", "pipe.avi", "null", "gone.avi"}));
    EXPECT_EQ(captions(), QStringList({"a"}));
    EXPECT_EQ(finishes, 1);
}

TEST_F(Adding, AProbeThatStallsIsEndedAtItsDeadlineAndReportedWithoutASecondAttempt)
{
    startWithStandInEncoder();
    // The deadline is 500 ms, and the report shows it as "0.5 s".
    probe->setDeadline(500);
    const QStringList paths = describedFiles("in", {"a.avi", "stalls.avi", "b.avi"});
    addFiles(paths);
    EXPECT_EQ(captions(), QStringList({"a", "b"}));
    // Each path runs exactly once: a timed-out probe is not retried, unlike the failure above.
    EXPECT_EQ(encoderRuns(programDir), paths);
    EXPECT_EQ(reports, QStringList({"stalls.avi"}));
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_EQ(refusals[0].kind, AddRefusal::Kind::TimedOut);
    EXPECT_EQ(refusalReport(reports[0], refusals[0]), "stalls.avi: could not be read within 0.5 s");
    // The stalled encoder process must be gone, not left running after the deadline.
    EXPECT_TRUE(noEncoderLeft());
}

TEST_F(Adding, AFolderGivesItsEntriesOfTheMediaTypesOneLevelDeep)
{
    // No start() is needed, because folderEntries only reads the folder.
    const QString scan = folder("scan");
    // The files sit one level down in sub.avi, and a hidden file is among them.
    for (const char* name : {"one.AVI", "two.mp4", "three.mov", "four.mkv", "song.Mp3", "noext", "notes.txt",
                             ".hidden.wmv", "sub.avi/inner.avi", "sub.avi/deeper.mpg"}) {
        QDir().mkpath(QFileInfo(scan + name).absolutePath());
        writeFile(scan + name, "x");
    }
    ASSERT_EQ(mkfifo(QFile::encodeName(scan + "pipe.asf").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(scan + "sub.avi", scan + "link.mp4"));

    // A pipe is taken, and adding reports it; a folder, or a link to one, is
    // a folder whatever its name.
    const QSet<QString> names{"one.AVI", "two.mp4", "three.mov", "four.mkv", "song.Mp3", ".hidden.wmv", "pipe.asf"};
    // A folder given with or without its trailing slash yields the same entries. Each source path
    // is scan plus the shown name.
    for (const QString& given : {scan, scan.chopped(1)}) {
        SCOPED_TRACE(given.toStdString());
        QSet<QString> shown;
        for (const FileAdder::Entry& entry : FileAdder::folderEntries(given).entries) {
            shown.insert(entry.shownName);
            EXPECT_EQ(entry.sourcePath, scan + entry.shownName);
        }
        EXPECT_EQ(shown, names);
    }
    // Suffixes match without regard to case (.AVI, .Mp3). The folder sub.avi and the link to it
    // are neither entries nor skipped.
    EXPECT_EQ(FileAdder::folderEntries(scan).skipped, QStringList({"noext", "notes.txt"}))
        << "the files left for their type, in name order; no folder";
    // A missing folder and an empty one both yield no entries.
    EXPECT_TRUE(FileAdder::folderEntries(scan + "sub.avi/none").entries.isEmpty());
    EXPECT_TRUE(FileAdder::folderEntries(folder("empty")).entries.isEmpty());

    // fileEntries keeps the whole path and shows the part after the last '/', without checking
    // that the file exists.
    const QList<FileAdder::Entry> chosen = FileAdder::fileEntries({"/films/a b/c.d.avi", "e.mp4"});
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[0].sourcePath, "/films/a b/c.d.avi");
    EXPECT_EQ(chosen[0].shownName, "c.d.avi");
    EXPECT_EQ(chosen[1].shownName, "e.mp4");
}

TEST_F(Adding, AFolderThatVanishesDuringTheAddEndsInReports)
{
    startWithStandInEncoder();
    QStringList names;
    for (int i = 0; i < 8; ++i)
        names.append(QStringLiteral("clip%1.avi").arg(i));
    describedFiles("going", names);
    // Every inserted row deletes the whole folder. The first file gets in, and those probed later
    // find nothing.
    QObject::connect(&files, &QAbstractItemModel::rowsInserted,
                     [this] { QDir(session.path("going")).removeRecursively(); });
    add(FileAdder::folderEntries(session.path("going")).entries);

    EXPECT_GE(files.count(), 1);
    EXPECT_LT(files.count(), 8);
    // No entry is lost: each of the eight is either a row or a report.
    EXPECT_EQ(files.count() + reports.size(), 8) << "every entry is either added or reported";
    for (const QString& report : reports)
        EXPECT_TRUE(report.endsWith(".avi")) << report.toStdString();
}

TEST_F(Adding, TheListMayChangeWhileFilesAreProbed)
{
    startWithStandInEncoder();
    const QStringList paths = describedFiles("in", {"a.avi", "b.avi", "slow.avi", "c.avi"});
    // When the probe of slow.avi begins, the first row is removed.
    QObject::connect(adder.get(), &FileAdder::probing, [this](const QString& name) {
        if (name == "slow.avi")
            files.remove({files.idAt(0)});
    });
    addFiles(paths);
    // With a.avi gone, slow.avi is appended after b and lands at row 1 of the list as it then
    // stands.
    EXPECT_EQ(captions(), QStringList({"b", "slow", "c"}));
    EXPECT_EQ(facts(1).SourcePath, paths[2]) << "the file probed goes to the end of the list as it is then";
}

TEST_F(Adding, StopEndsTheAddWithTheFileBeingProbed)
{
    startWithStandInEncoder();
    const QStringList paths = describedFiles("in", {"a.avi", "b.avi", "slow.avi", "c.avi", "d.avi"});
    QObject::connect(adder.get(), &FileAdder::probing, [this](const QString& name) {
        if (name == "slow.avi")
            QMetaObject::invokeMethod(adder.get(), &FileAdder::stop, Qt::QueuedConnection);
    });
    ASSERT_TRUE(adder->add(FileAdder::fileEntries(paths)));
    // A second add is refused while the first one runs.
    EXPECT_FALSE(adder->add(FileAdder::fileEntries({paths[0]}))) << "one add at a time";
    ASSERT_TRUE(waitUntil([this] { return !adder->isAdding(); }, 10000));

    EXPECT_EQ(captions(), QStringList({"a", "b"}));
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(noEncoderLeft());
    // The predicate is never true, so this simply waits 500 ms to catch late rows.
    waitUntil([] { return false; }, 500);
    EXPECT_EQ(files.count(), 2) << "nothing comes in after the stop";
    const QStringList runs = encoderRuns(programDir);
    // The queued stop may run before or after the probe of slow.avi starts, so either list of runs
    // is accepted.
    EXPECT_TRUE(runs == paths.mid(0, 2) || runs == paths.mid(0, 3)) << "the probe of slow.avi may have begun";
    EXPECT_TRUE(reports.isEmpty());

    // stop on an idle adder emits no second finished, and the adder remains usable, as the next
    // add shows.
    adder->stop();
    EXPECT_EQ(finishes, 1) << "an add that is over is not ended twice";
    add(FileAdder::fileEntries({paths[4]}));
    EXPECT_EQ(captions(), QStringList({"a", "b", "d"}));
}

TEST_F(Adding, AReportMayStopTheAdd)
{
    startWithStandInEncoder();
    const QString in = folder("in");
    ASSERT_EQ(mkfifo(QFile::encodeName(in + "pipe.avi").constData(), 0600), 0);
    const QString bad = writeFile(in + "bad.avi", "nothing to read\r\n");
    const QString a = writeFile(in + "a.avi", description("00:00:10"));
    // The window closed while a report was shown: the receiver stops the add.
    QObject::connect(adder.get(), &FileAdder::refused, adder.get(), &FileAdder::stop);

    // The pipe is refused without a probe, and the stop called from that signal keeps a.avi from
    // being probed.
    add(FileAdder::fileEntries({in + "pipe.avi", a}));
    EXPECT_EQ(reports, QStringList({"pipe.avi"}));
    EXPECT_EQ(finishes, 1);

    // bad.avi is probed twice and then refused, and that refusal stops the add before a.avi.
    add(FileAdder::fileEntries({bad, a}));
    EXPECT_EQ(reports, QStringList({"pipe.avi", "bad.avi"}));
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(encoderRuns(programDir), QStringList({bad, bad}));
    EXPECT_EQ(files.count(), 0);
}

// However a listed file is reached again (the same path, "..", a link), it
// is not listed twice nor probed again; a missing file is still reported.
TEST_F(Adding, AFileIsListedOnceAndNothingIsAnAdd)
{
    startWithStandInEncoder();
    const QStringList paths = describedFiles("in", {"a.avi", "b.avi"});
    ASSERT_TRUE(QFile::link(paths[0], session.path("link.avi")));
    // a.avi is given four ways: twice as is, once through "..", and once through a link. All four
    // resolve to one file, so three count as already listed.
    addFiles({paths[0], paths[0], session.path("in/../in/a.avi"), session.path("link.avi"), paths[1]});
    EXPECT_EQ(captions(), QStringList({"a", "b"}));
    EXPECT_EQ(adder->summary().added, 2);
    EXPECT_EQ(adder->summary().alreadyListed, 3);
    // Only the two distinct files are probed.
    EXPECT_EQ(encoderRuns(programDir), paths);

    // b.avi is deleted from disk but stays in the list. Adding it again is a refusal, not a
    // duplicate.
    QFile::remove(paths[1]);
    addFiles({paths[1], paths[0]});
    EXPECT_EQ(files.count(), 2);
    EXPECT_EQ(adder->summary().added, 0);
    EXPECT_EQ(adder->summary().alreadyListed, 1);
    EXPECT_EQ(reports, QStringList({"b.avi"})) << "a file gone is no file listed";

    // An empty add is accepted, and it finishes before add returns.
    EXPECT_TRUE(adder->add({}));
    EXPECT_FALSE(adder->isAdding());
    EXPECT_EQ(finishes, 3) << "an add of nothing is over at once";
}

TEST(NameOrder, AsPeopleReadNames)
{
    const QStringList ordered{"2.avi",   "02b.avi",  "10.avi",   "a.avi",     "B.avi",     "clip 1.avi",
                              "Clip 2.avi", "clip 9.avi", "clip 10.avi", "clip 010b.avi", "clip 10b.avi", "clipper.avi"};
    // Every pair is checked both ways, including each name with itself, so a name never comes
    // before itself. Numbers compare by value ("2" before "02b" before "10"), and case is ignored
    // ("a" before "B").
    for (qsizetype i = 0; i < ordered.size(); ++i) {
        for (qsizetype j = 0; j < ordered.size(); ++j)
            EXPECT_EQ(comesBefore(ordered[i], ordered[j]), i < j) << ordered[i].toStdString() << " / " << ordered[j].toStdString();
    }
}

TEST(AddingSummary, HowManyWereAddedListedAlreadyAndSkipped)
{
    struct Case {
        FileAdder::Summary summary;
        QStringList skipped;
        const char* text;
    };
    // A summary is {added, already listed}. The skipped suffixes are listed once each, lowercased
    // and sorted, with "no type" last for names without a suffix; "1 file" switches to "files"
    // from two on.
    const Case cases[] = {
        {{0, 0}, {}, "No files added."},
        {{1, 0}, {}, "Added 1 file."},
        {{5, 0}, {}, "Added 5 files."},
        {{0, 1}, {}, "No files added. 1 file skipped because it is already in the list."},
        {{4, 1}, {}, "Added 4 files. 1 file skipped because it is already in the list."},
        {{1, 2}, {}, "Added 1 file. 2 files skipped because they are already in the list."},
        {{2, 0}, {"a.txt"}, "Added 2 files. 1 file skipped because its type is not scanned (.txt)."},
        {{0, 0}, {"b.TXT", "a.jpg", "c.txt", "README"},
         "No files added. 4 files skipped because their type is not scanned (.jpg, .txt, no type)."},
        {{3, 2}, {"a.jpg"},
         "Added 3 files. 2 files skipped because they are already in the list. 1 file skipped because its type is "
         "not scanned (.jpg)."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addingSummaryText(c.summary, c.skipped), c.text);
}

// The files an add leaves out are one report: one file as it always was,
// several under a line that counts them, each with its reason.
TEST(AddRefusal, TheFilesLeftOutAreOneReport)
{
    // A single refusal is reported as its own line, with no count.
    const QList<RefusedFile> one{{"notes.avi", AddRefusal::notMedia()}};
    EXPECT_EQ(refusalsReport(one), "notes.avi is not support!");
    const QList<RefusedFile> three{{"notes.avi", AddRefusal::notMedia()},
                                   {"locked.avi", AddRefusal::permissionDenied()},
                                   {"stalls.mov", AddRefusal::timedOut(20000)}};
    // Several refusals get a counting first line and then one line each, in order. timedOut(20000)
    // is shown as "20 s".
    EXPECT_EQ(refusalsReport(three), "3 files could not be added:\n"
                                     "notes.avi is not support!\n"
                                     "locked.avi: permission denied\n"
                                     "stalls.mov: could not be read within 20 s");
}

} // namespace
