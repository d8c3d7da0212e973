#pragma once

#include <QtGlobal>

#include <functional>

// How long the running file and the rest of the batch will take, from the
// rate the batch has converted at so far: seconds of media converted per
// second of running, time spent paused left out. The values shown follow the
// reckoned ones smoothly and count down between readings, so an encoder that
// reports in bursts, or speeds up for a moment, does not make them jump.
class TimeLeft {
public:
    // Milliseconds of a steady clock.
    using Clock = std::function<qint64()>;

    struct Estimate {
        // Whole seconds; -1 while the rate is not known yet.
        int fileSecs = -1;
        int batchSecs = -1;
        bool operator==(const Estimate&) const = default;
    };

    explicit TimeLeft(Clock clock);

    // A new batch: nothing converted yet, no rate, not paused.
    void startBatch();
    // The next file's job starts; what the previous one reached counts as
    // converted. `lengthSecs` is the part of the file to convert.
    void startFile(double lengthSecs);
    // A progress reading of the running file in hundredths of a percent;
    // `laterSecs` is the length of the files still to come after it.
    void reading(int value, double laterSecs);
    // A reading of a batch that converts several files at once, followed as
    // a whole: the media seconds its jobs have converted so far, together,
    // and those still to convert. The file's estimate is then the batch's.
    void readingOfAll(double converted, double secsLeft);
    // The clock of the batch stops while it is paused.
    void pause();
    void resume();

    Estimate estimate() const;

private:
    double runningSecs() const;
    double convertedSecs() const;
    // Follows the reckoned values, from the media seconds left of the
    // running file and after it.
    void reckon(double fileSecsLeft, double laterSecs);

    Clock m_clock;
    qint64 m_runningBefore = 0; // ms run before the last resume
    qint64 m_resumedAt = 0;
    bool m_paused = false;
    double m_earlierFiles = 0; // media seconds the earlier files reached
    double m_fileLength = 0;
    double m_fileDone = 0;
    // The values shown, as they stood at m_shownAt (running seconds).
    double m_shownFile = -1;
    double m_shownBatch = -1;
    double m_shownAt = 0;
};
