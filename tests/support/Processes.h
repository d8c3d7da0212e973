#pragma once

#include <QMap>
#include <QString>

// The processes of this machine whose command line mentions the text, with
// their state letter from /proc ('T' for a stopped one). This process itself
// is left out.
QMap<int, char> processesMentioning(const QString& text);
