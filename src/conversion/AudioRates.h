#pragma once

#include <QString>

// The selected quality index (0 "Higher Quality" .. 4 "Lower Quality") of a
// quality list, where a rule looks a table up by it. Throws AppError when the
// list selects none of the five labels.
int qualityIndex(const QString& what, int index);

// Kbit/s by audio quality index.
int audioQualityRate(int index);
// AMR rates, bit/s as written on the command line and kbit/s as counted in the
// planned bitrate, by audio quality index.
QString amrRateText(int index);
int amrRateRounded(int index);

// ".3gp" and ".amr" outputs carry narrow-band speech audio: mono, 8 kHz, AMR
// rates. The comparison is exact, letter case included.
bool carriesAmrAudio(const QString& extension);
