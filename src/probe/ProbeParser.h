#pragma once

#include <QByteArray>
#include <QString>

// What the probe learns of a source file, as texts cut from the encoder's
// description of it (leading blanks kept). Turning them into numbers and
// defaults is the job list's business.
struct ProbeResults {
    QString ProbeDuration;     // "00:01:30.50", up to its comma; "N/A" when not known
    QString ProbeBitrate;      // overall, kbit/s: "1200"
    QString ProbeVideoBitrate; // often empty
    QString ProbeAudioBitrate; // "128"
    QString ProbeFrameSize;    // "640x480"
    QString ProbeVideoCodec;   // "mpeg4"
    QString ProbeFrameRate;    // " 25.00 tb(r)"
    QString ProbeAudioCodec;   // "mp3"
    QString ProbeSampleRate;   // " 44100 Hz"
    QString ProbeChannels;     // " stereo"
};

// The parse step: reads the whole output received so far and sets the
// results by plain substring search. It does nothing until the output holds a
// line end. Every key but "Duration:" is looked for in complete lines only,
// where a line ends with a carriage return (the line feed after it starts the
// next line), so a line split between two pieces of output is read once it is
// whole. A "Duration:" that is not found leaves the duration as it was.
// The output is a byte string; the results keep its bytes one for one.
void parseProbeOutput(const QByteArray& output, ProbeResults& results);
