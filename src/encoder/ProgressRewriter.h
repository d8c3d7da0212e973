#pragma once

#include <string>
#include <string_view>

// Passes ffmpeg's messages on in the classic encoder's progress form. The
// current ffmpeg writes its progress field as a clock ("time=00:01:23.40") and
// ends the last progress line with LF; the classic encoder wrote whole
// seconds, ".", and the fraction ("time=83.40"), and ended every progress line
// with CR. All other text passes unchanged.
class ProgressRewriter {
public:
    // Takes the next piece of the messages and returns what can be passed on
    // now: every complete line. An unfinished line waits for its end.
    std::string feed(std::string_view piece);
    // The unfinished rest, once the messages have ended.
    std::string finish();

private:
    std::string m_pending;
};

// One line without its terminator, with a clock after "time=" written as
// seconds; a line without "time=" and "bitrate=" after it is returned as it is.
std::string classicProgressLine(std::string_view line);
