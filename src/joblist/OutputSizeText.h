#pragma once

#include <QString>

// The "Output Size" text of a file: the planned bitrate (kbit/s) over the
// length to convert (milliseconds), in megabytes of 1 048 576 bytes, for
// example "12.87MB". Written with two decimals and the user's decimal
// separator, rounded half away from zero to at most five significant digits;
// from 100000 on in exponent form ("1.2346E+05MB").
QString EstimateOutputSize(int kbps, qint64 milliseconds);
