#pragma once

#include <QString>

// Clock texts "hh:mm:ss" as the whole program uses them.

// Characters 1-2 are the hours, 4-5 the minutes and 7-8 the seconds; the
// separators are not examined. A pair that is not a decimal number (empty,
// letters, a slash) makes the result 0.
int TimeToSeconds(const QString& text);

// Hours, minutes and seconds, each with at least two digits; the hours may
// take more ("100:00:00").
QString SecondsToTime(int seconds);
