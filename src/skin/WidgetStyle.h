#pragma once

#include <QColor>
#include <QHash>
#include <QString>

// A style sheet for the plain widgets (the list, edit boxes, menus, dialogs)
// in the skin's colours, so that they belong to the same window.
// Pictures it names are found in the program folder.
QString widgetStyleSheet(const QHash<QString, QColor>& palette, const QString& programDir);
