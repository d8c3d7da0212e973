/*
 * Checks jobCount, the number of conversions run at once, and usesThreadedVideoEncoder, which
 * tells from the encoder options whether the video encoder threads itself.
 */
#include "profiles/JobCount.h"

#include <gtest/gtest.h>

namespace {

TEST(JobCount, AutomaticGivesThreadedEncodersTwoCoresEachAndOthersOne)
{
    struct Case {
        int choice;
        int cores;
        bool threaded;
        int jobs;
    };
    // Automatic gives a threaded encoder half the cores rounded down, at least one (3 cores give
    // 1, 8 give 4), and any other encoder one job per core. A core count of 0 gives 1, an explicit
    // choice is kept as given, and a negative choice becomes 1.
    const Case cases[] = {
        {AutomaticJobs, 1, false, 1}, {AutomaticJobs, 1, true, 1}, {AutomaticJobs, 2, false, 2},
        {AutomaticJobs, 2, true, 1},  {AutomaticJobs, 3, false, 3}, {AutomaticJobs, 3, true, 1},
        {AutomaticJobs, 4, false, 4}, {AutomaticJobs, 4, true, 2},  {AutomaticJobs, 8, false, 8},
        {AutomaticJobs, 8, true, 4},  {AutomaticJobs, 0, false, 1}, // a machine that cannot tell
        {1, 8, false, 1},             {2, 1, true, 2},              {4, 2, false, 4},
        {4, 8, true, 4},              {-3, 8, false, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jobCount(c.choice, c.cores, c.threaded), c.jobs)
            << "choice " << c.choice << ", " << c.cores << " cores, threaded " << c.threaded;
}

TEST(JobCount, OnlyX264CountsAsAThreadedVideoEncoder)
{
    struct Case {
        const char* options;
        bool threaded;
    };
    // Only the exact codec name libx264, after -vcodec or -c:v, counts; libx264rgb and an
    // -x264-params option do not.
    const Case cases[] = {
        {"-f mp4 -vcodec libx264 -tune ssim -profile:v main -acodec aac", true},
        {"-vcodec libx264", true},
        {"-f mp4 -c:v libx264 -acodec aac", true},
        {"-f asf -vcodec msmpeg4 -bt 256k -acodec wmav2", false},
        {"-f avi -vcodec libxvid -g 250 -acodec libmp3lame", false},
        {"-f mp4 -vcodec libx264rgb", false},
        {"-f mp4 -vcodec mpeg4 -x264-params ratetol=0.2", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(usesThreadedVideoEncoder(QString::fromUtf8(c.options)), c.threaded) << c.options;
}

} // namespace
