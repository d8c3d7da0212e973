#pragma once

#include <QString>

struct JobRecord;

// The one command-line text of a conversion run: the pieces joined in their
// fixed order with nothing added between them, paths quoted where needed.
QString EncoderCommandLine(const JobRecord& r);
