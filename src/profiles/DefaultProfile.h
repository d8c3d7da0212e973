#pragma once

#include <QString>

// The profile slot a first start proposes for an executable of this name: the
// first of a fixed list of words found in the lower-cased name decides.
int DefaultProfileForName(const QString& exeFileName);
