#pragma once

#include <string>
#include <vector>

// The one tool (ffmpeg) that register.dat runs at a time.
//
// Whoever ends register.dat must end the tool with it, so that no orphan goes
// on writing an output file: the tool dies with register.dat (even when
// register.dat is killed outright), SIGTERM, SIGINT and SIGHUP are passed on to
// it, and it stays in register.dat's process group, so that stopping or killing
// the group reaches both.

// Sets up the passing-on of the ending signals. Call once, before startTool.
void forwardEndingSignals();

// Makes register.dat end with the process that started it, however that one
// ends (kill -9 included): its death sends register.dat SIGTERM, which ends the
// tool and the job as any SIGTERM does. Where a tool is to run, call after
// forwardEndingSignals.
// Gives false when the parent has gone already, before the watch was set.
//
// The signal comes when the thread that started register.dat ends, so the
// program starts it from a thread that lives as long as the program: its GUI
// thread.
bool endWithParent();

// The ending signal register.dat has received, 0 for none.
int endingSignalReceived();

// Starts the tool, found on PATH. Its standard output and error go to the
// given descriptors, or stay register.dat's own where -1 is given. A tool that
// cannot be run prints why on its error stream and ends with status 127.
// Returns the process id, or -1 when no process could be made or an ending
// signal has come already (a job of several tools ends at the next one).
int startTool(const std::vector<std::string>& argv, int outFd, int errFd);

// How a tool ended.
struct ToolEnd {
    // Its exit status; a tool ended by a signal gives 128 + the signal
    // number, as a shell reports it. For a tool that did not start (pid -1):
    // 128 + the ending signal that kept it from starting, else 127.
    int status = 127;
    int signal = 0; // the signal that ended the tool, 0 when it exited
};

// Waits for the tool to end.
ToolEnd waitTool(int pid);

// The line that says a tool was ended by a signal:
// "ffmpeg was ended by signal 9 (Killed)", with its LF.
std::string signalNote(const std::string& tool, int signal);
