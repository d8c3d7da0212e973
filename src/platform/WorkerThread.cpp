/*
 * Runs the derived Execute body on a std::thread started by the first resume. One mutex and
 * condition variable guard the suspended, abandoned and finished flags. synchronize posts a step
 * to the GUI thread as a queued call, then blocks on a shared HandOver until the step is done or
 * dropped. abandon drops a waiting step and refuses new ones.
 */
#include "platform/WorkerThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

// One step on its way to the GUI thread.
struct worker_detail::HandOver {
    // Waiting until the GUI thread takes it, Running while it runs, Done after it ran (thrown or
    // not), Dropped when it will never run.
    enum class State { Waiting, Running, Done, Dropped };

    // The step is held by reference; synchronize waits in awaitEnd for Done or Dropped before its
    // parameter goes away.
    explicit HandOver(const std::function<void()>& s) : step(s) {}

    void setState(State next)
    {
        {
            std::lock_guard lock(mutex);
            state = next;
        }
        changed.notify_all();
    }

    // Under the mutex, take and dropIfWaiting exclude each other: a dropped step never runs, and a
    // running one is never dropped.
    bool take()
    {
        std::lock_guard lock(mutex);
        if (state != State::Waiting)
            return false;
        state = State::Running;
        return true;
    }

    void dropIfWaiting()
    {
        {
            std::lock_guard lock(mutex);
            if (state == State::Waiting)
                state = State::Dropped;
        }
        changed.notify_all();
    }

    bool awaitEnd()
    {
        std::unique_lock lock(mutex);
        // Running is no end, so an abandon during a step still waits for the step to finish.
        changed.wait(lock, [this] { return state == State::Done || state == State::Dropped; });
        return state == State::Done;
    }

    const std::function<void()>& step;
    std::mutex mutex;
    std::condition_variable changed;
    State state = State::Waiting;
};

namespace {

using worker_detail::HandOver;

// Travels with the posted call. When the call is thrown away unrun (the
// application goes down with it still queued), its last copy drops the step,
// so the worker stops waiting.
struct Ticket {
    explicit Ticket(std::shared_ptr<HandOver> h) : handOver(std::move(h)) {}
    // Runs when the queued call is destroyed, ran or not; after a run the state is already Done
    // and only the notify remains.
    ~Ticket() { handOver->dropIfWaiting(); }
    Q_DISABLE_COPY_MOVE(Ticket)
    std::shared_ptr<HandOver> handOver;
};

// Marks the step done however it ends: a step that throws is reported by the
// application, and its worker goes on.
struct DoneOnExit {
    HandOver& handOver;
    ~DoneOnExit() { handOver.setState(HandOver::State::Done); }
};

} // namespace

WorkerThread::~WorkerThread() { release(); }

void WorkerThread::resume()
{
    {
        std::lock_guard lock(m_mutex);
        m_suspended = false;
        if (!m_started) {
            m_started = true;
            // The thread starts once; later resume calls only clear the suspended flag.
            m_thread = std::thread([this] {
                Execute();
                {
                    std::lock_guard finished(m_mutex);
                    // Set under the mutex so waitUntilFinished cannot miss it between its check
                    // and its wait.
                    m_finished = true;
                }
                m_changed.notify_all();
            });
        }
    }
    // Wakes a worker waiting in waitWhileSuspended.
    m_changed.notify_all();
}

void WorkerThread::suspend()
{
    std::lock_guard lock(m_mutex);
    m_suspended = true;
}

bool WorkerThread::isSuspended() const
{
    std::lock_guard lock(m_mutex);
    return m_suspended;
}

void WorkerThread::abandon()
{
    std::shared_ptr<HandOver> pending;
    {
        std::lock_guard lock(m_mutex);
        m_abandoned = true;
        // Copied under the lock and dropped outside it, since dropIfWaiting takes the HandOver's
        // own mutex.
        pending = m_handOver;
    }
    m_changed.notify_all();
    if (pending)
        pending->dropIfWaiting();
}

void WorkerThread::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void WorkerThread::waitUntilFinished()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_finished || m_abandoned; });
}

void WorkerThread::waitWhileSuspended()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_suspended || m_abandoned; });
}

bool WorkerThread::synchronize(const std::function<void()>& step)
{
    waitWhileSuspended();
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    // On the GUI thread a queued call could not run while this thread waited for it, so the step
    // runs directly.
    if (QThread::currentThread() == app->thread()) {
        step();
        return true;
    }

    auto handOver = std::make_shared<HandOver>(step);
    {
        std::lock_guard lock(m_mutex);
        // Checked under the lock abandon sets, so any step registered here is seen by a later
        // abandon.
        if (m_abandoned)
            return false;
        m_handOver = handOver;
    }
    auto ticket = std::make_shared<Ticket>(handOver);
    QMetaObject::invokeMethod(
        app,
        [ticket] {
            HandOver& h = *ticket->handOver;
            if (!h.take())
                return;
            DoneOnExit done{h};
            h.step();
        },
        Qt::QueuedConnection);
    // The queued call becomes the ticket's only owner, so its destruction alone drops an unrun
    // step.
    ticket.reset();
    // True only when the GUI thread ran the step.
    const bool ran = handOver->awaitEnd();

    std::lock_guard lock(m_mutex);
    m_handOver.reset();
    return ran;
}
