#pragma once

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace worker_detail {
struct HandOver;
}

// The program's worker thread. It is created suspended and starts with its
// first resume(). It touches shared state only through synchronize(), which
// runs a step on the GUI thread and waits until it has run, so a worker's
// steps never overlap each other or the GUI thread's own work; this also
// holds while the GUI thread sits in a nested processEvents() loop.
//
// Suspending is cooperative: a suspended worker waits at a gate before each
// hand-over and wherever its body calls waitWhileSuspended(), so it delivers
// nothing to the GUI thread until it is resumed.
//
// An owner that no longer listens calls abandon(): hand-overs not yet run are
// dropped and later ones are refused, so no worker waits for a GUI thread that
// has stopped serving it. release() abandons and joins; a derived class calls
// it in its destructor, since its body runs in the derived object.
class WorkerThread {
public:
    WorkerThread() = default;
    virtual ~WorkerThread();
    Q_DISABLE_COPY_MOVE(WorkerThread)

    void resume();
    void suspend();
    bool isSuspended() const;

    // A request only: the body decides whether and when to look at it.
    void requestTerminate() { m_terminateRequested = true; }
    bool terminateRequested() const { return m_terminateRequested; }

    void abandon();
    // Waits until the body has returned; at once for a thread never started.
    void join();
    void release()
    {
        abandon();
        join();
    }
    // Waits until the body has returned, or the worker has been abandoned.
    void waitUntilFinished();

protected:
    virtual void Execute() = 0;

    // Runs the step on the GUI thread and waits until it has run. False when
    // it was dropped: the worker was abandoned or the application is gone.
    bool synchronize(const std::function<void()>& step);
    void waitWhileSuspended();

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_started = false;
    bool m_suspended = true;
    bool m_abandoned = false;
    bool m_finished = false;
    std::shared_ptr<worker_detail::HandOver> m_handOver; // the step now waiting for the GUI thread
    std::atomic<bool> m_terminateRequested{false};
    std::thread m_thread;
};
