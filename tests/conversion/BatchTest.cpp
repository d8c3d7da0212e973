#include "conversion/BatchControl.h"
#include "platform/AppError.h"
#include "shell/AppState.h"
#include "shell/Language.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDesktop.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// An encoder that prints two progress readings, writes its output file and
// ends; an input whose name holds "broken" makes it fail with a message, one
// holding "wait" takes a second and one holding "slow" half a minute.
const QByteArray FakeEncoder = R"(#!/bin/sh
for last; do :; done
case "$*" in *broken*) printf 'in.avi: Invalid data found when processing input\r\nConversion failed!\r\n' >&2; exit 1;; esac
printf 'frame=1 time=1.00 bitrate=1\r' >&2
case "$*" in *slow*) sleep 30;; *wait*) sleep 1;; esac
printf 'frame=2 time=2.00 bitrate=1\r' >&2
echo converted > "$last"
)";

struct Batch : ::testing::Test {
    TestSession session;
    ScriptedDesktopScope desktop;
    AppState state;
    int currentIndex = -1;
    QStringList inputs{"a.avi", "b.avi", "c.avi"};
    QList<bool> checked{true, true, true};
    QStringList statuses{"Status", "Status", "Status"};
    QStringList details{"", "", ""};
    QStringList prepareErrors{"", "", ""};
    QStringList refusals;
    QStringList hints;
    QString pauseCaption = "Pause";
    int commandUpdates = 0;
    QString encoder;

    ConversionRunner runner{{[](int) {}, [](int) {}, [this](const JobEnd& end) { batch.jobEnded(end); }}};
    BatchControl batch{state, currentIndex,
                       {[this] { return int(inputs.size()); }, [this](int row) { return checked[row]; },
                        [this](int row, const QString& status, const QString& detail) {
                            statuses[row] = status;
                            details[row] = detail;
                        },
                        [this](int row) { return record(row); }},
                       {[this] { ++commandUpdates; }, [this](const QString& c) { pauseCaption = c; },
                        [this](const QString& h) { hints.append(h); }, [](int) {},
                        [this](int message) { refusals.append(QString::number(message)); }},
                       runner};

    void SetUp() override
    {
        encoder = session.writeFile("fake-encoder", FakeEncoder);
        QFile::setPermissions(encoder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        state.OutputFolder = session.home();
    }

    JobRecord record(int row)
    {
        if (!prepareErrors[row].isEmpty())
            throw AppError(prepareErrors[row]);
        JobRecord r;
        r.encoder_path = encoder;
        r.work_dir = session.home();
        r.input_file = session.path(inputs[row]);
        r.output_file = session.path("out_" + inputs[row]);
        r.duration_secs = 4;
        return r;
    }

    bool finished() { return waitUntil([this] { return !state.Converting; }, 60000); }
};

TEST_F(Batch, ConvertsTheCheckedRowsInTurnAndFinishesOnce)
{
    checked = {true, false, true};
    state.FinishAction = AppState::FinishOpenFolder;
    batch.Start();
    EXPECT_TRUE(state.Converting);
    ASSERT_TRUE(finished());
    EXPECT_EQ(statuses, QStringList({"Finish", "Status", "Finish"}));
    EXPECT_TRUE(QFile::exists(session.path("out_a.avi")));
    EXPECT_FALSE(QFile::exists(session.path("out_b.avi")));
    EXPECT_EQ(desktop->openedFolders, QStringList({session.home()}));
    EXPECT_EQ(desktop->shutdowns, 0);
    EXPECT_TRUE(hints.isEmpty());
}

TEST_F(Batch, TheCheckBoxesAreReadAtEachAdvance)
{
    inputs = {"wait.avi", "b.avi", "c.avi"};
    checked = {true, true, false};
    batch.Start();
    checked[1] = false;
    checked[2] = true;
    ASSERT_TRUE(finished());
    EXPECT_EQ(statuses, QStringList({"Finish", "Status", "Finish"}));

    // Only a row still checked when its job ends is marked finished.
    statuses = QStringList(3, "Status");
    QFile::remove(session.path("out_wait.avi"));
    checked = {true, false, false};
    batch.Start();
    checked[0] = false;
    ASSERT_TRUE(finished());
    EXPECT_EQ(statuses, QStringList(3, "Status"));
    EXPECT_TRUE(QFile::exists(session.path("out_wait.avi"))) << "the job itself ran to its end";
}

TEST_F(Batch, FailuresAreShownAndTheBatchGoesOn)
{
    inputs = {"broken.avi", "b.avi", "c.avi"};
    prepareErrors[1] = "'x' is not a valid integer value";
    state.FinishAction = AppState::FinishShutdown;
    batch.Start();
    ASSERT_TRUE(finished());
    EXPECT_EQ(statuses, QStringList({"Failed", "Failed", "Finish"}));
    EXPECT_TRUE(details[0].contains("Invalid data found when processing input")) << details[0].toStdString();
    EXPECT_EQ(details[1], "'x' is not a valid integer value");
    EXPECT_FALSE(QFile::exists(session.path("out_broken.avi")));
    ASSERT_EQ(hints.size(), 1);
    EXPECT_TRUE(hints[0].startsWith("2 file(s) failed.")) << hints[0].toStdString();
    EXPECT_EQ(desktop->shutdowns, 1) << "the finish action still runs once";
    EXPECT_TRUE(desktop->messages.isEmpty()) << "a batch that runs unattended opens no box";
}

TEST_F(Batch, AFirstJobThatCannotBePreparedIsReportedAndSkipped)
{
    // The user who pressed Start hears about the first job; the rows the batch
    // then moves on to are only marked.
    prepareErrors[0] = "no profile";
    prepareErrors[1] = "no size";
    batch.Start();
    ASSERT_TRUE(finished());
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Error);
    EXPECT_EQ(desktop->messages[0].text, "no profile");
    EXPECT_EQ(statuses, QStringList({"Failed", "Failed", "Finish"}));
}

TEST_F(Batch, StartIsRefusedOrResumesByState)
{
    checked = {false, false, false};
    batch.Start();
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].text, "Please select one file.");
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Information);
    EXPECT_FALSE(state.Converting);

    checked = {true, false, false};
    state.Playing = true;
    batch.Start();
    EXPECT_EQ(refusals, QStringList({"27"}));
    state.Playing = false;

    inputs[0] = "slow.avi";
    batch.Start();
    batch.Start();
    EXPECT_EQ(refusals, QStringList({"27", "26"})) << "a running batch is not started twice";

    batch.PauseOrContinue();
    EXPECT_TRUE(runner.isPaused());
    EXPECT_EQ(pauseCaption, "Continue");
    batch.Start();
    EXPECT_FALSE(runner.isPaused()) << "Start while paused continues";
    EXPECT_EQ(pauseCaption, "Pause");
    batch.Stop();
}

TEST_F(Batch, StopMarksTheRowAndEndsTheBatchWithoutItsFinishAction)
{
    inputs = {"a.avi", "slow.avi", "c.avi"};
    state.FinishAction = AppState::FinishOpenFolder;
    batch.Start();
    ASSERT_TRUE(waitUntil([this] { return currentIndex == 1 && runner.isRunning(); }, 30000));
    batch.PauseOrContinue();
    batch.Stop();
    EXPECT_FALSE(state.Converting);
    EXPECT_EQ(statuses, QStringList({"Finish", "Stop", "Status"}));
    EXPECT_EQ(currentIndex, 4);
    EXPECT_EQ(pauseCaption, "Pause");
    EXPECT_TRUE(desktop->openedFolders.isEmpty());
    EXPECT_FALSE(QFile::exists(session.path("out_slow.avi")));
}

} // namespace
