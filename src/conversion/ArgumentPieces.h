#pragma once

#include "conversion/JobSettings.h"

#include <QString>

struct SourceFacts;
struct FileTimes;

// The argument pieces of a conversion command. Each carries its own leading
// blanks exactly as the command line needs them; an empty piece adds nothing.
// Pieces that read a source fact as a number throw AppError when it is none.

QString sizeArgument(const JobSettings& s, const SourceFacts& info);
QString aspectArgument(const JobSettings& s, const QString& sizeArg);
QString videoBitrateArgument(const JobSettings& s, const SourceFacts& info);
QString audioBitrateArgument(const JobSettings& s, const SourceFacts& info);
QString sampleRateArgument(const JobSettings& s, const QString& audioArg);
QString channelsArgument(const JobSettings& s);
// The part of the file to convert, to the millisecond: where it starts, and
// how long it lasts unless it runs to the file's end, which takes no length
// at all so that nothing of the file's end is lost.
QString startArgument(const FileTimes& times);
QString lengthArgument(const FileTimes& times);
QString profileArguments(const JobSettings& s);
