#pragma once

#include "encoder/FailureReason.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Passes ffmpeg's messages on in the classic encoder's progress form. The
// current ffmpeg writes its progress field as a clock ("time=00:01:23.40") and
// ends the last progress line with LF; the classic encoder wrote whole
// seconds, ".", and the fraction ("time=83.40"), and ended every progress line
// with CR. All other text passes unchanged.
class ProgressRewriter {
public:
    // Bytes of output the job has made at a time in seconds.
    using OutputSize = std::function<long long(double seconds)>;

    // With an output size, the size and bitrate of every progress line are
    // those of the job's own output, for a job whose file is not the one
    // ffmpeg writes.
    explicit ProgressRewriter(OutputSize outputSize = {});

    // Takes the next piece of the messages and returns what can be passed on
    // now: every complete line. An unfinished line waits for its end.
    std::string feed(std::string_view piece);
    // The unfinished rest, once the messages have ended.
    std::string finish();

    // ffmpeg said that it could not finish writing its output (a full disk,
    // a size limit): ffmpeg 5.1 then may still end with status 0, and the file
    // is cut short.
    bool outputCutShort() const { return m_outputCutShort; }
    // Why ffmpeg failed, as its messages so far say (see FailureReason).
    std::optional<std::string> failureReason() const { return m_failure.reason(); }

private:
    std::string rewritten(std::string_view progressLine) const;
    void note(std::string_view messageLine);

    OutputSize m_outputSize;
    std::string m_pending;
    bool m_outputCutShort = false;
    FailureReason m_failure;
};

// One line without its terminator, with a clock after "time=" written as
// seconds; a line without "time=" and "bitrate=" after it is returned as it is.
std::string classicProgressLine(std::string_view line);

// A progress line in the classic form with its "size=" and "bitrate=" fields
// written anew, in ffmpeg's layout, for an output of outputSize(time) bytes.
std::string withOutputSize(std::string_view classicLine, const ProgressRewriter::OutputSize& outputSize);
