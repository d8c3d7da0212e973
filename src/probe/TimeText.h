#pragma once

#include <QString>

#include <optional>

// Clock texts "hh:mm:ss" as the whole program uses them.

// Characters 1-2 are the hours, 4-5 the minutes and 7-8 the seconds; the
// separators are not examined. A pair that is not a decimal number (empty,
// letters, a slash) makes the result 0.
int TimeToSeconds(const QString& text);

// Hours, minutes and seconds, each with at least two digits; the hours may
// take more ("100:00:00").
QString SecondsToTime(int seconds);

// Exact times, kept in milliseconds: lengths of files and parts of them, and
// play positions.

// "ss", "mm:ss" or "hh:mm:ss", the seconds with up to three decimals
// ("00:01:30.50", "1:30.25", "90.5"); minutes and seconds are below 60 once a
// larger part stands before them. None for anything else.
std::optional<qint64> ClockMilliseconds(const QString& text);

// "hh:mm:ss", followed by the milliseconds (".250") when the time is not a
// whole second: a time as the encoder is given it, exactly.
QString MillisecondsToClock(qint64 milliseconds);

// A position as the window shows it: "hh:mm:ss" of the nearest second.
QString ShownTime(qint64 milliseconds);

// A length as the window shows it: the nearest second, and at least one
// second for anything longer than nothing, so that a short clip does not
// look empty.
QString ShownLength(qint64 milliseconds);
