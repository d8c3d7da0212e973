/*
 * Carries one command-line conversion through the window's file list, adder and batch. start
 * resolves the inputs and hands them to FileAdder, whose signals record or fail each file; added()
 * then applies the cut, skips existing outputs and starts Batch. Batch calls prepare for each job
 * and signals each start, progress change and end. Every handler runs inside step, so a thrown
 * exception prints its message and ends the run with status 1. finish acts only once: it writes
 * the log and emits over. interrupt stops the adder or the batch, and stopped() ends the run with
 * 128 plus the signal.
 */
#include "cli/ConversionRun.h"

#include "cli/Console.h"
#include "cli/RunReport.h"
#include "conversion/BatchLog.h"
#include "conversion/JobPreparation.h"
#include "conversion/OutputName.h"
#include "conversion/PlannedBitrate.h"
#include "probe/TimeText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <exception>

#include <sys/stat.h>

namespace {

const QString NoSuchFile = QStringLiteral("no such file or folder");
const QString Skipped = QStringLiteral("skipped");
const QString Interrupted = QStringLiteral("interrupted; its partial output is removed");

// Whether a path names nothing at all, rather than something this program may
// not look at or whose name it was given with its bad bytes replaced: adding
// tells why for those.
bool namesNothing(const QString& path)
{
    // errno is read only when stat failed; EACCES and other failures count as something named, so
    // the adder gives its own reason.
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) != 0 && errno == ENOENT
           && !path.contains(QChar::ReplacementCharacter);
}

} // namespace

// The members are built in their declared order, which this list follows: the profile selection
// needs the store, the adder needs the file list and the probe, and the batch needs the file list.
ConversionRun::ConversionRun(const QString& programDir, const QString& profileStorePath, Console& console,
                             QObject* parent)
    : QObject(parent),
      m_programDir(programDir),
      m_console(console),
      m_profileStore(profileStorePath),
      m_profiles(programDir, m_profileStore, ProfileSelection::StoreUse::ReadOnly),
      m_probe(programDir + QStringLiteral("register.dat"), programDir),
      m_adder(m_files, m_probe),
      m_batch(m_files, [this](const ListedFile& file) { return prepare(file); })
{
    connect(&m_adder, &FileAdder::probing, this,
            [this](const QString& name) { m_console.progress(QStringLiteral("Reading ") + name); });
    connect(&m_adder, &FileAdder::added, this,
            [this](RowId file, const QString& name) { step([&] { m_sources.insert(file, name); }); });
    connect(&m_adder, &FileAdder::refused, this, [this](const QString& name, const AddRefusal& refusal) {
        step([&] { fail(name, refusal.reason); });
    });
    // Without an encoder that can run, no file converts: each says why.
    connect(&m_adder, &FileAdder::cannotAdd, this, [this](const QString& why, const QStringList& leftOut) {
        step([&] {
            for (const QString& name : leftOut)
                fail(name, why);
        });
    });
    // added() runs only once every file has been probed or refused.
    connect(&m_adder, &FileAdder::finished, this, [this] { step([this] { added(); }); });
    connect(&m_batch, &Batch::fileStarted, this, [this](RowId file) { step([&] { fileStarted(file); }); });
    connect(&m_batch, &Batch::progressChanged, this, [this](int value) { step([&] { showProgress(value); }); });
    connect(&m_batch, &Batch::fileEnded, this,
            [this](RowId file, const QString& failure) { step([&] { fileEnded(file, failure); }); });
    // Failures from before the batch started also count towards status 1.
    connect(&m_batch, &Batch::finished, this, [this] { step([this] { finish(m_failed > 0 ? 1 : 0); }); });
    connect(&m_batch, &Batch::stoppedEncodersEnded, this, [this] { step([this] { stopped(); }); });
}

void ConversionRun::start(const QStringList& inputs, const QString& outputFolder, const std::optional<CutOption>& cut)
{
    step([&] {
        // A start after an interrupt or a finish does nothing.
        if (m_over)
            return;
        m_outputFolder = outputFolder;
        m_cut = cut;
        takeIn(inputs);
    });
}

void ConversionRun::takeIn(const QStringList& inputs)
{
    QList<FileAdder::Entry> entries;
    for (const QString& input : inputs) {
        // The encoder runs in the program's folder: it must be given whole paths.
        const QFileInfo info(QDir::cleanPath(QDir::current().absoluteFilePath(input)));
        const QString path = info.filePath();
        if (namesNothing(path)) {
            // A missing path fails at once and never reaches the adder.
            fail(path, NoSuchFile);
        } else if (info.isDir()) {
            QList<FileAdder::Entry> found = FileAdder::folderEntries(path).entries;
            // This is only a message; m_failed does not rise, so an empty folder alone leaves the
            // exit status at 0.
            if (found.isEmpty())
                m_console.error(path + QStringLiteral(" holds no video files that adding a folder takes; "
                                                      "give other files by name"));
            // Files found in a folder are shown by their full path.
            for (FileAdder::Entry& entry : found)
                entry.shownName = entry.sourcePath;
            entries.append(found);
        } else {
            entries.append({path, path, {}});
        }
    }
    // All entries go to the adder in one call; each outcome comes back through its signals.
    m_adder.add(entries);
}

void ConversionRun::added()
{
    if (m_interruptedBy)
        return; // interrupt() goes on from here
    // The cut comes first, so files it unchecks are not considered for skipping.
    if (m_cut)
        cutFiles();
    if (m_existing == ExistingOutput::Skip)
        skipExistingOutputs();
    // Only checked files are counted; m_batchSecs sums their lengths in seconds as the basis of
    // whole-batch progress.
    for (int row = 0; row < m_files.count(); ++row) {
        const ListedFile& file = *m_files.file(m_files.idAt(row));
        if (!file.checked)
            continue;
        ++m_filesToConvert;
        m_batchSecs += double(file.times.lengthMs()) / 1000;
    }
    m_batchClock.start();
    // When the batch does not start, the run ends here with the status from failures so far.
    if (!m_batch.start())
        finish(m_failed > 0 ? 1 : 0);
}

void ConversionRun::cutFiles()
{
    for (int row = 0; row < m_files.count(); ++row)
        cutFile(*m_files.file(m_files.idAt(row)));
}

// The cut is taken as far as the file goes; one that starts past its end
// leaves nothing to convert.
void ConversionRun::cutFile(const ListedFile& file)
{
    // A duration of 0 or less means the length is unknown.
    const qint64 length = file.times.DurationMs;
    QString unusable;
    // With a length of 60000 ms, a cut of 10000 to 90000 is set as 10000 to 60000, and a cut from
    // 70000 is unusable. With an unknown length, 5000 to 20000 is set as given.
    if (length > 0 && m_cut->begin >= length)
        unusable = QStringLiteral("the cut starts at %1, past the file's end at %2")
                       .arg(MillisecondsToClock(m_cut->begin), MillisecondsToClock(length));
    else if (length <= 0 && !m_cut->end)
        unusable = QStringLiteral("the file's length is unknown, so the cut needs an end");
    if (unusable.isEmpty()) {
        const qint64 end = m_cut->end.value_or(length);
        m_files.setCut(file.id, m_cut->begin, length > 0 ? std::min(end, length) : end);
        return;
    }
    const RowId id = file.id;
    // Unchecked, so the batch will not convert it; the failure is reported as one the batch did
    // not take.
    m_files.setChecked(id, false);
    m_files.setStatus(id, Batch::Failed, unusable);
    fail(sourceOf(id), unusable, factsOf(id));
}

// A complete output has its final name; one still under its partial name
// was never finished, and is converted again.
void ConversionRun::skipExistingOutputs()
{
    const QString extension = m_profiles.profile().OutputExtension();
    for (int row = 0; row < m_files.count(); ++row) {
        const ListedFile& file = *m_files.file(m_files.idAt(row));
        // Only the name the output would take first is checked; unchecked files are not
        // considered.
        const QString output = FirstOutputPath(m_outputFolder, file.caption, extension);
        const QFileInfo found(output);
        if (!file.checked || !found.exists())
            continue;
        const RowId id = file.id;
        m_files.setChecked(id, false);
        ++m_skipped;
        // The existing output's size is reported; as a file the batch did not take, it is kept for
        // the log.
        report({sourceOf(id), output, Skipped, 0.0, found.size(), QStringLiteral("its output exists already"),
                factsOf(id)},
               false);
    }
}

FileFacts ConversionRun::factsOf(RowId file) const
{
    const ListedFile& listed = *m_files.file(file);
    FileFacts facts;
    // Each fact is set only when known; before prepare, m_jobs.value gives a Job with no planned
    // size.
    if (listed.times.DurationMs > 0)
        facts.durationMs = listed.times.DurationMs;
    if (const QFileInfo source(listed.facts.SourcePath); source.exists())
        facts.bytes = source.size();
    facts.plannedSize = m_jobs.value(file).plannedSize;
    return facts;
}

// Called by the batch for each job it starts.
JobRecord ConversionRun::prepare(const ListedFile& file)
{
    const JobSettings settings{m_profiles.profile(), m_profiles.lists().state()};
    // Only what earlier runs left is replaced: two files of one name in this
    // run ("clip.avi", "clip.mp4") both keep their outputs.
    const bool replaces = m_existing != ExistingOutput::NewName
                          && !m_outputsMade.contains(FirstOutputPath(m_outputFolder, file.caption,
                                                                     settings.profile.OutputExtension()));
    const PreparedJob job =
        PrepareJob(settings, {file.facts, file.times, file.caption}, m_outputFolder,
                   {m_programDir + QStringLiteral("register.dat"), m_programDir},
                   replaces ? OutputNaming::Replace : OutputNaming::FreeName);
    // The actual output name is recorded, so a later file of the same caption takes a free name
    // instead of replacing this one.
    m_outputsMade.insert(job.record.output_file);
    // A kbit/s over a millisecond is an eighth of a byte.
    const qint64 plannedSize = qint64(PlannedOutputBitrate(settings, file.facts)) * job.record.duration_ms / 8;
    m_jobs.insert(file.id, {job.record.output_file, double(job.record.duration_ms) / 1000,
                            job.record.duration_ms > 0 ? std::optional(plannedSize) : std::nullopt, {}});
    return job.record;
}

void ConversionRun::fileStarted(RowId file)
{
    ++m_filesStarted;
    m_jobs[file].clock.start();
    // With several jobs at once, the batch line takes the place of the per-file "starting" line.
    if (!m_batch.position().wholeBatch)
        showJobLine(file, QStringLiteral("starting"));
}

// A job's end and the batch's end put the bar back to 0; the result line
// takes the job's place then. Several jobs at once share one line for the
// whole batch.
void ConversionRun::showProgress(int value)
{
    const BatchPosition position = m_batch.position();
    const RowId file = m_batch.currentFile();
    // A value of 0, no current file, or a repeated value produces neither a line nor a JSON event.
    if (value == 0 || file == NoRow || value == m_lastProgress)
        return;
    m_lastProgress = value;
    // Starts with the batch's length and elapsed time; with one job at a time, these are replaced
    // by the job's own.
    ProgressFacts progress{{}, position.wholeBatch, value, m_batchSecs, m_batchClock.elapsed()};
    for (const RowId running : m_batch.runningFiles())
        progress.sources.append(sourceOf(running));
    if (position.wholeBatch) {
        showBatchLine(position);
    } else {
        progress.durationSecs = m_jobs.value(file).durationSecs;
        progress.elapsedMs = m_jobs.value(file).clock.elapsed();
        showJobLine(file, progressText(value, progress.durationSecs, progress.elapsedMs));
    }
    m_console.progressEvent(progress);
}

// "[3-4/7] 2 files  42.17%  1.8x  00:01:10 left"
void ConversionRun::showBatchLine(const BatchPosition& position)
{
    // Shows "3-4" when the running files span several numbers, and "3" otherwise.
    const QString which = position.lastFileNumber > position.fileNumber
                              ? QStringLiteral("%1-%2").arg(position.fileNumber).arg(position.lastFileNumber)
                              : QString::number(position.fileNumber);
    m_console.progress(QStringLiteral("[%1/%2] %3 file%4  %5")
                           .arg(which)
                           .arg(m_filesToConvert)
                           .arg(position.runningFiles)
                           .arg(position.runningFiles == 1 ? QString() : QStringLiteral("s"),
                                progressText(position.progress, m_batchSecs, m_batchClock.elapsed())));
}

void ConversionRun::showJobLine(RowId file, const QString& state)
{
    // Only the file's name is shown, to keep the progress line short.
    const QString name = QFileInfo(sourceOf(file)).fileName();
    m_console.progress(QStringLiteral("[%1/%2] %3  %4").arg(m_filesStarted).arg(m_filesToConvert).arg(name, state));
}

void ConversionRun::fileEnded(RowId file, const QString& failure)
{
    // A job that could not be prepared never started, and wrote nothing.
    const bool ran = m_jobs.contains(file);
    // A file that never ran reports 0 seconds.
    FileResult result{sourceOf(file), {}, Batch::Finished,
                      ran ? m_jobs.value(file).clock.elapsed() / 1000.0 : 0.0, {}, failure, factsOf(file)};
    if (!failure.isEmpty()) {
        result.status = Batch::Failed;
        ++m_failed;
    } else {
        result.output = m_jobs.value(file).output;
        // The size is read from the finished output on disk.
        result.size = QFileInfo(result.output).size();
        ++m_converted;
    }
    report(result, true);
}

void ConversionRun::interrupt(int signal)
{
    step([&] {
        // A second interrupt, or one after the run is over, does nothing.
        if (m_over || m_interruptedBy)
            return;
        m_interruptedBy = signal;
        if (m_adder.isAdding())
            m_adder.stop();
        if (m_batch.isRunning()) {
            m_stoppedFiles = m_batch.runningFiles();
            m_batch.stop();
            // Running files are reported as stopped at once; because the batch took them, they are
            // not added to m_notTaken.
            for (const RowId file : m_stoppedFiles)
                report({sourceOf(file), {}, Batch::Stopped, m_jobs.value(file).clock.elapsed() / 1000.0, {},
                        Interrupted, factsOf(file)},
                       true);
            if (m_batch.hasStoppedEncoders())
                return; // stopped() follows once their encoders have gone
        }
        stopped();
    });
}

// The encoder removes its partial output when asked to end; one that had to
// be killed could not.
void ConversionRun::stopped()
{
    // The batch may signal this without an interrupt; only an interrupted run ends here.
    if (!m_interruptedBy)
        return;
    for (const RowId file : m_stoppedFiles)
        QFile::remove(partialOutputPath(m_jobs.value(file).output));
    // SIGINT, signal 2, gives status 130.
    finish(128 + *m_interruptedBy);
}

QString ConversionRun::sourceOf(RowId file) const
{
    // Falls back to the listed source path when no shown name was recorded.
    return m_sources.value(file, m_files.file(file)->facts.SourcePath);
}

void ConversionRun::fail(const QString& source, const QString& reason, const FileFacts& facts)
{
    // Counts the failure and keeps it for the log, because the batch never saw this file.
    ++m_failed;
    report({source, {}, Batch::Failed, 0.0, {}, reason, facts}, false);
}

void ConversionRun::report(const FileResult& result, bool takenByBatch)
{
    m_console.result(result, {m_profiles.slot(), m_profiles.profile().ProfileName});
    if (!takenByBatch)
        m_notTaken.append({result.source, result.output, result.status, result.reason, {}});
}

// A log that cannot be written loses no output: the run's status stands.
void ConversionRun::writeLog()
{
    BatchOutcome outcome = m_batch.outcome();
    // The log lists the batch's files and then those it never took.
    outcome.files.append(m_notTaken);
    outcome.stopped = m_interruptedBy.has_value();
    const QDateTime now = QDateTime::currentDateTime();
    const QString text = batchLogText(outcome, m_outputFolder, now);
    try {
        // Without --log, the log gets a new file, whose path is printed only when something
        // failed. With --log, the text is appended followed by a blank line.
        if (m_logFile.isEmpty()) {
            const QString path = writeBatchLog(batchLogFolder(), text, now);
            if (m_failed > 0)
                m_console.error(QStringLiteral("the batch's log: ") + path);
        } else {
            appendBatchLog(m_logFile, text + '\n');
        }
    } catch (const AppError& error) {
        m_console.error(error.text());
    }
}

void ConversionRun::finish(int exitStatus)
{
    if (m_over)
        return;
    m_over = true;
    // The summary appears only for runs of more than one file; a single failure has already
    // printed its own reason.
    if (m_failed > 0 && m_converted + m_skipped + m_failed > 1)
        m_console.error(
            QStringLiteral("%1 of %2 files failed").arg(m_failed).arg(m_converted + m_skipped + m_failed));
    // Written before over() is emitted, so the log is complete when the program exits.
    writeLog();
    emit over(exitStatus);
}

void ConversionRun::step(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        m_console.error(QString::fromUtf8(error.what()));
        // finish does nothing if the run is already over, so an error during finish itself cannot
        // loop.
        finish(1);
    }
}
