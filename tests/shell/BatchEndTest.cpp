/*
 * Tests the two dialogs shown when a batch ends, each run through the scripted desktop. The
 * shutdown countdown states how many files failed, steps its seconds down one by one and accepts
 * at zero. Cancel, Esc, Enter and the close box reject it and stop its count. The summary counts
 * converted and failed files and lists each failure with its reason and the encoder's lines. It
 * opens the output folder and the log through the desktop, and reports a log that cannot be opened
 * or written.
 */
#include "conversion/Batch.h"
#include "shell/BatchSummaryDialog.h"
#include "shell/ShutdownCountdown.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDesktop.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Runs a dialog through the scripted desktop; the step may let the dialog's
// own timer act.
int run(ScriptedDesktopScope& desktop, QDialog& dialog, std::function<void(QDialog&)> step)
{
    desktop->dialogSteps.push_back([step](QDialog& shown) {
        step(shown);
        return shown.result();
    });
    return ::desktop().exec(dialog);
}

TEST(ShutdownCountdown, TheTimeRunsOutAndTheComputerIsShutDown)
{
    ScriptedDesktopScope desktop;
    ShutdownCountdown countdown({"a.avi: broken", "b.avi: gone"}, 3, nullptr, 20);
    EXPECT_EQ(countdown.message->text(), "2 files of the batch failed. The computer shuts down in 3 s unless you cancel.");
    QList<int> shown;
    const int result = run(desktop, countdown, [&](QDialog&) {
        // Records each new value of secondsLeft while polling, so a skipped second would be
        // missing from the list; polling ends once the dialog has hidden itself.
        EXPECT_TRUE(waitUntil([&] {
            if (shown.isEmpty() || shown.last() != countdown.secondsLeft())
                shown.append(countdown.secondsLeft());
            return !countdown.isVisible();
        }, 5000));
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(shown, QList<int>({3, 2, 1, 0})) << "a second at a time";
    EXPECT_TRUE(countdown.message->text().contains("in 0 s"));
}

TEST(ShutdownCountdown, CancelEscTheCloseBoxAndEnterKeepTheComputerOn)
{
    ScriptedDesktopScope desktop;
    const std::pair<const char*, std::function<void(ShutdownCountdown&)>> ways[] = {
        {"Cancel", [](ShutdownCountdown& c) { c.cancelButton->click(); }},
        {"Esc", [](ShutdownCountdown& c) { QTest::keyClick(&c, Qt::Key_Escape); }},
        {"Enter", [](ShutdownCountdown& c) { QTest::keyClick(c.focusWidget() ? c.focusWidget() : &c, Qt::Key_Return); }},
        {"the close box", [](ShutdownCountdown& c) { c.close(); }},
    };
    for (const auto& [how, act] : ways) {
        SCOPED_TRACE(how);
        ShutdownCountdown countdown({"a.avi: broken"}, 60, nullptr, 10);
        const int result = run(desktop, countdown, [&](QDialog&) {
            act(countdown);
            EXPECT_FALSE(countdown.isVisible());
        });
        EXPECT_EQ(result, QDialog::Rejected);
        const int left = countdown.secondsLeft();
        // The condition never holds, so waitUntil waits its full time, giving a running timer room
        // to tick.
        waitUntil([] { return false; }, 100);
        EXPECT_EQ(countdown.secondsLeft(), left) << "the count stops with the dialog";
    }
}

TEST(BatchSummary, WhatWasConvertedWhatFailedAndWhereItAllIs)
{
    ScriptedDesktopScope desktop;
    BatchOutcome outcome;
    // Each file gives input, output and status; a failed one adds a reason, shown in the list, and
    // the encoder's lines, shown as that cell's tool tip.
    outcome.files = {{"/in/a.avi", "/out/a.asf", "Finish", {}, {}},
                     {"/in/b.avi", "/out/b.asf", "Failed", "b.avi: Invalid data", "line one\nb.avi: Invalid data"},
                     {"/in/c.avi", "/out/c.asf", "Finish", {}, {}}};
    BatchSummaryDialog summary(outcome, "/out/", "/logs/batch.log", {}, nullptr);
    // Files with status "Finish" count as converted: two of the three.
    EXPECT_EQ(summary.headline->text(), "2 of 3 files converted, 1 failed.");
    ASSERT_EQ(summary.failures->topLevelItemCount(), 1);
    EXPECT_EQ(summary.failures->topLevelItem(0)->text(0), "b.avi");
    EXPECT_EQ(summary.failures->topLevelItem(0)->text(1), "b.avi: Invalid data");
    EXPECT_EQ(summary.failures->topLevelItem(0)->toolTip(1), "line one\nb.avi: Invalid data")
        << "the encoder's own lines over the reason";
    EXPECT_EQ(summary.folderLine->text(), "Output folder: /out/");

    const int result = run(desktop, summary, [&](QDialog&) {
        summary.openFolderButton->click();
        summary.openLogButton->click();
        EXPECT_TRUE(summary.isVisible()) << "opening leaves the summary up";
        QTest::keyClick(&summary, Qt::Key_Escape);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(desktop->openedFolders, QStringList({"/out/"}));
    EXPECT_EQ(desktop->openedUrls, QStringList({QUrl::fromLocalFile("/logs/batch.log").toString()}));

    // With nothingOpens set, opening the log fails and the summary shows one message with the
    // log's path.
    desktop->nothingOpens = true;
    run(desktop, summary, [&](QDialog&) {
        summary.openLogButton->click();
        QTest::keyClick(&summary, Qt::Key_Escape);
    });
    ASSERT_EQ(desktop->messages.size(), 1) << "a log nothing can open is told, with its path";
    EXPECT_EQ(desktop->messages[0].text, "No program could be started to open the file. It is at:\n\n/logs/batch.log");

    outcome.files.removeAt(1);
    // No log path and a write error: the reason is shown in the log line and the log button is
    // disabled.
    BatchSummaryDialog allWell(outcome, "/out/", {}, "the disk is full", nullptr);
    EXPECT_EQ(allWell.headline->text(), "2 files converted.");
    EXPECT_EQ(allWell.failures->topLevelItemCount(), 0);
    EXPECT_EQ(allWell.logLine->text(), "The batch's log could not be written: the disk is full");
    EXPECT_FALSE(allWell.openLogButton->isEnabled());
}

} // namespace
