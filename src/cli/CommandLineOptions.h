#pragma once

#include "platform/AppError.h"
#include "profiles/JobCount.h"

#include <QString>
#include <QStringList>

#include <optional>

// A command line that cannot be carried out as written. Its text says what
// is wrong; the program ends with the usage status.
class UsageError : public AppError {
public:
    using AppError::AppError;
};

// The part of each file to convert, in milliseconds; no end means up to the
// file's own end.
struct CutOption {
    qint64 begin = 0;
    std::optional<qint64> end;
    bool operator==(const CutOption&) const = default;
};

// What a run does with an output whose name is taken by a complete file: a
// re-run of a script must not convert again what it converted before.
enum class ExistingOutput {
    NewName,  // the output takes a free name with "_1", "_2", ...
    Skip,     // the file is not converted
    Replace,  // the new output replaces it once complete
};

// What --convert was asked to do. An empty text leaves the choice to the
// window's saved profile, output folder or per-profile settings.
struct ConvertOptions {
    QString profile;
    QString outputFolder;
    QString size;
    QString videoQuality;
    QString audioQuality;
    QString channels;
    QString logFile; // empty for one of its own in the batch logs' folder
    std::optional<CutOption> cut;
    ExistingOutput existing = ExistingOutput::NewName;
    int jobs = AutomaticJobs; // files converted at once, as asked
    bool json = false;
    QStringList inputs; // files and folders, as written
    bool operator==(const ConvertOptions&) const = default;
};

struct CommandLineRequest {
    enum class Action { Help, Version, ListProfiles, Convert };
    Action action = Action::Help;
    ConvertOptions convert;
    bool operator==(const CommandLineRequest&) const = default;
};

// Whether these arguments (the program's name left out) are meant for the
// command-line mode rather than the window: they name one of its options, or
// an option that neither it nor the window knows, which only it can refuse
// without a display.
bool wantsCommandLine(const QStringList& arguments);

// The most files a run converts at once on a machine of `cores` cores. Each
// encoder keeps a core busy; more encoders than cores only share the same
// cores, each holding its own memory, and every file ends later. The window's
// largest choice stays open on a machine of fewer cores.
int mostJobs(int cores);

// Reads the arguments (the program's name left out). Options take their value
// as the next argument or after "="; a later one overrides an earlier one;
// "--" ends the options. --help and --version win over everything else.
// Throws UsageError.
CommandLineRequest parseCommandLine(const QStringList& arguments);
