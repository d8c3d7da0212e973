/*
 * Drives Batch over a FileListModel, with a small shell script as the encoder, and checks what the
 * batch does to rows, output files and signals. The fixture's record callback builds each file's
 * JobRecord, and throws AppError for captions listed in prepareErrors. SetUp connects every Batch
 * signal, and the model's status changes, to lists that the tests read afterwards. Each test
 * starts a batch, then runs the event loop through waitUntil until the batch is over or reaches
 * the state it wants. The tests cover order, failures, pause, stop, several jobs at once, position
 * and outcome.
 */
#include "conversion/Batch.h"

#include "conversion/OutputName.h"
#include "platform/AppError.h"
#include "support/Processes.h"
#include "support/QtPrinters.h"
#include "support/RecordingDesktop.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QHash>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// An encoder that prints two progress readings, writes its output file and
// ends; an input whose name holds "broken" makes it fail with a message, one
// holding "full" fails as ffmpeg with x264 does on a full disk, one holding
// "wait" takes a second and one holding "slow" two minutes, far longer than
// any test waits on it, however loaded the machine.
const QByteArray FakeEncoder = R"(#!/bin/sh
for last; do :; done
case "$*" in *broken*) printf 'in.avi: Invalid data found when processing input\r\nConversion failed!\r\n' >&2; exit 1;; esac
case "$*" in *full*) cat >&2 <<'END'
frame=  126 fps= 57 q=2.0 size=     256kB time=00:00:04.20 bitrate= 499.1kbits/s speed=1.89x
av_interleaved_write_frame(): No space left on device
    Last message repeated 3 times
Error writing trailer of out.mp4: No space left on device
video:2463kB audio:1kB subtitle:0kB other streams:0kB global headers:0kB muxing overhead: unknown
Error closing file out.mp4: No space left on device
[libx264 @ 0x562b88bd6940] frame I:1     Avg QP:20.00  size:788375
[libx264 @ 0x562b88bd6940] frame P:4     Avg QP:31.00  size:433316
[libx264 @ 0x562b88bd6940] mb I  I16..4: 100.0%  0.0%  0.0%
[libx264 @ 0x562b88bd6940] mb P  I16..4: 91.2%  0.0%  0.0%  P16..4:  8.8%  0.0%  0.0%  0.0%  0.0%    skip: 0.0%
[libx264 @ 0x562b88bd6940] coded y,uvDC,uvAC intra: 100.0% 100.0% 100.0% inter: 100.0% 100.0% 100.0%
[libx264 @ 0x562b88bd6940] i16 v,h,dc,p:  3%  1% 89%  8%
[libx264 @ 0x562b88bd6940] i8c dc,h,v,p: 84%  2%  5%  9%
[libx264 @ 0x562b88bd6940] kb/s:121038.66
[aac @ 0x562b88bd7b00] Qavg: 96.788
Conversion failed!
END
exit 1;; esac
printf 'frame=1 time=1.00 bitrate=1\r' >&2
case "$*" in *slow*) sleep 120;; *wait*) sleep 1;; esac
printf 'frame=2 time=2.00 bitrate=1\r' >&2
echo converted > "$last"
)";

// Members are built in declaration order, so files exists before batch takes a reference to it.
struct BatchRun : ::testing::Test {
    TestSession session;
    RecordingDesktopScope desktop;
    FileListModel files;
    QString encoder;
    // Files whose job cannot be prepared, by caption, with the reason.
    QHash<QString, QString> prepareErrors;
    // The batch asks record for each file's job. An exception thrown from record is how a job that
    // cannot be prepared shows up.
    Batch batch{files, [this](const ListedFile& file) { return record(file); }};
    // Every value the progress bar was given, in hundredths of a percent.
    QList<int> progress;
    int stateChanges = 0;
    QList<BatchOutcome> outcomes;
    // Every status a file has shown, by caption.
    QHash<QString, QStringList> statusesShown;
    // What the batch told of each file's job, in order: "start a", "end a",
    // "end b: reason".
    QStringList jobsTold;
    // Counts stoppedEncodersEnded signals. The test that stops two encoders expects a single one.
    int stoppedEncodersEnded = 0;

    void SetUp() override
    {
        // The script is written into the session directory, and it needs the owner's execute bit
        // before the batch can launch it.
        encoder = session.writeFile("fake-encoder", FakeEncoder);
        QFile::setPermissions(encoder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QObject::connect(&batch, &Batch::progressChanged, [this](int value) { progress.append(value); });
        QObject::connect(&batch, &Batch::stateChanged, [this] { ++stateChanges; });
        QObject::connect(&batch, &Batch::finished, [this](const BatchOutcome& outcome) { outcomes.append(outcome); });
        QObject::connect(&batch, &Batch::fileStarted,
                         [this](RowId file) { jobsTold.append("start " + files.file(file)->caption); });
        QObject::connect(&batch, &Batch::fileEnded, [this](RowId file, const QString& failure) {
            jobsTold.append("end " + files.file(file)->caption + (failure.isEmpty() ? QString() : ": " + failure));
        });
        QObject::connect(&batch, &Batch::stoppedEncodersEnded, [this] { ++stoppedEncodersEnded; });
        QObject::connect(&files, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& from, const QModelIndex& to) {
                             // Only changes whose column range covers the status column are
                             // recorded. Each one records the range's first row, with the status
                             // the row holds after the change.
                             if (from.column() > FileListModel::StatusColumn || to.column() < FileListModel::StatusColumn)
                                 return;
                             const ListedFile& file = *files.file(files.idAt(from.row()));
                             statusesShown[file.caption].append(file.status);
                         });
    }

    // Every file is four seconds long, so the script's readings of time=1.00 and time=2.00 are the
    // 25.00% and 50.00% that the tests expect.
    RowId add(const QString& caption, bool checked = true)
    {
        SourceFacts facts;
        facts.SourcePath = session.path(caption + ".avi");
        facts.Duration = QStringLiteral("00:00:04");
        const RowId file = files.append(caption, facts, {4000, 0, 4000});
        files.setChecked(file, checked);
        return file;
    }
    JobRecord record(const ListedFile& file)
    {
        // A caption listed in prepareErrors throws, as a job that cannot be prepared does. Any
        // other file gets a job that runs the script and writes out_<caption>.avi in the session
        // directory.
        if (prepareErrors.contains(file.caption))
            throw AppError(prepareErrors.value(file.caption));
        JobRecord r;
        r.encoder_path = encoder;
        r.work_dir = session.home();
        r.input_file = file.facts.SourcePath;
        r.output_file = output(file.caption);
        r.duration_ms = file.times.lengthMs();
        return r;
    }
    QString output(const QString& caption) const { return session.path("out_" + caption + ".avi"); }
    QStringList statuses() const
    {
        QStringList texts;
        for (int row = 0; row < files.count(); ++row)
            texts.append(files.file(files.idAt(row))->status);
        return texts;
    }
    QString failure(RowId file) const { return files.file(file)->failure; }
    // Runs the event loop until the batch is no longer running, for at most 60 s, and reports
    // whether that happened.
    bool over() { return waitUntil([this] { return !batch.isRunning(); }, 60000); }
    // The predicate never holds, so waitUntil just runs the event loop for the whole time and lets
    // late signals arrive.
    void idle(int milliseconds) { waitUntil([] { return false; }, milliseconds); }
};

TEST_F(BatchRun, ConvertsTheCheckedFilesInTurnAndReportsOnce)
{
    add("a");
    add("b", false);
    add("c");
    // start returns at once, with the first checked file running and one stateChanged already
    // sent.
    ASSERT_TRUE(batch.start());
    EXPECT_TRUE(batch.isRunning());
    EXPECT_EQ(batch.currentFile(), files.idAt(0));
    EXPECT_EQ(stateChanges, 1);
    ASSERT_TRUE(over());

    // The unchecked b keeps its untouched "Status" and gets no output file.
    EXPECT_EQ(statuses(), QStringList({"Finish", "Status", "Finish"}));
    const QStringList shownForA = statusesShown.value("a");
    ASSERT_GE(shownForA.size(), 2);
    // The first reading, time=1.00 of four seconds, shows as 25.00%.
    EXPECT_EQ(shownForA.first(), "25.00%");
    EXPECT_EQ(shownForA.last(), "Finish");
    EXPECT_TRUE(QFile::exists(output("a")));
    EXPECT_FALSE(QFile::exists(output("b")));
    EXPECT_TRUE(QFile::exists(output("c")));
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_EQ(outcomes[0].converted(), 2);
    EXPECT_TRUE(outcomes[0].failures().isEmpty());
    EXPECT_EQ(stateChanges, 2) << "started, over";
    EXPECT_EQ(batch.currentFile(), NoRow);
    // The bar follows every job and rests at zero after each and at the end.
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.first(), 2500);
    EXPECT_EQ(progress.count(0), 3);
    EXPECT_EQ(progress.last(), 0);
    EXPECT_TRUE(desktop->messages.isEmpty());
}

TEST_F(BatchRun, TheListIsAskedForTheNextFileAtEachAdvance)
{
    // The wait file keeps the first job busy for a second, long enough to change the list behind
    // it.
    const RowId wait = add("wait");
    const RowId b = add("b");
    const RowId c = add("c", false);
    ASSERT_TRUE(batch.start());
    // These changes land after start but before the batch moves on, so b is skipped while c and
    // the newly added file are taken.
    files.setChecked(b, false);
    files.setChecked(c, true);
    add("added");
    ASSERT_TRUE(over());
    EXPECT_EQ(statuses(), QStringList({"Finish", "Status", "Finish", "Finish"}));
    EXPECT_TRUE(QFile::exists(output("added")));

    // Only a file still checked when its job ends is marked finished.
    files.setAllChecked(false);
    // In the second run only wait is checked. Its old output is removed, so finding the file
    // afterwards proves the new job wrote it.
    files.setChecked(wait, true);
    QFile::remove(output("wait"));
    ASSERT_TRUE(batch.start());
    // wait is unchecked while it runs: its job still ends normally, but the row keeps its last
    // reading, and the outcome still counts one converted file.
    files.setChecked(wait, false);
    ASSERT_TRUE(over());
    EXPECT_EQ(files.file(wait)->status, "50.00%");
    EXPECT_TRUE(QFile::exists(output("wait"))) << "the job itself ran to its end";
    EXPECT_EQ(outcomes.size(), 2);
    EXPECT_EQ(outcomes[1].converted(), 1);
}

TEST_F(BatchRun, FailuresAreMarkedAndTheBatchGoesOnWithoutABox)
{
    const RowId broken = add("broken");
    const RowId b = add("b");
    add("c");
    // b fails while its job is prepared, and c is converted all the same.
    prepareErrors["b"] = "'x' is not a valid integer value";
    // The first job is launched; only its encoder fails.
    ASSERT_TRUE(batch.start());
    ASSERT_TRUE(over());
    EXPECT_EQ(statuses(), QStringList({"Failed", "Failed", "Finish"}));
    EXPECT_TRUE(failure(broken).contains("Invalid data found when processing input")) << failure(broken).toStdString();
    EXPECT_EQ(failure(b), "'x' is not a valid integer value");
    EXPECT_FALSE(QFile::exists(output("broken")));
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_EQ(outcomes[0].converted(), 1);
    // Each failure reads as the source file's name, a colon and the reason. broken's reason is its
    // stderr text without the closing "Conversion failed!".
    EXPECT_EQ(outcomes[0].failures(), QStringList({"broken.avi: in.avi: Invalid data found when processing input",
                                                 "b.avi: 'x' is not a valid integer value"}));
    // b, whose job could not be prepared, is told only as ended, with its reason: it has no start.
    EXPECT_EQ(jobsTold, QStringList({"start broken", "end broken: in.avi: Invalid data found when processing input",
                                     "end b: 'x' is not a valid integer value", "start c", "end c"}));
    EXPECT_TRUE(desktop->messages.isEmpty()) << "a batch that runs unattended opens no box";
}

// ffmpeg's error comes before its closing figures, a dozen of them with
// x264: the figures give way among the lines kept, and the error is the
// reason.
TEST_F(BatchRun, AFailureIsToldByItsErrorNotByTheFiguresAfterIt)
{
    const RowId file = add("full");
    ASSERT_TRUE(batch.start());
    ASSERT_TRUE(over());
    // The reason is the last error line before the figures, neither the first "No space left" line
    // nor "Conversion failed!".
    EXPECT_EQ(jobsTold.last(), "end full: Error closing file out.mp4: No space left on device");
    const QStringList lines = failure(file).split('\n');
    // The script's sixteen stderr lines are cut to eight, and those eight still hold all three "No
    // space left on device" lines.
    EXPECT_EQ(lines.size(), 8) << failure(file).toStdString();
    EXPECT_EQ(lines.filter("No space left on device").size(), 3) << failure(file).toStdString();
    EXPECT_EQ(lines.last(), "Conversion failed!") << "the encoder's own lines, to its last";
}

TEST_F(BatchRun, AFirstJobThatCannotBePreparedIsShownAndSkipped)
{
    // The user who pressed Start hears about the first job; the files the
    // batch then moves on to are only marked.
    add("a");
    add("b");
    add("c");
    // a and b both fail while being prepared, but only a, as the batch's first job, opens an error
    // box.
    prepareErrors["a"] = "no profile";
    prepareErrors["b"] = "no size";
    ASSERT_TRUE(batch.start());
    ASSERT_TRUE(over());
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Error);
    EXPECT_EQ(desktop->messages[0].buttons, Desktop::Buttons::Ok);
    EXPECT_EQ(desktop->messages[0].text, "no profile");
    EXPECT_EQ(statuses(), QStringList({"Failed", "Failed", "Finish"}));

    // A batch none of whose jobs can be prepared is over when Start returns.
    prepareErrors["c"] = "no rate";
    // With c failing too, start still returns true, yet every file has failed by the time it
    // returns, and the outcome counts three failures.
    ASSERT_TRUE(batch.start());
    EXPECT_FALSE(batch.isRunning());
    ASSERT_EQ(outcomes.size(), 2);
    EXPECT_EQ(outcomes[1].converted(), 0);
    EXPECT_EQ(outcomes[1].failures().size(), 3);
    // Each batch's first failure opens its own box, so the second run adds a second "no profile".
    EXPECT_EQ(desktop->texts(), QStringList({"no profile", "no profile"}));
}

TEST_F(BatchRun, StartNeedsACheckedFileAndNoBatchRunning)
{
    add("a", false);
    add("slow", false);
    // With nothing checked, start refuses, changes no state and touches no row.
    EXPECT_FALSE(batch.start());
    EXPECT_FALSE(batch.isRunning());
    EXPECT_EQ(stateChanges, 0);
    EXPECT_EQ(statuses(), QStringList({"Status", "Status"}));

    files.setChecked(files.idAt(1), true);
    // Two job slots are allowed, but only one file is checked when the batch starts.
    batch.setJobs(2);
    ASSERT_TRUE(batch.start());
    EXPECT_FALSE(batch.start()) << "a running batch is not started twice";
    EXPECT_EQ(batch.currentFile(), files.idAt(1));
    // A batch of one file is the classic one, whatever is checked meanwhile.
    EXPECT_FALSE(batch.position().wholeBatch);
    files.setChecked(files.idAt(0), true);
    idle(100);
    EXPECT_EQ(batch.runningFiles(), QList<RowId>({files.idAt(1)}));
    // stop ends the slow file's two-minute encoder, so it is not left running.
    batch.stop();
}

TEST_F(BatchRun, PauseHoldsTheJobAndResumeLetsItGoOn)
{
    add("slow");
    batch.pause();
    EXPECT_EQ(stateChanges, 0) << "no batch, nothing to pause";
    ASSERT_TRUE(batch.start());
    // Pausing needs a running encoder, so the test first waits for its first reading.
    ASSERT_TRUE(waitUntil([this] { return !progress.isEmpty(); }, 30000));
    batch.pause();
    EXPECT_TRUE(batch.isPaused());
    // Two state changes by now: the start and the pause.
    EXPECT_EQ(stateChanges, 2);
    batch.pause();
    EXPECT_EQ(stateChanges, 2) << "a paused batch is not paused again";
    batch.resume();
    EXPECT_FALSE(batch.isPaused());
    EXPECT_TRUE(batch.isRunning());
    EXPECT_EQ(stateChanges, 3);
    batch.stop();
}

TEST_F(BatchRun, StopMarksTheFileAndEndsTheBatchWithoutAnOutcome)
{
    add("a");
    const RowId slow = add("slow");
    add("c");
    ASSERT_TRUE(batch.start());
    // Waiting until slow is current and has shown a status ensures a is done and slow's encoder
    // has begun.
    ASSERT_TRUE(waitUntil([&] { return batch.currentFile() == slow && statusesShown.contains("slow"); }, 30000));
    batch.pause();
    // stop also works on a paused batch, and it clears the pause.
    batch.stop();
    EXPECT_FALSE(batch.isRunning());
    EXPECT_FALSE(batch.isPaused());
    EXPECT_EQ(batch.currentFile(), NoRow);
    // The running file is marked Stop, while c, never reached, keeps its untouched text.
    EXPECT_EQ(statuses(), QStringList({"Finish", "Stop", "Status"}));
    EXPECT_EQ(progress.last(), 0);
    EXPECT_FALSE(QFile::exists(output("slow")));
    EXPECT_EQ(jobsTold, QStringList({"start a", "end a", "start slow"})) << "the stopped file has no end to tell";
    // The killed encoder is still ending after stop returns, and stoppedEncodersEnded tells when
    // it has ended.
    EXPECT_TRUE(batch.hasStoppedEncoders());
    ASSERT_TRUE(waitUntil([this] { return stoppedEncodersEnded == 1; }, 10000));
    EXPECT_FALSE(batch.hasStoppedEncoders());

    // The stopped job's end, whenever it comes, belongs to no batch: not to
    // a new one started at once.
    files.setChecked(files.idAt(0), false);
    files.setChecked(slow, false);
    ASSERT_TRUE(batch.start());
    ASSERT_TRUE(over());
    // Idling 300 ms gives any late signal from the stopped job time to arrive. slow must still
    // read Stop after it.
    idle(300);
    EXPECT_EQ(statuses(), QStringList({"Finish", "Stop", "Finish"}));
    ASSERT_EQ(outcomes.size(), 1) << "the stopped batch reports no outcome";
    EXPECT_EQ(outcomes[0].converted(), 1);
    EXPECT_TRUE(desktop->messages.isEmpty());
}

TEST_F(BatchRun, WhereTheBatchStandsCountsTheFilesCheckedAsItGoes)
{
    const RowId wait = add("wait");
    const RowId slow = add("slow");
    const RowId c = add("c");
    const RowId d = add("d", false);
    // These statuses are left by an earlier batch: c failed, and d finished and is unchecked.
    files.setStatus(c, Batch::Failed, "an earlier batch's reason");
    files.setStatus(d, Batch::Finished);
    int filesStarted = 0;
    QObject::connect(&batch, &Batch::fileStarted, [&] { ++filesStarted; });
    EXPECT_EQ(batch.position().fileNumber, 0) << "no batch, no position";

    ASSERT_TRUE(batch.start());
    EXPECT_EQ(files.file(c)->status, "Status") << "a file queued again loses its old status until it runs";
    EXPECT_TRUE(failure(c).isEmpty());
    EXPECT_EQ(files.file(d)->status, "Finish") << "a file left out keeps it";
    EXPECT_EQ(filesStarted, 1);
    EXPECT_EQ(batch.position().fileNumber, 1);
    // Three files are checked at the start: wait, slow and c.
    EXPECT_EQ(batch.position().fileCount, 3);
    files.setChecked(d, true);
    EXPECT_EQ(batch.position().fileCount, 4) << "a file checked meanwhile is taken, so it counts";

    ASSERT_TRUE(waitUntil([&] { return batch.currentFile() == slow; }, 30000));
    EXPECT_EQ(filesStarted, 2);
    // Unchecking c before its turn drops it. wait, slow and d make three files, and slow is the
    // second one started.
    files.setChecked(c, false);
    EXPECT_EQ(batch.position().fileNumber, 2);
    EXPECT_EQ(batch.position().fileCount, 3);
    EXPECT_FALSE(batch.position().paused);
    batch.pause();
    EXPECT_TRUE(batch.position().paused);
    batch.stop();
    EXPECT_EQ(batch.position().fileNumber, 0);

    // After stop, the outcome holds only the files that were taken: wait finished, with its output
    // path, and slow stopped. c and d never ran.
    const BatchOutcome& outcome = batch.outcome();
    EXPECT_TRUE(outcome.stopped);
    ASSERT_EQ(outcome.files.size(), 2);
    EXPECT_EQ(outcome.files[0].sourcePath, files.file(wait)->facts.SourcePath);
    EXPECT_EQ(outcome.files[0].status, "Finish");
    EXPECT_EQ(outcome.files[0].outputFile, output("wait"));
    EXPECT_EQ(outcome.files[1].status, "Stop");
}

TEST_F(BatchRun, SeveralJobsRunSideBySideAndEachFreeSlotTakesTheNextCheckedFile)
{
    const RowId slow = add("slow");
    const RowId wait = add("wait");
    const RowId b = add("b");
    add("c");
    batch.setJobs(2);
    ASSERT_TRUE(batch.start());
    // The two slots take the first two checked files at once, and a single stateChanged covers the
    // start.
    EXPECT_EQ(batch.runningFiles(), QList<RowId>({slow, wait}));
    EXPECT_EQ(jobsTold, QStringList({"start slow", "start wait"}));
    EXPECT_EQ(stateChanges, 1);
    const BatchPosition atStart = batch.position();
    // The running files are numbers 1 to 2 of the four that are checked.
    EXPECT_EQ(atStart.fileNumber, 1);
    EXPECT_EQ(atStart.lastFileNumber, 2);
    EXPECT_EQ(atStart.runningFiles, 2);
    EXPECT_EQ(atStart.fileCount, 4);
    EXPECT_TRUE(atStart.wholeBatch);

    // Read as its turn comes, not at the start.
    files.setChecked(b, false);
    ASSERT_TRUE(waitUntil([this] { return jobsTold.contains("end c"); }, 30000));
    // wait ends after its one-second sleep. The free slot then takes c, since b is unchecked,
    // while slow keeps running.
    EXPECT_EQ(jobsTold, QStringList({"start slow", "start wait", "end wait", "start c", "end c"}));
    EXPECT_EQ(batch.runningFiles(), QList<RowId>({slow}));
    EXPECT_EQ(statuses(), QStringList({"25.00%", "Finish", "Status", "Finish"}));
    EXPECT_EQ(batch.position().fileNumber, 1) << "the slow file is still the first of the batch";
    EXPECT_EQ(batch.position().runningFiles, 1);
    EXPECT_TRUE(outcomes.isEmpty());
    // The bar follows the whole batch: the two converted files and a quarter
    // of the slow one of three files of equal length.
    ASSERT_FALSE(progress.isEmpty());
    // (1 + 1 + 0.25) / 3 = 0.75 of the batch, that is 7500.
    EXPECT_EQ(progress.last(), 7500);
    EXPECT_EQ(progress.count(0), 0) << "a job's end does not empty a bar of the whole batch";

    batch.stop();
    // slow becomes Stop, and the skipped b still reads Status.
    EXPECT_EQ(statuses(), QStringList({"Stop", "Finish", "Status", "Finish"}));
    const BatchOutcome& outcome = batch.outcome();
    ASSERT_EQ(outcome.files.size(), 3);
    EXPECT_EQ(outcome.files[0].status, "Stop") << "the outcome keeps the order the files were taken in";
    EXPECT_EQ(outcome.files[1].status, "Finish");
    EXPECT_EQ(outcome.files[2].outputFile, output("c"));
}

TEST_F(BatchRun, AFailingJobLeavesTheOthersRunningAndTheBatchEndsOnceAfterTheLast)
{
    add("broken");
    add("wait");
    add("c");
    // d fails while its job is prepared, and as the batch's fourth file it opens no box.
    prepareErrors["d"] = "no size";
    add("d");
    batch.setJobs(2);
    QStringList toldWhenFinished;
    QList<RowId> runningWhenFinished{NoRow};
    // These are captured inside the finished handler, to see what had been told, and what was
    // running, at that moment.
    QObject::connect(&batch, &Batch::finished, [&] {
        toldWhenFinished = jobsTold;
        runningWhenFinished = batch.runningFiles();
    });
    ASSERT_TRUE(batch.start());
    ASSERT_TRUE(over());
    idle(300);
    // broken fails quickly and c takes its slot, so wait, with its one-second sleep, is the last
    // job to end.
    EXPECT_EQ(statuses(), QStringList({"Failed", "Finish", "Finish", "Failed"}));
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_EQ(outcomes[0].converted(), 2);
    EXPECT_EQ(outcomes[0].failures(), QStringList({"broken.avi: in.avi: Invalid data found when processing input",
                                                 "d.avi: no size"}));
    EXPECT_EQ(toldWhenFinished.last(), "end wait") << "finished follows the last job";
    EXPECT_TRUE(runningWhenFinished.isEmpty());
    EXPECT_EQ(stateChanges, 2) << "started, over";
    EXPECT_TRUE(desktop->messages.isEmpty()) << "only the first job of a batch may open a box";
    EXPECT_EQ(progress.last(), 0);
    EXPECT_EQ(progress.count(0), 1);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end() - 1)) << "the batch only ever moves on";
}

TEST_F(BatchRun, PauseHoldsEveryJobAndStopEndsThemAllWithTheirPartialFiles)
{
    add("slow");
    add("slow too");
    add("c");
    for (const QString caption : {"slow", "slow too"}) {
        // Each slow job's partial output file exists beforehand, and after stop both files must be
        // gone.
        QFile partial(partialOutputPath(output(caption)));
        ASSERT_TRUE(partial.open(QIODevice::WriteOnly)) << "as the job's reservation leaves it";
    }
    batch.setJobs(2);
    ASSERT_TRUE(batch.start());
    // Both encoders have printed their first reading before the pause.
    ASSERT_TRUE(waitUntil([this] { return statuses() == QStringList({"25.00%", "25.00%", "Status"}); }, 60000))
        << statuses().join(' ').toStdString();
    // Each check waits for the processes to reach the state it looks for: a
    // loaded machine may take its time to deliver a signal. The encoder's
    // shell may be caught forking its sleep: a second process of the same
    // command line for a moment.
    const auto encodersIn = [this](const QString& caption, auto isInState) {
        return waitUntil(
            [&] {
                const QList<char> states = encodersWriting(output(caption)).values();
                return !states.isEmpty() && std::all_of(states.begin(), states.end(), isInState);
            },
            30000);
    };
    batch.pause();
    EXPECT_TRUE(batch.isPaused());
    EXPECT_EQ(statuses(), QStringList({"Paused", "Paused", "Status"})) << "the running files say they are paused";
    // Builds diagnostic text for each such process, giving its id, state letter and command line,
    // which is shown when a check fails.
    const auto states = [this](const QString& caption) {
        QStringList text;
        const QMap<int, char> found = encodersWriting(output(caption));
        for (auto it = found.cbegin(); it != found.cend(); ++it)
            text.append(QStringLiteral("%1:%2 %3").arg(it.key()).arg(QChar(it.value())).arg(commandLineOf(it.key())));
        return (caption + " -> " + text.join(", ")).toStdString();
    };
    for (const QString caption : {"slow", "slow too"})
        EXPECT_TRUE(encodersIn(caption, [](char state) { return state == 'T'; })) << states(caption);
    batch.resume();
    EXPECT_EQ(statuses(), QStringList({"25.00%", "25.00%", "Status"})) << "and show their progress again";
    for (const QString caption : {"slow", "slow too"})
        EXPECT_TRUE(encodersIn(caption, [](char state) { return state != 'T'; })) << states(caption);

    batch.stop();
    EXPECT_FALSE(batch.isRunning());
    EXPECT_TRUE(batch.runningFiles().isEmpty());
    EXPECT_EQ(statuses(), QStringList({"Stop", "Stop", "Status"}));
    EXPECT_EQ(jobsTold, QStringList({"start slow", "start slow too"}));
    EXPECT_TRUE(batch.hasStoppedEncoders());
    // Stopping two encoders yields a single stoppedEncodersEnded signal, sent once both have
    // ended.
    ASSERT_TRUE(waitUntil([this] { return stoppedEncodersEnded == 1; }, 30000));
    EXPECT_FALSE(batch.hasStoppedEncoders());
    for (const QString caption : {"slow", "slow too"}) {
        // Each encoder process must be gone, and its partial file removed.
        EXPECT_TRUE(waitUntil([&] { return encodersWriting(output(caption)).isEmpty(); }, 30000))
            << caption.toStdString();
        EXPECT_FALSE(QFile::exists(partialOutputPath(output(caption)))) << caption.toStdString();
    }
    EXPECT_TRUE(outcomes.isEmpty());
}

// The files an earlier batch converted are taken again, or left as they are.
TEST_F(BatchRun, ConvertedFilesAreConvertedAgainOrLeftAsTheyAre)
{
    const RowId done = add("done");
    add("new");
    const RowId unchecked = add("unchecked", false);
    files.setStatus(done, Batch::Finished);
    files.setStatus(unchecked, Batch::Finished);
    // checked counts done and new, while converted counts only the checked rows that already read
    // Finish.
    EXPECT_EQ(batch.checkedFiles().checked, 2);
    EXPECT_EQ(batch.checkedFiles().converted, 1) << "unchecked rows do not count";

    // Skip leaves done as it is, so only new runs.
    ASSERT_TRUE(batch.start(Batch::Converted::Skip));
    ASSERT_TRUE(over());
    EXPECT_EQ(jobsTold, QStringList({"start new", "end new"}));
    // done shows only the Finish set above, so the batch never wrote to its row.
    EXPECT_EQ(statusesShown.value("done"), QStringList({"Finish"})) << "the converted row keeps what it showed";
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_EQ(outcomes[0].files.size(), 1);

    files.setChecked(files.idAt(1), false);
    // With new unchecked, Skip finds only an already converted file and refuses to start.
    EXPECT_FALSE(batch.start(Batch::Converted::Skip)) << "nothing left to convert";
    EXPECT_FALSE(batch.isRunning());
    // Again takes the converted file as well.
    ASSERT_TRUE(batch.start(Batch::Converted::Again));
    ASSERT_TRUE(over());
    EXPECT_EQ(jobsTold.mid(2), QStringList({"start done", "end done"}));
}

} // namespace
