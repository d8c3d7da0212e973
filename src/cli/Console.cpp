/*
 * Implements Console's writes to standard output and standard error. Each write is flushed at
 * once, so lines on the two streams appear in the order they were made. Every print first erases
 * the progress line that progress() draws on a terminal.
 */
#include "cli/Console.h"

#include "cli/RunReport.h"
#include "conversion/Batch.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>

namespace {

void write(std::FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    // Flushed so that a pipe reader sees each line as soon as it is written.
    std::fflush(stream);
}

int terminalColumns()
{
    winsize size{};
    // Yields 0 when standard error has no window size, as with a redirect.
    return ::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

} // namespace

Console::Console(QString programName)
    : m_programName(std::move(programName)), m_terminal(::isatty(STDERR_FILENO) == 1)
{
}

void Console::print(const QString& text)
{
    clearProgress();
    write(stdout, text.toLocal8Bit());
}

void Console::error(const QString& text)
{
    printError(m_programName + QStringLiteral(": ") + text + '\n');
}

void Console::printError(const QString& text)
{
    clearProgress();
    write(stderr, text.toLocal8Bit());
}

void Console::progress(const QString& line)
{
    if (!m_terminal)
        return;
    // The last column stays free: a line that fills it would wrap, and the
    // next rewrite would start on the line below.
    write(stderr, "\r" + fitToWidth(line, terminalColumns() - 1).toLocal8Bit() + "\033[K");
    m_progressShown = true;
}

void Console::clearProgress()
{
    if (!m_progressShown)
        return;
    m_progressShown = false;
    write(stderr, "\r\033[K");
}

void Console::progressEvent(const ProgressFacts& progress)
{
    if (m_json)
        print(QString::fromUtf8(progressJson(progress)) + '\n');
}

void Console::result(const FileResult& result, const RunProfile& profile)
{
    // A stopped file counts as failed: in JSON mode it gets its object on standard output as well
    // as its line on standard error.
    const bool failed = result.status == Batch::Failed || result.status == Batch::Stopped;
    if (m_json)
        print(QString::fromUtf8(resultJson(result, profile)) + '\n');
    else if (!failed)
        print(resultLine(result) + '\n');
    if (failed)
        error(resultLine(result));
}
