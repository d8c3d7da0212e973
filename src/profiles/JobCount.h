#pragma once

#include <QString>

// How many files a batch converts at once: the user's choice, where
// Automatic fills the machine without making it slower. An encoder that
// spreads over several cores by itself (x264) gets one job per two cores,
// so the jobs do not fight over them; the others one job per core.

// The choice that lets the program decide; any other choice is a count.
constexpr int AutomaticJobs = 0;
// The counts the window offers besides Automatic.
constexpr int OfferedJobCounts[] = {1, 2, 4};

// Whether a profile's encoder options name a video encoder that runs on
// several cores by itself.
bool usesThreadedVideoEncoder(const QString& profileOptions);

// The jobs to run: a count chosen as it is (at least one), Automatic from
// the machine's cores and the kind of encoder.
int jobCount(int choice, int cores, bool threadedEncoder);

// The cores this machine offers the program.
int machineCores();
