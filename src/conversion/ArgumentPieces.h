#pragma once

#include "conversion/JobSettings.h"

#include <QString>

struct SourceFacts;

// The argument pieces of a conversion command. Each carries its own leading
// blanks exactly as the command line needs them; an empty piece adds nothing.
// Pieces that read a source fact as a number throw AppError when it is none.

QString sizeArgument(const JobSettings& s, const SourceFacts& info);
QString aspectArgument(const JobSettings& s, const QString& sizeArg);
QString videoBitrateArgument(const JobSettings& s, const SourceFacts& info);
QString audioBitrateArgument(const JobSettings& s, const SourceFacts& info);
QString sampleRateArgument(const JobSettings& s, const QString& audioArg);
QString channelsArgument(const JobSettings& s);
QString startArgument(int cutBegin);
QString lengthArgument(const QString& duration);
QString profileArguments(const JobSettings& s);
