/*
 * Turns SIGTERM, SIGHUP and SIGINT into a Qt signal on the event loop by way of a pipe. The
 * handler writes one byte holding the signal number, and a socket notifier on the read end calls
 * readPipe, which emits received for each byte. The pipe is a file-level global because a signal
 * handler can reach no object, and that is also why only one instance may exist at a time.
 * Construction installs the handler last, after the pipe and notifier exist, and destruction
 * restores the default action first, before the pipe closes.
 */
#include "platform/EndingSignals.h"

#include "platform/Guarded.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

namespace {

constexpr int Handled[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe between the handler and the event loop: read end, write end.
int signalPipe[2] = {-1, -1};

void writeSignalNumber(int signal)
{
    // errno is saved and restored because the handler may interrupt code that is about to read
    // errno.
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signal);
    // A full pipe has news enough in it already.
    if (::write(signalPipe[1], &number, 1) < 0) {
    }
    errno = savedErrno;
}

void setAction(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets calls interrupted by these signals resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : Handled)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

EndingSignals::EndingSignals(QObject* parent) : QObject(parent)
{
    if (signalPipe[0] >= 0)
        throw std::logic_error("The ending signals are handled already");
    // Both ends are non-blocking: the handler's write never stalls on a full pipe, and readPipe's
    // loop ends once the pipe is empty.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("No pipe for the ending signals");
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readPipe(); });
    setAction(writeSignalNumber);
}

EndingSignals::~EndingSignals()
{
    setAction(SIG_DFL);
    delete m_notifier;
    for (int& end : signalPipe)
        ::close(std::exchange(end, -1));
}

void EndingSignals::readPipe()
{
    unsigned char numbers[16];
    ssize_t count = 0;
    // Several signals may arrive before the notifier fires, so the pipe is drained in chunks of 16
    // until read stops returning bytes.
    while ((count = ::read(signalPipe[0], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            runGuarded([&] { emit received(numbers[i]); });
    }
}
