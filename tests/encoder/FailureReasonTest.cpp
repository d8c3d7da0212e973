/*
 * Checks that FailureReason, fed an encoder's messages one line at a time through note(), reports
 * through reason() the message that names the cause of a failure and not the statistics and
 * summary lines that follow it. Each case splits its text at newlines and compares the optional
 * result, and a null expectation requires reason() to stay empty. The expected results take two
 * shapes: only the system error after the last colon, as in "No space left on device", or a whole
 * message without its bracketed prefix, as in the encoder and muxer refusals.
 */
#include "encoder/FailureReason.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// ffmpeg 5.1's own messages of failed runs, from their first error on, with
// the statistics and the last lines it writes after every failure.
TEST(FailureReason, NamesTheCauseNotTheLastLine)
{
    // One run's messages and the reason expected from them, labelled by a name that identifies a
    // failing case.
    struct Case {
        const char* name;
        const char* messages;
        const char* reason; // nullptr: none named
    };
    // Some cases require an early, specific line to win over a later generic one. For "a codec the
    // container refuses", the header line ends in "Function not implemented", yet the muxer's line
    // before it is expected. The last case requires a metadata title holding "Error 404" and a
    // "Conversion failed!" summary to name nothing.
    const Case cases[] = {
        {"a full disk",
         "av_interleaved_write_frame(): No space left on device\n"
         "Error writing trailer of mnt/.o.vcpart.mp4: No space left on device\n"
         "video:480kB audio:36kB subtitle:0kB other streams:0kB global headers:0kB muxing overhead: unknown\n"
         "Error closing file mnt/.o.vcpart.mp4: No space left on device\n"
         "[aac @ 0x55b401ff9ec0] Qavg: 421.562\n"
         "Conversion failed!\n",
         "No space left on device"},
        {"a full disk at the header",
         "Could not write header for output file #0 (incorrect codec parameters ?): No space left on device\n"
         "Error initializing output stream 0:0 -- \n"
         "[aac @ 0x55b402964340] Qavg: 287.759\n"
         "[aac @ 0x55b402964340] 2 frames left in the queue on closing\n"
         "Conversion failed!\n",
         "No space left on device"},
        {"a size limit",
         "av_interleaved_write_frame(): File too large\n"
         "Error writing trailer of out.asf: File too large\n",
         "File too large"},
        {"an unwritable folder", "ro/.x.vcpart.mp4: Permission denied\n", "Permission denied"},
        {"a missing input", "missing.avi: No such file or directory\n", "No such file or directory"},
        {"an input that is no media", "notes.avi: Invalid data found when processing input\n",
         "notes.avi: Invalid data found when processing input"},
        {"a rate the encoder refuses",
         "[mp2 @ 0x562c19d5dcc0] bitrate 159 is not allowed in mp2\n"
         "Error initializing output stream 0:0 -- Error while opening encoder for output stream #0:0 - maybe "
         "incorrect parameters such as bit_rate, rate, width or height\n"
         "Conversion failed!\n",
         "bitrate 159 is not allowed in mp2"},
        {"a frame the encoder refuses",
         "[libx264 @ 0x556d74cee0c0] width not divisible by 2 (321x241)\n"
         "Error initializing output stream 0:0 -- Error while opening encoder for output stream #0:0 - maybe "
         "incorrect parameters such as bit_rate, rate, width or height\n"
         "Conversion failed!\n",
         "width not divisible by 2 (321x241)"},
        {"a codec the container refuses",
         "[flv @ 0x55bb1fe4ec00] Video codec mpeg2video not compatible with flv\n"
         "Could not write header for output file #0 (incorrect codec parameters ?): Function not implemented\n"
         "Error initializing output stream 0:0 -- \n"
         "Conversion failed!\n",
         "Video codec mpeg2video not compatible with flv"},
        {"a packet the container refuses",
         "[rm @ 0x562ac4e9b380] Muxing packets larger than 64 kB (80284) is not supported\n"
         "av_interleaved_write_frame(): Not yet implemented in FFmpeg, patches welcome\n"
         "frame=    1 fps=0.0 q=12.9 Lsize=       0kB time=00:00:00.04 bitrate=  45.6kbits/s speed=0.337x\n"
         "video:443kB audio:0kB subtitle:0kB other streams:0kB global headers:0kB muxing overhead: unknown\n"
         "Conversion failed!\n",
         "Muxing packets larger than 64 kB (80284) is not supported"},
        {"a decoding error before the failure",
         "[h264 @ 0x5599] error while decoding MB 3 4, bytestream -5\n"
         "av_interleaved_write_frame(): No space left on device\n"
         "[aac @ 0x55b401ff9ec0] Qavg: 421.562\n",
         "No space left on device"},
        {"an unknown encoder", "Unknown encoder 'foo'\n", "Unknown encoder 'foo'"},
        {"statistics alone",
         "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from 'clip.mp4':\n"
         "  Metadata:\n"
         "    title           : Error 404, the film\n"
         "[aac @ 0x55b401ff9ec0] Qavg: 421.562\n"
         "video:480kB audio:36kB subtitle:0kB other streams:0kB global headers:0kB muxing overhead: unknown\n"
         "Conversion failed!\n",
         nullptr},
    };
    // Each case runs in isolation, so nothing noted for one case carries over to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh FailureReason for each case, so it starts with nothing noted.
        FailureReason reason;
        std::istringstream lines(c.messages);
        // getline strips the newline, so note() receives bare lines, and the text's final "\n"
        // yields no extra empty line.
        for (std::string line; std::getline(lines, line);)
            reason.note(line);
        // The expected C string is wrapped in an optional so that the string content is compared,
        // not just whether a reason exists.
        if (c.reason)
            EXPECT_EQ(reason.reason(), std::optional<std::string>(c.reason));
        else
            EXPECT_EQ(reason.reason(), std::nullopt);
    }
}

} // namespace
