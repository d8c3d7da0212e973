#pragma once

#include "probe/ProbeParser.h"

#include <QByteArray>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>

#include <functional>

class ProcessRun;
struct ProcessEnd;

// What one probe learned of a file.
struct ProbeOutcome {
    ProbeResults results;
    // The encoder did not finish within the deadline and was ended: the file
    // is not readable, whatever the results hold.
    bool timedOut = false;
    // Why the encoder can describe no file at all, with what to do about it:
    // it cannot be started, or a program it needs is not installed. Empty
    // when the encoder ran.
    QString encoderProblem;
};

// Runs the encoder on source files with only an input argument and gathers
// what it prints into the probe results. Requests wait in a queue and run one
// at a time on the event loop; each starts from empty results, and every
// piece of output is parsed as it arrives.
class ProbeRunner final : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const ProbeOutcome&)>;

    static constexpr int DefaultDeadlineMs = 20000;

    ProbeRunner(QString encoderPath, QString programDir, QObject* parent = nullptr);
    ~ProbeRunner() override;
    Q_DISABLE_COPY_MOVE(ProbeRunner)

    // Queues a probe of the file. `done` runs once its probe is over, from
    // the event loop, never inside this call; as the handler of that end, it
    // catches its own errors. An encoder that cannot be started ends its
    // probe at once with empty results.
    void probe(const QString& sourcePath, Done done);
    // Ends the running probe and drops the queued ones; none of their
    // callbacks runs.
    void cancel();
    // A probe runs or waits.
    bool isBusy() const { return m_running != nullptr || !m_queue.isEmpty(); }

    // How long a probe may take before its encoder is ended.
    void setDeadline(int milliseconds) { m_deadlineMs = milliseconds; }
    int deadlineMs() const { return m_deadlineMs; }

private:
    struct Request {
        QString sourcePath;
        Done done;
    };

    void startNext();
    void finish(bool timedOut, const QString& encoderProblem = {});
    QString encoderProblemOf(const ProcessEnd& end) const;
    void letGo();

    const QString m_encoderPath;
    const QString m_programDir;
    int m_deadlineMs = DefaultDeadlineMs;
    QQueue<Request> m_queue;
    Request m_current;
    ProcessRun* m_running = nullptr;
    QByteArray m_output;
    ProbeResults m_results;
    QTimer m_deadline;
};
