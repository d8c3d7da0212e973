#include "platform/WorkerThread.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Hands `steps` numbered steps to the GUI thread, one after the other.
class Counter final : public WorkerThread {
public:
    explicit Counter(int steps) : m_steps(steps) {}
    ~Counter() override { release(); }

    int delivered = 0;          // written on the GUI thread only
    bool onGuiThread = true;    // every step ran there
    bool sawEveryStep = true;   // each synchronize returned after its step ran
    std::atomic<int> refused{0};
    std::atomic<bool> done{false};

protected:
    void Execute() override
    {
        for (int i = 0; i < m_steps; ++i) {
            waitWhileSuspended();
            bool ran = false;
            if (!synchronize([&] {
                    onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
                    ++delivered;
                    ran = true;
                })) {
                ++refused;
                continue;
            }
            sawEveryStep = sawEveryStep && ran;
        }
        done = true;
    }

private:
    const int m_steps;
};

int taskCount() { return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()); }

TEST(WorkerThread, IsCreatedSuspendedAndRunsStepsOnTheGuiThreadSynchronously)
{
    const int tasksBefore = taskCount();
    Counter worker(50);
    EXPECT_TRUE(worker.isSuspended());
    EXPECT_EQ(taskCount(), tasksBefore); // no thread until the first resume
    worker.resume();
    EXPECT_FALSE(worker.isSuspended());
    ASSERT_TRUE(waitUntil([&] { return worker.done.load(); }));
    worker.join();
    EXPECT_EQ(worker.delivered, 50);
    EXPECT_TRUE(worker.onGuiThread);
    EXPECT_TRUE(worker.sawEveryStep);
    EXPECT_EQ(taskCount(), tasksBefore);
}

TEST(WorkerThread, SuspendedWorkerDeliversNothingUntilResumed)
{
    Counter worker(100000);
    worker.resume();
    ASSERT_TRUE(waitUntil([&] { return worker.delivered >= 3; }));
    worker.suspend();
    // One step may already be past the gate; after it, nothing comes.
    waitUntil([] { return false; }, 100);
    const int held = worker.delivered;
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(worker.delivered, held);

    worker.resume();
    EXPECT_TRUE(waitUntil([&] { return worker.delivered >= held + 3; }));
    // Given up on, the worker runs to its end without waiting for anyone.
    worker.release();
    EXPECT_TRUE(worker.done);
    EXPECT_EQ(worker.refused.load() + worker.delivered, 100000);
}

TEST(WorkerThread, AbandonedWorkerDoesNotWaitForTheGuiThread)
{
    Counter worker(3);
    worker.resume();
    // The GUI thread processes no events here: the worker's first step stays
    // queued until the owner gives up on it.
    QThread::msleep(50);
    worker.abandon();
    worker.join();
    EXPECT_EQ(worker.refused.load(), 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(worker.delivered, 0); // a dropped step never runs later
}

} // namespace
