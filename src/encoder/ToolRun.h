#pragma once

#include <functional>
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
// other, and gives its exit status (see waitTool). A tool ended by a signal
// gets the line that says so (signalNote) as its last message.
int runTool(const std::vector<std::string>& argv, const ToolStreams& streams);

// What a tool run wrote, whole, and how it ended.
struct CollectedRun {
    std::string output;
    std::string messages;
    int status = 127;
};

// Runs the tool to its end, keeping all it writes.
CollectedRun runCollecting(const std::vector<std::string>& argv);

// Runs the tool to its end with its messages passed on to register.dat's
// error stream through the rewriter, and its standard output to `output`
// (see ToolStreams), and gives its exit status.
int runShowingProgress(const std::vector<std::string>& argv, ProgressRewriter& rewriter,
                       const std::function<bool(std::string_view)>& output = {});
