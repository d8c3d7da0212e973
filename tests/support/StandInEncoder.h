#pragma once

#include <QString>

class TestSession;

// A program folder whose register.dat is a stand-in that describes every
// input as a 30-second clip (640x480 MPEG-4 video at 900 kb/s and 100 kb/s of
// MP3) and converts slowly: it reports a first progress reading and then
// takes half a minute, so a batch is reliably running while a test looks.
// Everything else is the built program folder's. Returns the folder with a
// trailing separator.
QString slowEncoderProgram(const TestSession& session);
