/*
 * Runs the built register.dat through ProcessRun, collecting its joined output and exit code, and
 * asks ffprobe for single entries of a file. It also reads /proc to tell whether a process still
 * lives and to find the ffmpeg that serves a job. That lookup finds ffmpeg by its executable link
 * and matches it by the output path, on its own command line or its parent's.
 */
#include "EncoderRuns.h"

#include "platform/CommandLine.h"
#include "platform/ProcessRun.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

QByteArray procFile(const QString& pid, const char* name)
{
    QFile file("/proc/" + pid + "/" + name);
    // An empty array means the process is gone or the file could not be read.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fields of /proc/PID/stat after the command name: state, parent, ...
QList<QByteArray> statFields(const QString& pid)
{
    const QByteArray text = procFile(pid, "stat");
    // The command name sits in parentheses and may hold blanks or ')', so the text is cut after
    // the last ')'; the +2 skips ") ". When the file is empty, the result is a single empty field.
    return text.mid(text.lastIndexOf(')') + 2).split(' ');
}

} // namespace

QString encoder() { return testProgram().programDir + QStringLiteral("register.dat"); }

EncoderRun runEncoder(const QString& arguments)
{
    ProcessRun child(4096);
    EncoderRun run;
    bool over = false;
    // The encoder's output is gathered in the pieces ProcessRun hands over, in the order they
    // come.
    QObject::connect(&child, &ProcessRun::output, [&](const QByteArray& piece) { run.output.append(piece); });
    QObject::connect(&child, &ProcessRun::ended, [&](const ProcessEnd& end) {
        run.exitCode = end.exitCode;
        over = true;
    });
    // The working directory is the program folder, as it is when the program runs the encoder.
    child.start(QuotePath(encoder()) + arguments, testProgram().programDir);
    // The wait lasts up to ten minutes. If the run has not ended by then, exitCode stays -1.
    waitUntil([&] { return over; }, 600000);
    return run;
}

QString probeField(const QString& file, const QString& entries, const QStringList& options)
{
    QProcess ffprobe;
    // csv=p=0 prints only the values, separated by commas, one line for each stream or section.
    ffprobe.start("ffprobe", QStringList{"-v", "error", "-of", "csv=p=0"} + options + QStringList{"-show_entries", entries, file});
    ffprobe.waitForFinished(60000);
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed();
}

QByteArray processState(const QString& pid)
{
    const QList<QByteArray> fields = statFields(pid);
    return fields.isEmpty() ? QByteArray() : fields.first();
}

bool gone(const QString& pid)
{
    const QByteArray state = processState(pid);
    // A zombie has already exited and only waits to be reaped, so it counts as gone.
    return state.isEmpty() || state == "Z";
}

QString ffmpegOf(const QString& out)
{
    const QByteArray marker = out.toUtf8();
    QString found;
    waitUntil([&] {
        for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
            // Folders whose names are not numbers are skipped, and so is any process whose
            // executable is not ffmpeg.
            if (pid.toInt() <= 0 || !QFile::symLinkTarget("/proc/" + pid + "/exe").endsWith("/ffmpeg"))
                continue;
            const QList<QByteArray> fields = statFields(pid);
            const QString parent = fields.size() > 1 ? QString::fromLatin1(fields[1]) : QString();
            // The process matches if its own command line names the output, or its parent's does.
            // When several match, the last one found in the scan is kept.
            if (procFile(pid, "cmdline").contains(marker) || procFile(parent, "cmdline").contains(marker))
                found = pid;
        }
        return !found.isEmpty();
    });
    return found;
}
