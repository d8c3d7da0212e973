#pragma once

#include <QString>

struct FileResult;
struct ProgressFacts;
struct RunProfile;

// What a command-line run prints. Results go to standard output, as plain
// lines or as JSON objects; errors and failures to standard error. When
// standard error is a terminal it also carries one progress line that
// rewrites itself, and that line is cleared before anything else is printed.
class Console {
public:
    explicit Console(QString programName);

    const QString& programName() const { return m_programName; }
    void setJson(bool json) { m_json = json; }

    // Text for standard output as it is.
    void print(const QString& text);
    // "PROGRAM: text" on standard error.
    void error(const QString& text);
    // Text for standard error as it is.
    void printError(const QString& text);
    // Rewrites the progress line; nothing without a terminal.
    void progress(const QString& line);
    // Where the run stands: with JSON, its progress object on standard output.
    void progressEvent(const ProgressFacts& progress);
    // A finished file: its JSON object or, when it converted or was skipped,
    // its plain line on standard output; a failure also with its reason on
    // standard error.
    void result(const FileResult& result, const RunProfile& profile);

private:
    void clearProgress();

    QString m_programName;
    bool m_json = false;
    bool m_progressShown = false;
    const bool m_terminal;
};
