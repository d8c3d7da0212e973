#pragma once

#include "encoder/ToolProcess.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ProgressRewriter;

// Where the output of a tool run goes while the tool runs.
struct ToolStreams {
    // Takes each piece of the tool's standard output; giving false closes the
    // pipe, so that the tool's later writes to it fail. Left empty, the tool
    // writes to register.dat's own standard output.
    std::function<bool(std::string_view)> output;
    // Takes each piece of the tool's error stream, its messages.
    std::function<void(std::string_view)> messages;
};

// Runs the tool (see startTool) to its end, reading both of its streams
// together so that a tool with much to say on one of them never blocks on the
// other, and tells how it ended (see waitTool). A tool ended by a signal gets
// the line that says so (signalNote) as its last message.
ToolEnd runTool(const std::vector<std::string>& argv, const ToolStreams& streams);

// How a run with its progress shown ended.
struct ShownRun {
    int status = 127;
    // Why it failed, in one line (see FailureReason), when the tool failed of
    // its own accord; none when it succeeded or a signal ended it, which its
    // last message says already.
    std::optional<std::string> failure;
};

// Runs the tool to its end with its messages passed on to register.dat's
// error stream through the rewriter, and its standard output to `output`
// (see ToolStreams). A tool that ends with status 0 yet said that it could
// not finish writing its output (see ProgressRewriter::outputCutShort) has
// failed: "Conversion failed!" follows its messages and the status is 1.
ShownRun runShowingProgress(const std::vector<std::string>& argv, ProgressRewriter& rewriter,
                            const std::function<bool(std::string_view)>& output = {});
