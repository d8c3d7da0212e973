/*
 * Checks how failureReason picks one line of explanation from an encoder run's kept message lines
 * and its exit code. The cases fix an order: the last line marked "register.dat: " wins, with its
 * mark cut off; next an exit code of 128 plus a signal number names that signal; next the last
 * real error line, skipping statistics, summaries and progress; and when nothing remains, a
 * generic text with the exit status. The two constant lists reproduce full-disk endings, one with
 * ffmpeg's error still kept and one where encoder figures have pushed it out.
 */
#include "conversion/FailureReason.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

namespace {

// The last lines an encoder that ran out of disk space leaves, as the runner
// keeps them: ffmpeg's error, its summary and what its encoders report on
// closing come after it.
const QStringList FullDiskMpeg4{
    "      encoder         : Lavc59.37.100 aac",
    "av_interleaved_write_frame(): No space left on device",
    "    Last message repeated 1 times",
    "Error writing trailer of /out/.clip.vcpart.mp4: No space left on device",
    "video:455kB audio:58kB subtitle:0kB other streams:0kB global headers:0kB muxing overhead: unknown",
    "Error closing file /out/.clip.vcpart.mp4: No space left on device",
    "[aac @ 0x558cefa2be00] Qavg: 421.562",
    "Conversion failed!",
};
// With x264 its figures fill the kept lines: ffmpeg's own error is gone.
const QStringList FullDiskX264{
    "[libx264 @ 0x562b88bd6940] mb I  I16..4: 100.0%  0.0%  0.0%",
    "[libx264 @ 0x562b88bd6940] mb P  I16..4: 91.2%  0.0%  0.0%  P16..4:  8.8%  0.0%  0.0%  0.0%  0.0%    skip: 0.0%",
    "[libx264 @ 0x562b88bd6940] coded y,uvDC,uvAC intra: 100.0% 100.0% 100.0% inter: 100.0% 100.0% 100.0%",
    "[libx264 @ 0x562b88bd6940] i16 v,h,dc,p:  3%  1% 89%  8%",
    "[libx264 @ 0x562b88bd6940] i8c dc,h,v,p: 84%  2%  5%  9%",
    "[libx264 @ 0x562b88bd6940] kb/s:121038.66",
    "[aac @ 0x562b88bd7b00] Qavg: 96.788",
    "Conversion failed!",
};

// Takes the list by value, so FullDiskMpeg4 + "..." builds a new list and leaves the shared
// constants unchanged for the other cases.
QStringList operator+(QStringList lines, const char* line)
{
    lines.append(line);
    return lines;
}

TEST(FailureReason, SaysWhatHappenedNeverAStatistic)
{
    // exitCode is the runner's status: -1 is used for an encoder that could not start, and values
    // above 128 are read as signals.
    struct Case {
        const char* what;
        QStringList messages;
        int exitCode;
        QString reason;
    };
    // NSIG bounds the signals: 128 + NSIG - 1 still names one through strsignal, while 128 + NSIG
    // falls back to the plain exit status. Exit 143 with a marked line shows the marked line beats
    // the signal, and FullDiskMpeg4 with 137 shows the signal beats ffmpeg's own error. Lines of
    // only blanks count as no words.
    const Case cases[] = {
        {"register.dat's last word", FullDiskMpeg4 + "register.dat: No space left on device", 1,
         "No space left on device"},
        {"ffmpeg's error behind its closing figures", FullDiskMpeg4, 1,
         "Error closing file /out/.clip.vcpart.mp4: No space left on device"},
        {"nothing but figures", FullDiskX264, 1, "the encoder failed with exit status 1"},
        {"register.dat's word behind ffmpeg's figures", FullDiskX264 + "register.dat: No space left on device", 1,
         "No space left on device"},
        {"the last of register.dat's lines, wherever it stands",
         {"register.dat: the file has no audio track", "Output file #0 does not contain any stream"}, 1,
         "the file has no audio track"},
        {"a check of the output after ffmpeg's success",
         {"video:1024kB audio:128kB subtitle:0kB other streams:0kB global headers:0kB muxing overhead: 0.5%",
          "[aac @ 0x5600] Qavg: 512.000",
          "register.dat: the output holds 8.5 s of the 60.0 s planned"},
         1, "the output holds 8.5 s of the 60.0 s planned"},
        {"an input ffmpeg cannot read",
         {"/videos/in.avi: Invalid data found when processing input", "Conversion failed!"}, 1,
         "/videos/in.avi: Invalid data found when processing input"},
        {"an encoder's error is no figure",
         {"[libx264 @ 0x55d0] height not divisible by 2 (320x241)",
          "Error initializing output stream 0:0 -- Error while opening encoder for output stream #0:0",
          "[aac @ 0x55d1] Qavg: nan", "Conversion failed!"},
         1, "Error initializing output stream 0:0 -- Error while opening encoder for output stream #0:0"},
        {"the last progress of an audio file",
         {"Error while decoding stream #0:0: Invalid data found when processing input",
          "size=     256kB time=00:00:04.20 bitrate= 499.1kbits/s speed=1.89x"},
         1, "Error while decoding stream #0:0: Invalid data found when processing input"},
        {"the killed ffmpeg, named by register.dat",
         {"frame=  12", "ffmpeg was ended by signal 9 (Killed)", "[aac @ 0x5600] Qavg: 1.0"}, 1,
         "ffmpeg was ended by signal 9 (Killed)"},
        {"the killed ffmpeg in register.dat's own line",
         {"register.dat: ffmpeg was ended by signal 15 (Terminated)"}, 143, "ffmpeg was ended by signal 15 (Terminated)"},
        {"register.dat killed itself", FullDiskMpeg4, 128 + 9, "register.dat was ended by signal 9 (Killed)"},
        {"the last signal number", {}, 128 + NSIG - 1,
         QStringLiteral("register.dat was ended by signal %1 (%2)").arg(NSIG - 1).arg(::strsignal(NSIG - 1))},
        {"past the signal numbers", {}, 128 + NSIG, QStringLiteral("the encoder failed with exit status %1").arg(128 + NSIG)},
        {"an encoder that could not start", {"execve: No such file or directory"}, -1,
         "execve: No such file or directory"},
        {"no words at all", {"", "  "}, 1, "the encoder failed with exit status 1"},
    };
    // The label is streamed with a failure so the broken case can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(failureReason(c.messages, c.exitCode), c.reason) << c.what;
}

} // namespace
