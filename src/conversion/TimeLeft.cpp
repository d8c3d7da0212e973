#include "conversion/TimeLeft.h"

#include <algorithm>
#include <cmath>

namespace {

// The rate means little in the first moments, which the encoder spends
// opening its files.
constexpr double FirstEstimateAfterSecs = 2.0;
// How quickly a shown value follows the reckoned one: after this many seconds
// of running it has come about two thirds of the way.
constexpr double FollowSecs = 5.0;

double countedDown(double shown, double elapsed)
{
    return shown < 0 ? shown : std::max(0.0, shown - elapsed);
}

double follow(double shown, double elapsed, double reckoned)
{
    if (shown < 0)
        return reckoned;
    const double counted = countedDown(shown, elapsed);
    return counted + (reckoned - counted) * (1.0 - std::exp(-elapsed / FollowSecs));
}

int wholeSecs(double secs)
{
    return secs < 0 ? -1 : int(std::lround(secs));
}

} // namespace

TimeLeft::TimeLeft(Clock clock) : m_clock(std::move(clock))
{
    startBatch();
}

void TimeLeft::startBatch()
{
    m_runningBefore = 0;
    m_resumedAt = m_clock();
    m_paused = false;
    m_earlierFiles = 0;
    m_fileLength = 0;
    m_fileDone = 0;
    m_shownFile = -1;
    m_shownBatch = -1;
    m_shownAt = 0;
}

double TimeLeft::runningSecs() const
{
    return double(m_runningBefore + (m_paused ? 0 : m_clock() - m_resumedAt)) / 1000.0;
}

double TimeLeft::convertedSecs() const
{
    return m_earlierFiles + m_fileDone;
}

void TimeLeft::startFile(double lengthSecs)
{
    m_earlierFiles += m_fileDone;
    m_fileLength = std::max(0.0, lengthSecs);
    m_fileDone = 0;
    const double running = runningSecs();
    m_shownBatch = countedDown(m_shownBatch, running - m_shownAt);
    m_shownAt = running;
    // The new file's own time is reckoned afresh, at the rate so far.
    const bool rateKnown = running >= FirstEstimateAfterSecs && m_earlierFiles > 0;
    m_shownFile = rateKnown ? m_fileLength * running / m_earlierFiles : -1;
}

void TimeLeft::reading(int value, double laterSecs)
{
    m_fileDone = m_fileLength * std::clamp(value, 0, 10000) / 10000.0;
    reckon(m_fileLength - m_fileDone, std::max(0.0, laterSecs));
}

void TimeLeft::readingOfAll(double converted, double secsLeft)
{
    m_earlierFiles = std::max(0.0, converted);
    m_fileLength = 0;
    m_fileDone = 0;
    reckon(std::max(0.0, secsLeft), 0);
}

void TimeLeft::reckon(double fileSecsLeft, double laterSecs)
{
    const double running = runningSecs();
    const double converted = convertedSecs();
    if (running < FirstEstimateAfterSecs || converted <= 0)
        return;
    const double rate = converted / running;
    const double fileLeft = fileSecsLeft / rate;
    const double batchLeft = fileLeft + laterSecs / rate;
    const double elapsed = running - m_shownAt;
    m_shownFile = follow(m_shownFile, elapsed, fileLeft);
    m_shownBatch = follow(m_shownBatch, elapsed, batchLeft);
    m_shownAt = running;
}

void TimeLeft::pause()
{
    if (m_paused)
        return;
    m_runningBefore += m_clock() - m_resumedAt;
    m_paused = true;
}

void TimeLeft::resume()
{
    if (!m_paused)
        return;
    m_resumedAt = m_clock();
    m_paused = false;
}

TimeLeft::Estimate TimeLeft::estimate() const
{
    const double elapsed = runningSecs() - m_shownAt;
    const int file = wholeSecs(countedDown(m_shownFile, elapsed));
    const int batch = wholeSecs(countedDown(m_shownBatch, elapsed));
    // The batch holds the file: it never ends sooner.
    return {file, batch < 0 ? -1 : std::max(batch, file)};
}
