#pragma once

#include <optional>
#include <string>
#include <string_view>

// Why ffmpeg failed, in one line, chosen from its messages.
//
// ffmpeg ends a failed run with lines that do not name the cause: the
// encoders' statistics ("[aac @ 0x...] Qavg: 421.562", "video:12kB audio:3kB
// ..."), "Conversion failed!", or a generic "Invalid argument" that follows
// the line saying what was wrong. Of the lines that name an error, the latest
// of the highest rank is the reason:
//  3. a failure of the system's ("av_interleaved_write_frame(): No space left
//     on device"): the reason is the system's text alone ("No space left on
//     device");
//  2. a line in an error's words ("Unknown encoder 'foo'", "Muxing packets
//     larger than 64 kB (80284)"), or the library's line just before a
//     generic one ("bitrate 159 is not allowed in mp2");
//  1. a generic line alone.
// Lines that the libraries write carry their "[name @ 0x...] " in front,
// which the reason leaves out; indented lines (descriptions, metadata) never
// name an error.
class FailureReason {
public:
    // Takes the next message line, without its end.
    void note(std::string_view line);
    // The reason; none when no line named an error.
    std::optional<std::string> reason() const;

private:
    void offer(int rank, std::string_view reason);

    std::string m_reason;
    int m_rank = 0;
    // The text of the previous line, when a library wrote it.
    std::string m_libraryLine;
};
