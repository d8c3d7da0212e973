#pragma once

#include <QString>

struct ChoiceState;

// The quality level (0 "Higher Quality" .. 4 "Lower Quality") a quality list
// selects, where a rule looks a table up by it. Throws AppError, naming
// `what`, when the list selects none of the five levels.
int qualityLevel(const ChoiceState& list, const QString& what);

// Kbit/s by audio quality level.
int audioQualityRate(int level);
// AMR rates, bit/s as written on the command line and kbit/s as counted in the
// planned bitrate, by audio quality level.
QString amrRateText(int level);
int amrRateRounded(int level);

// ".3gp" and ".amr" outputs carry narrow-band speech audio: mono, 8 kHz, AMR
// rates. The comparison is exact, letter case included.
bool carriesAmrAudio(const QString& extension);
