#pragma once

#include "conversion/ConversionRunner.h"

#include <QString>

#include <functional>

struct AppState;

// The batch: the checked rows of the list converted one after the other, each
// with the profile and settings current when its job starts. Start, Stop and
// Pause/Continue are the user's; moving on to the next row and ending the batch
// happen when a job ends.
class BatchControl {
public:
    // What the batch needs of the file list.
    struct Rows {
        std::function<int()> count;
        std::function<bool(int row)> isChecked;
        // The row's Status column, and the longer story behind it (the
        // encoder's messages of a failed job), empty for none.
        std::function<void(int row, const QString& status, const QString& detail)> setStatus;
        // The run record of the row's job as the profile and settings stand
        // now; throws AppError when the row's facts cannot make one.
        std::function<intputrec(int row)> prepare;
    };
    // What the batch needs of the window.
    struct Window {
        std::function<void()> updateCommands;
        std::function<void(const QString& caption)> setPauseCaption;
        std::function<void(const QString& text)> showHint;
        std::function<void(int value)> showProgress; // the bar and the status line
        // A warning box with a message of the language file.
        std::function<void(int message)> refuse;
    };

    static inline const QString Finished = QStringLiteral("Finish");
    static inline const QString Stopped = QStringLiteral("Stop");
    static inline const QString Failed = QStringLiteral("Failed");

    BatchControl(AppState& state, int& currentIndex, Rows rows, Window window, ConversionRunner& runner);

    void Start();
    void Stop();
    void PauseOrContinue();

    // The runner's report of a job's end: the row shows how it went and the
    // batch moves on.
    void jobEnded(const JobEnd& end);

private:
    // Launches the first checked row from `row` on whose job can be prepared;
    // rows that cannot are marked failed (and, for the first job of a batch,
    // the reason is shown in an error box). Ends the batch when none is left.
    void launchFrom(int row, bool startOfBatch);
    int nextChecked(int after) const;
    void endBatch();
    void fail(int row, const QString& detail, const QString& summary);

    AppState& m_state;
    int& m_currentIndex;
    Rows m_rows;
    Window m_window;
    ConversionRunner& m_runner;
    int m_failures = 0;
    QString m_lastFailure;
};
