#pragma once

#include "encoder/MediaFacts.h"

#include <string>

// The input description in the form the classic encoder printed it, which the
// program's probe reads by plain substring search:
//
//   Input #0, avi, from 'clip.avi':
//     Duration: 00:01:30.50, start: 0.000000, bitrate: 1200 kb/s
//       Stream #0.0: Video: mpeg4, yuv420p, 640x480, 1072 kb/s, 25.00 tb(r)
//       Stream #0.1: Audio: mp3, 44100 Hz, stereo, s16p, 128 kb/s
//
// Every line ends with CR LF. Unknown values are left out (a bitrate then has
// no " kb/s"), or read "N/A" where the classic encoder wrote that.
std::string classicDescription(const std::string& inputName, const MediaFacts& facts);

// "<input>: <reason>" with CR LF, for an input that is no media. The reason is
// the last line of the messages of the reading that failed, without the input
// named in front of it ("<input>: "); a reading that said nothing is taken to
// have found invalid data.
std::string classicErrorLine(const std::string& inputName, const std::string& messages);
