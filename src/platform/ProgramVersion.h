#pragma once

#include <QString>

// The program's version, as the build's project names it ("1.0.0").
QString programVersion();
