#pragma once

#include "probe/ProbeParser.h"

#include <QString>

#include <memory>

class ChildProcess;
class TtimeClientWaitThread;
class TtimeProcessor;

// Runs the encoder on a source file with only an input argument and gathers
// what it prints into the probe results. One probe runs at a time; a new probe
// starts from empty results.
//
// The reader parses every piece of output before the probe ends, and the
// close step, which releases the child and its pipes and clears ProbeBusy,
// runs on the GUI thread once the child has ended and the reader is done.
class ProbeRunner {
public:
    ProbeRunner(QString encoderPath, QString programDir);
    ~ProbeRunner();
    Q_DISABLE_COPY_MOVE(ProbeRunner)

    // Starts the probe and returns at once; ProbeBusy() is true until it is
    // over. The caller must let the GUI thread process events meanwhile:
    // that is where the parse steps and the close step run. An encoder that
    // cannot be started ends the probe at once with empty results. While a
    // probe runs, a new one is refused: the call returns false and changes
    // nothing.
    bool startProbe(const QString& sourcePath);
    bool ProbeBusy() const { return m_ProbeBusy; }
    const ProbeResults& results() const { return m_results; }

    // Starts a probe and processes events, sleeping between them, until it
    // is over. False when refused because a probe is already running.
    bool probeFile(const QString& sourcePath);

private:
    void closeStep();
    void releaseProbe();

    const QString m_encoderPath;
    const QString m_programDir;
    bool m_ProbeBusy = false;
    ProbeResults m_results;
    std::unique_ptr<ChildProcess> m_child;
    std::unique_ptr<TtimeProcessor> m_reader;
    std::unique_ptr<TtimeClientWaitThread> m_waiter;
};
