#pragma once

#include <QStringList>

// Captions side by side whose mnemonics ("&File") are all different, so each
// Alt+letter opens one of them: a caption keeps its own mark while its letter
// is free, else it takes its first letter that no earlier caption uses; a
// caption with no free letter loses its mark.
QStringList distinctMnemonics(const QStringList& captions);
