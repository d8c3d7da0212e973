#include "JobSetup.h"

#include "conversion/Batch.h"
#include "conversion/JobPreparation.h"
#include "conversion/OutputName.h"
#include "conversion/PlannedBitrate.h"
#include "joblist/ProbedFile.h"
#include "probe/ProbeRunner.h"
#include "support/Processes.h"
#include "support/RecordingDesktop.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

using namespace ListText;

const QString ProgramDir = QStringLiteral(VC_PROGRAM_DIR);

// The file as the list takes it, probed by the real register.dat.
ProbedFile probed(const QString& clip)
{
    ProbeRunner probe(ProgramDir + "register.dat", ProgramDir);
    ProbeResults results;
    probe.probe(clip, [&results](const ProbeOutcome& outcome) { results = outcome.results; });
    EXPECT_TRUE(waitUntil([&] { return !probe.isBusy(); }, 60000));
    return probedFile(clip, results);
}

// A list and its batch, converting with the real register.dat into the
// output folder text given, under the profile and settings of `job`.
struct ListAndBatch {
    FileListModel files;
    JobSetup job;
    QString folderText;
    QList<BatchOutcome> outcomes;
    Batch batch{files, [this](const ListedFile& file) {
                    return PrepareJob(job.settings(), {file.facts, file.times, file.caption}, folderText,
                                      {ProgramDir + "register.dat", ProgramDir})
                        .record;
                }};

    ListAndBatch()
    {
        QObject::connect(&batch, &Batch::finished, [this](const BatchOutcome& o) { outcomes.append(o); });
    }

    RowId add(const ProbedFile& file, const QString& caption)
    {
        return files.append(caption, file.info, file.times);
    }
    bool over() { return waitUntil([this] { return !batch.isRunning(); }, 240000); }
    const ListedFile& file(int row) const { return *files.file(files.idAt(row)); }
};

struct RealBatch : ::testing::Test {
    TestSession session;
    RecordingDesktopScope desktop;
    QString out = session.path("out/");
};

// Two lists, as of two programs, converting files of one name into one
// folder at the same time: each job reserves its own name.
TEST_F(RealBatch, TwoJobsOfTheSameNameNeverGetTheSameOutput)
{
    const ProbedFile clip = probed(testClip(Clip::H264AacMp4, 3));
    std::unique_ptr<ListAndBatch> lists[2] = {std::make_unique<ListAndBatch>(), std::make_unique<ListAndBatch>()};
    for (auto& list : lists) {
        list->job.select(2).size("320x240").video(Normal).audio(Normal);
        list->folderText = out;
        list->add(clip, "clip");
        ASSERT_TRUE(list->batch.start());
    }
    for (auto& list : lists) {
        ASSERT_TRUE(list->over());
        ASSERT_EQ(list->outcomes.size(), 1);
        EXPECT_EQ(list->outcomes[0].converted(), 1) << list->outcomes[0].failures().join('\n').toStdString();
    }
    QStringList written = QDir(out).entryList(QDir::Files | QDir::Hidden);
    written.sort();
    EXPECT_EQ(written, QStringList({"clip.avi", "clip_1.avi"})) << "no partial file is left";
}

// One batch converting files of one name side by side: each job reserves its
// own name as it starts, while the other's encoder writes.
TEST_F(RealBatch, FilesOfOneNameConvertedSideBySideGetOutputsOfTheirOwn)
{
    const ProbedFile clip = probed(testClip(Clip::H264AacMp4, 3));
    ListAndBatch list;
    list.job.select(2).size("320x240").video(Normal).audio(Normal);
    list.folderText = out;
    for (int copy = 0; copy < 3; ++copy)
        list.add(clip, "clip");
    list.batch.setJobs(2);
    ASSERT_TRUE(list.batch.start());
    EXPECT_EQ(list.batch.runningFiles().size(), 2);
    ASSERT_TRUE(list.over());
    ASSERT_EQ(list.outcomes.size(), 1);
    EXPECT_EQ(list.outcomes[0].converted(), 3) << list.outcomes[0].failures().join('\n').toStdString();
    QStringList written = QDir(out).entryList(QDir::Files | QDir::Hidden);
    written.sort();
    EXPECT_EQ(written, QStringList({"clip.avi", "clip_1.avi", "clip_2.avi"})) << "no partial file is left";
}

// A renamed title holds "/" or "..", or is as long as a file name may be:
// every conversion stays in the folder under a name that can be written,
// its second one too.
TEST_F(RealBatch, CaptionsStayInTheFolderWithNamesThatFit)
{
    const ProbedFile clip = probed(testClip(Clip::H264AacMp4, 3));
    ListAndBatch list;
    list.job.select(2).size("320x240").video(Normal).audio(Normal);
    list.folderText = out;
    const QString longest(255, 'z');
    for (const QString& caption : {QString("../escape"), QString("a/b"), longest}) {
        list.add(clip, caption);
        list.add(clip, caption);
    }
    ASSERT_TRUE(list.batch.start());
    ASSERT_TRUE(list.over());
    for (int row = 0; row < list.files.count(); ++row)
        EXPECT_EQ(list.file(row).status, "Finish") << list.file(row).failure.toStdString();
    QStringList written = QDir(out).entryList(QDir::Files | QDir::Hidden);
    written.sort();
    QStringList expected{"__escape.avi", "__escape_1.avi", "a_b.avi", "a_b_1.avi", QString(243, 'z') + ".avi",
                         QString(241, 'z') + "_1.avi"};
    expected.sort();
    EXPECT_EQ(written, expected);
    EXPECT_EQ(QDir(session.home()).entryList({"*escape*"}, QDir::AllEntries), QStringList());
}

// An encoder ended by a signal from outside says so in the file's row and
// in the batch's outcome, whatever it printed before.
TEST_F(RealBatch, AJobWhoseEncoderWasKilledSaysWhichSignalEndedIt)
{
    const ProbedFile clip = probed(testClip(Clip::H264AacMp4, 30));
    struct Case {
        const char* killed;
        int signal;
        QString reason;
    };
    const Case cases[] = {
        {"ffmpeg", SIGKILL, "ffmpeg was ended by signal 9 (Killed)"},
        {"register.dat", SIGKILL, "register.dat was ended by signal 9 (Killed)"},
        {"register.dat", SIGSEGV, "register.dat was ended by signal 11 (Segmentation fault)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason.toStdString());
        ListAndBatch list;
        list.job.select(2).size("320x240").video(Normal).audio(Normal);
        list.folderText = out;
        list.add(clip, "clip");
        ASSERT_TRUE(list.batch.start());
        const QString output = out + "clip.avi";
        // register.dat names the final file, its ffmpeg the partial one.
        const QString named = QString(c.killed) == "ffmpeg" ? partialOutputPath(output) : output;
        ASSERT_TRUE(waitUntil([&] { return !processesMentioning(named).isEmpty(); }, 30000));
        for (const int pid : processesMentioning(named).keys())
            ::kill(pid, c.signal);
        ASSERT_TRUE(list.over());
        EXPECT_EQ(list.file(0).status, "Failed");
        EXPECT_TRUE(list.file(0).failure.contains(c.reason)) << list.file(0).failure.toStdString();
        ASSERT_EQ(list.outcomes.size(), 1);
        const QString source = QFileInfo(clip.info.SourcePath).fileName();
        EXPECT_EQ(list.outcomes[0].failures(), QStringList({source + ": " + c.reason}));
        EXPECT_TRUE(waitUntil([&] { return encodersWriting(output).isEmpty(); }, 5000));
        EXPECT_FALSE(QFile::exists(output));
        EXPECT_FALSE(QFile::exists(partialOutputPath(output)));
    }
}

// The estimate is what the job writes, near enough to plan a disc by: the
// disc targets by the rates their command sets, the source's quality by its
// rate scaled to the output's frame.
TEST_F(RealBatch, EstimatesFollowWhatTheJobWrites)
{
    struct Case {
        const char* what;
        QString clip;
        std::function<void(JobSetup&)> setup;
    };
    const QString hd = session.path("hd.avi");
    ASSERT_TRUE(makeClip(hd, 4, true, true, {"-c:v", "mpeg4", "-q:v", "2", "-c:a", "libmp3lame"}, "1280x720"));
    const QString sd = testClip(Clip::H264AacMp4, 10);
    const Case cases[] = {
        {"Video CD", sd, [](JobSetup& j) { j.select(112).size(Pal).channel(Stereo); }},
        {"Super Video CD", sd, [](JobSetup& j) { j.select(113).size(Pal).channel(Stereo); }},
        {"DVD", sd, [](JobSetup& j) { j.select(114).size(Pal).channel(Stereo); }},
        {"the source's quality at a twelfth of its pixels", hd,
         [](JobSetup& j) { j.select(1).size("320x240").video(OriginalVideo).audio(Normal); }},
        {"the source's quality in RealVideo at its own frame", hd,
         [](JobSetup& j) { j.select(6).size(OriginalSize).video(OriginalVideo).audio(Normal); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProbedFile source = probed(c.clip);
        ListAndBatch list;
        c.setup(list.job);
        list.folderText = out;
        list.add(source, c.what);
        ASSERT_TRUE(list.batch.start());
        ASSERT_TRUE(list.over());
        ASSERT_EQ(list.file(0).status, "Finish") << list.file(0).failure.toStdString();
        const QString written = QDir(out).entryInfoList({QString(c.what) + ".*"}, QDir::Files).value(0).filePath();
        const double writtenRate = QFileInfo(written).size() * 8.0 / double(source.times.DurationMs);
        const int planned = PlannedOutputBitrate(list.job.settings(), source.info);
        EXPECT_NEAR(writtenRate / planned, 1.0, 0.25) << planned << " kbit/s planned, " << writtenRate << " written";
    }
}

} // namespace
