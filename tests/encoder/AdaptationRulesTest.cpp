#include "encoder/RealVideoLimits.h"
#include "encoder/StartPlacement.h"

#include "CommandWordsOf.h"

#include <gtest/gtest.h>

namespace {

// A zero start goes; a start in a container that seeks to packets is made
// after decoding, from a head start of 20 s once it lies beyond that.
TEST(StartPlacement, PlacesTheStartForTheContainer)
{
    struct Case {
        const char* command;
        const char* container;
        const char* placed;
    };
    const Case cases[] = {
        {"-ss 00:00:00 -y -i in -t 00:00:03 out", "flv", "-y -i in -t 00:00:03 out"},
        {"-ss 0.000 -y -i in out", "mov,mp4,m4a,3gp,3g2,mj2", "-y -i in out"},
        {"-ss 00:00:00.5 -y -i in out", "mov,mp4,m4a,3gp,3g2,mj2", "-ss 00:00:00.5 -y -i in out"},
        {"-ss 00:01:05 -y -i in -t 0.01 out", "avi", "-ss 00:01:05 -y -i in -t 0.01 out"},
        {"-ss 00:00:20 -y -i in -t 00:00:05 out", "flv", "-y -i in -ss 00:00:20 -t 00:00:05 out"},
        {"-ss 00:00:21 -y -i in -t 00:00:05 out", "mpegts", "-ss 1.000 -y -i in -ss 20.000 -t 00:00:05 out"},
        {"-ss 01:00:00 -y -i in out", "rm", "-ss 3580.000 -y -i in -ss 20.000 out"},
        {"-ss later -y -i in out", "flv", "-ss later -y -i in out"},
        // A start given for the output is the output's own.
        {"-y -i in -ss 00:00:00 out", "flv", "-y -i in -ss 00:00:00 out"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withStartPlaced(split(c.command), c.container), split(c.placed)) << c.command << " in " << c.container;
}

// RealVideo's bitrate is at most half a 60000-byte buffer a frame.
TEST(RealVideoLimits, CapTheBitrateByTheFrameRate)
{
    struct Case {
        const char* command;
        double sourceRate;
        const char* limited;
    };
    const Case cases[] = {
        {"-i in -r 25 -b 47000000 -f rm -vcodec rv20 out", 0,
         "-i in -r 25 -b 6000000 -f rm -vcodec rv20 -bufsize 480000 -maxrate 12000000 out"},
        {"-i in -b 6000001 -vcodec rv20 out", 0, "-i in -b 6000000 -vcodec rv20 -bufsize 480000 -maxrate 12000000 out"},
        {"-i in -b:v 800k -vcodec rv10 out", 50, "-i in -b:v 800000 -vcodec rv10 -bufsize 480000 -maxrate 24000000 out"},
        {"-i in -r 10 -b 2500000 -vcodec rv20 -bufsize 2M out", 0,
         "-i in -r 10 -b 2400000 -vcodec rv20 -bufsize 480000 -maxrate 4800000 out"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withRealVideoLimits(split(c.command), c.sourceRate), split(c.limited)) << c.command;
}

} // namespace
