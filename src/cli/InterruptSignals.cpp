/*
 * Routes SIGINT, SIGTERM and SIGHUP through a non-blocking pipe. The constructor opens the pipe,
 * installs onSignal for all three signals and watches the read end with a socket notifier, so
 * readSignals runs on the event loop and emits interrupted once per signal received. The write end
 * sits in a file-scope variable because that is all the handler can reach.
 */
#include "cli/InterruptSignals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int Handled[] = {SIGINT, SIGTERM, SIGHUP};

volatile sig_atomic_t writeEnd = -1;

void onSignal(int signal)
{
    // write can change errno, so the value is restored for whatever code the signal interrupted.
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a number that ends the run.
    if (::write(writeEnd, &number, 1) < 0) {
    }
    errno = savedErrno;
}

void handleWith(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls that the signal interrupts resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : Handled)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

InterruptSignals::InterruptSignals(QObject* parent) : QObject(parent)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the signals then end the process as they always did
    m_readEnd = ends[0];
    writeEnd = ends[1];
    m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InterruptSignals::readSignals);
    handleWith(onSignal);
}

InterruptSignals::~InterruptSignals()
{
    if (m_readEnd < 0)
        return;
    // Default handling comes back before the write end closes, so no handler can write to a closed
    // descriptor.
    handleWith(SIG_DFL);
    ::close(writeEnd);
    writeEnd = -1;
    ::close(m_readEnd);
}

void InterruptSignals::readSignals()
{
    unsigned char number = 0;
    // The read end is non-blocking, so the loop ends once the pipe is empty instead of waiting for
    // more.
    while (::read(m_readEnd, &number, 1) == 1)
        emit interrupted(number);
}
