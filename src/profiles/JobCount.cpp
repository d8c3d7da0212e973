/*
 * Turns a job choice, a core count and the profile's encoder options into a count of parallel
 * jobs.
 */
#include "profiles/JobCount.h"

#include <QRegularExpression>
#include <QThread>

#include <algorithm>

bool usesThreadedVideoEncoder(const QString& profileOptions)
{
    static const QRegularExpression x264(QStringLiteral("(?:^|\\s)-(?:vcodec|c:v|codec:v)\\s+libx264(?:\\s|$)"));
    return x264.match(profileOptions).hasMatch();
}

int jobCount(int choice, int cores, bool threadedEncoder)
{
    if (choice != AutomaticJobs)
        return std::max(1, choice);
    // x264 on 8 cores gives 4 jobs; on 1 core, the 0 rises to 1.
    return std::max(1, threadedEncoder ? cores / 2 : cores);
}

int machineCores()
{
    return QThread::idealThreadCount();
}
