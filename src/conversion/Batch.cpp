/*
 * Converts the checked files of a FileListModel through a pool of slots, each owning a
 * ConversionRunner whose callbacks route readings and job ends back here. start() resets the batch
 * and sizes the pool, fillSlots() hands free slots to launchNext(), and each jobEnded() frees its
 * slot and calls fillSlots() again until no file is left and no job runs, which ends the batch.
 * The next file is asked of the list after m_lastTaken each time, so edits made during the run
 * count. Each file taken gets a BatchOutcome entry that settle() fills in later. TimeLeft gets
 * per-file readings with one job and whole-batch readings with several.
 */
#include "conversion/Batch.h"

#include "conversion/FailureReason.h"
#include "joblist/ProgressText.h"
#include "platform/AppError.h"
#include "platform/Desktop.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>

namespace {

QString fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The batch's clock: it starts with the program and only ever goes on.
qint64 steadyMs()
{
    // Built on the first call; as a static local, every later call reads the same running timer.
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

} // namespace

int BatchOutcome::converted() const
{
    // Running entries have an empty status, so only files already finished count.
    return int(std::count_if(files.cbegin(), files.cend(),
                             [](const FileOutcome& file) { return file.status == Batch::Finished; }));
}

QStringList BatchOutcome::failures() const
{
    QStringList failed;
    for (const FileOutcome& file : files) {
        if (file.status == Batch::Failed)
            failed.append(fileNameOf(file.sourcePath) + ": " + file.reason);
    }
    return failed;
}

Batch::Batch(FileListModel& files, Prepare prepare, QObject* parent)
    : QObject(parent), m_files(files), m_prepare(std::move(prepare)), m_timeLeft(&steadyMs)
{
    // One slot exists from the start, so a one-job batch never needs addSlot() in start().
    addSlot();
}

// The runners go before the slots their callbacks refer to.
Batch::~Batch()
{
    // Deleted here because QObject's own destructor, which would delete children, runs only after
    // m_slots has been destroyed.
    for (const std::unique_ptr<Slot>& slot : m_slots)
        delete slot->runner;
}

Batch::Slot& Batch::addSlot()
{
    // Slots sit behind unique_ptr so the slot reference captured by the callbacks stays valid when
    // the vector grows.
    Slot& slot = *m_slots.emplace_back(std::make_unique<Slot>());
    // The callbacks are, in order: per-reading progress, a second value sent to the bar only with
    // one job, and the job's end.
    slot.runner = new ConversionRunner({[this, &slot](int value) { progress(slot, value); },
                                        [this](int value) {
                                            if (!wholeBatch())
                                                emit progressChanged(value);
                                        },
                                        [this, &slot](const JobEnd& end) { jobEnded(slot, end); }},
                                       this);
    connect(slot.runner, &ConversionRunner::stoppedRunsEnded, this, [this] {
        // Sent only once no runner of any slot still has a stopped run.
        if (!hasStoppedEncoders())
            emit stoppedEncodersEnded();
    });
    return slot;
}

void Batch::setJobs(int jobs)
{
    // Zero or negative becomes one; takes effect at the next start().
    m_jobs = std::max(1, jobs);
}

RowId Batch::nextToConvert(RowId after) const
{
    RowId file = m_files.nextChecked(after);
    // With Skip, rows showing Finished are passed over; the list's status is the only record of an
    // earlier conversion.
    while (file != NoRow && m_skipConverted && m_files.file(file)->status == Finished)
        file = m_files.nextChecked(file);
    return file;
}

Batch::CheckedFiles Batch::checkedFiles() const
{
    CheckedFiles files;
    for (RowId file = m_files.nextChecked(NoRow); file != NoRow; file = m_files.nextChecked(file)) {
        ++files.checked;
        files.converted += m_files.file(file)->status == Finished ? 1 : 0;
    }
    return files;
}

bool Batch::start(Converted converted)
{
    if (isRunning())
        return false;
    m_skipConverted = converted == Converted::Skip;
    const RowId first = nextToConvert(NoRow);
    if (first == NoRow)
        return false;
    m_outcome = {};
    m_fileNumber = 0;
    m_lastTaken = NoRow;
    m_endedSecs = 0;
    m_paused = false;
    int checked = 0;
    // Walks every file the batch will reach; e.g. 7 files with 3 jobs set gives m_batchJobs 3, and
    // 2 files give 2.
    for (RowId file = first; file != NoRow; file = nextToConvert(file), ++checked)
        m_files.setStatus(file, FileListModel::InitialStatus);
    // A batch of one file is the classic one, and stays so when files are
    // checked while it runs.
    m_batchJobs = std::min(m_jobs, checked);
    // Slots are never removed, so a pool grown by an earlier batch is reused; only the first
    // m_batchJobs are filled.
    while (int(m_slots.size()) < m_batchJobs)
        addSlot();
    m_timeLeft.startBatch();
    m_running = true;
    // True lets the first preparation failure show a box and the first launch emit stateChanged.
    fillSlots(true);
    return true;
}

void Batch::fillSlots(bool startOfBatch)
{
    // A box about a job that cannot be prepared waits for the user, who may
    // stop the batch meanwhile.
    for (int i = 0; i < m_batchJobs && m_running; ++i) {
        Slot& slot = *m_slots[size_t(i)];
        // A free slot that finds no file left stops the loop, since later slots would find none
        // either.
        if (slot.file == NoRow && !launchNext(slot, startOfBatch))
            break;
    }
    // Also reached when every file failed to prepare: the batch then ends at once with all of them
    // failed.
    if (m_running && busySlots().isEmpty())
        endBatch();
}

bool Batch::launchNext(Slot& slot, bool& startOfBatch)
{
    // m_lastTaken and m_fileNumber advance even for files that fail, so the numbering counts them
    // and the next search starts past them.
    for (RowId file = nextToConvert(m_lastTaken); file != NoRow && m_running; file = nextToConvert(file)) {
        m_lastTaken = file;
        ++m_fileNumber;
        // Taken before preparing, so a file that cannot be prepared still gets its outcome entry.
        const int outcomeIndex = take(file);
        try {
            JobRecord job = m_prepare(*m_files.file(file));
            slot.file = file;
            slot.number = m_fileNumber;
            slot.outcomeIndex = outcomeIndex;
            // Milliseconds to seconds: 90500 gives 90.5.
            slot.lengthSecs = double(job.duration_ms) / 1000;
            slot.progress = 0;
            if (!wholeBatch())
                m_timeLeft.startFile(slot.lengthSecs);
            slot.runner->launch(std::move(job));
            // std::exchange returns the old flag and clears it, so stateChanged goes out once, at
            // the first launch.
            if (std::exchange(startOfBatch, false))
                emit stateChanged();
            emit fileStarted(file);
            return true;
        } catch (const AppError& error) {
            // Someone who just pressed Start hears why at once; a batch that
            // runs unattended says it in the file's row and at its end.
            if (startOfBatch)
                desktop().message(Desktop::Box::Error, error.text(), Desktop::Buttons::Ok);
            fail(file, outcomeIndex, {}, error.text(), error.text());
        }
        // Through the reference this also holds for the other slots of the same fillSlots() call,
        // so only the first file tried can show a box.
        startOfBatch = false;
    }
    return false;
}

void Batch::endBatch()
{
    m_running = false;
    m_paused = false;
    emit progressChanged(0);
    emit stateChanged();
    emit finished(m_outcome);
}

QList<Batch::Slot*> Batch::busySlots() const
{
    QList<Slot*> busy;
    for (const std::unique_ptr<Slot>& slot : m_slots) {
        if (slot->file != NoRow)
            busy.append(slot.get());
    }
    // Ordered by file number, so first() is the earliest-started running file.
    std::sort(busy.begin(), busy.end(), [](const Slot* a, const Slot* b) { return a->number < b->number; });
    return busy;
}

QList<RowId> Batch::runningFiles() const
{
    QList<RowId> files;
    for (const Slot* slot : busySlots())
        files.append(slot->file);
    return files;
}

RowId Batch::currentFile() const
{
    const QList<Slot*> busy = busySlots();
    return busy.isEmpty() ? NoRow : busy.first()->file;
}

QString Batch::statusText() const
{
    const QList<Slot*> busy = busySlots();
    return busy.isEmpty() ? QString() : busy.first()->runner->statusText();
}

bool Batch::hasStoppedEncoders() const
{
    return std::any_of(m_slots.cbegin(), m_slots.cend(),
                       [](const std::unique_ptr<Slot>& slot) { return slot->runner->hasStoppedRuns(); });
}

// The running file's status and the window's bar follow each reading.
void Batch::progress(Slot& slot, int value)
{
    slot.progress = value;
    // A reading the encoder wrote just before it was held keeps "Paused".
    if (m_paused)
        slot.heldStatus = ProgressStatusText(value);
    else
        m_files.setStatus(slot.file, ProgressStatusText(value));
    if (!wholeBatch()) {
        // laterSecs() lets TimeLeft count the files still to come after this one.
        m_timeLeft.reading(value, laterSecs());
        emit progressChanged(value);
        return;
    }
    followProgress();
}

// A batch of several jobs is reckoned as a whole: what its jobs converted so
// far, together, against what is left of them all.
void Batch::followProgress()
{
    const MediaSecs secs = batchSecs();
    m_timeLeft.readingOfAll(secs.converted, secs.total - secs.converted);
    emit progressChanged(batchProgress());
}

Batch::MediaSecs Batch::batchSecs() const
{
    // Example: ended jobs 60 s, files to come 120 s, one 100 s job at 2500 give converted 85 and
    // total 280, so batchProgress() is 3035.
    MediaSecs secs{m_endedSecs, m_endedSecs + laterSecs()};
    for (const Slot* slot : busySlots()) {
        // The clamp makes a job of unknown length (-1) count as nothing converted.
        secs.converted += slot->lengthSecs * std::clamp(slot->progress, 0, 10000) / 10000.0;
        secs.total += slot->lengthSecs;
    }
    return secs;
}

int Batch::batchProgress() const
{
    const MediaSecs secs = batchSecs();
    // A batch whose files all have zero length shows 0 rather than dividing by zero.
    return secs.total > 0 ? int(secs.converted * 10000 / secs.total) : 0;
}

double Batch::laterSecs() const
{
    double secs = 0;
    // Walks the rest of the list on each call, so lengths of files checked meanwhile are included.
    for (RowId file = nextToConvert(m_lastTaken); file != NoRow; file = nextToConvert(file)) {
        secs += double(m_files.file(file)->times.lengthMs()) / 1000;
    }
    return secs;
}

BatchPosition Batch::position() const
{
    const QList<Slot*> busy = busySlots();
    if (!isRunning() || busy.isEmpty())
        return {};
    // Files numbered so far plus those still to come; checking more files while it runs raises the
    // count.
    int fileCount = m_fileNumber;
    for (RowId file = nextToConvert(m_lastTaken); file != NoRow; file = nextToConvert(file))
        ++fileCount;
    BatchPosition position{busy.first()->number, fileCount, m_timeLeft.estimate(), isPaused(),
                           busy.first()->progress};
    if (wholeBatch()) {
        position.wholeBatch = true;
        // With several jobs the position spans the first and last running numbers.
        position.lastFileNumber = busy.last()->number;
        position.runningFiles = int(busy.size());
        position.progress = batchProgress();
    }
    return position;
}

int Batch::take(RowId file)
{
    const ListedFile* listed = m_files.file(file);
    // The other fields stay empty until settle() fills them when the job is over.
    m_outcome.files.append({listed ? listed->facts.SourcePath : QString(), {}, {}, {}, {}});
    return int(m_outcome.files.size()) - 1;
}

void Batch::settle(int outcomeIndex, const QString& status, const QString& outputFile, const QString& reason,
                   const QString& details)
{
    FileOutcome& outcome = m_outcome.files[outcomeIndex];
    outcome.status = status;
    outcome.outputFile = outputFile;
    outcome.reason = reason;
    outcome.details = details;
}

void Batch::fail(RowId file, int outcomeIndex, const QString& outputFile, const QString& detail,
                 const QString& reason)
{
    settle(outcomeIndex, Failed, outputFile, reason, detail);
    // The row gets the encoder's detail; the outcome keeps both detail and reason.
    m_files.setStatus(file, Failed, detail);
    emit fileEnded(file, reason);
}

void Batch::jobEnded(Slot& slot, const JobEnd& end)
{
    // Freeing the slot first lets fillSlots() below reuse it.
    const RowId file = std::exchange(slot.file, NoRow);
    // Failed jobs count as ended too, so whole-batch progress moves past them.
    m_endedSecs += slot.lengthSecs;
    // A job whose encoder failed is marked so, checked or not: the user must
    // not take its row for a finished one.
    if (!end.succeeded) {
        const QString reason = failureReason(end.messages, end.exitCode);
        QStringList detail = end.messages;
        // The reason is appended only when the messages lack it, so the detail holds it once.
        if (!detail.join('\n').contains(reason))
            detail.append(reason);
        fail(file, slot.outcomeIndex, end.record.output_file, detail.join('\n'), reason);
    } else {
        settle(slot.outcomeIndex, Finished, end.record.output_file);
        // A row unchecked while its job ran keeps the status it had.
        if (const ListedFile* listed = m_files.file(file); listed && listed->checked)
            m_files.setStatus(file, Finished);
        emit fileEnded(file, {});
    }
    if (wholeBatch())
        followProgress();
    // A paused batch starts nothing new until it goes on.
    if (!m_paused)
        fillSlots(false);
}

void Batch::stop()
{
    if (!isRunning())
        return;
    // Each busy slot is freed and settled here rather than through jobEnded(), and endBatch() is
    // not called, so neither fileEnded nor finished is sent.
    for (Slot* slot : busySlots()) {
        slot->runner->stop();
        settle(slot->outcomeIndex, Stopped, {});
        m_files.setStatus(std::exchange(slot->file, NoRow), Stopped);
    }
    m_outcome.stopped = true;
    m_running = false;
    m_paused = false;
    emit progressChanged(0);
    emit stateChanged();
}

void Batch::pause()
{
    if (!isRunning() || isPaused())
        return;
    // Every runner is held, idle ones included.
    for (const std::unique_ptr<Slot>& slot : m_slots)
        slot->runner->pause();
    for (Slot* slot : busySlots()) {
        const ListedFile* listed = m_files.file(slot->file);
        // The current row status is saved for resume() to restore.
        slot->heldStatus = listed ? listed->status : QString();
        m_files.setStatus(slot->file, Paused);
    }
    m_paused = true;
    m_timeLeft.pause();
    emit stateChanged();
}

void Batch::resume()
{
    if (!isPaused())
        return;
    for (const std::unique_ptr<Slot>& slot : m_slots)
        slot->runner->resume();
    for (Slot* slot : busySlots())
        m_files.setStatus(slot->file, slot->heldStatus);
    m_paused = false;
    m_timeLeft.resume();
    emit stateChanged();
    // Slots freed while paused are filled now; this may end the batch when nothing is left.
    fillSlots(false);
}
