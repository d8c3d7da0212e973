#pragma once

#include <QRect>
#include <QSize>

// Where the main window goes on a screen: its content whole and centred in
// the available area when it fits; otherwise as large as the area allows,
// with room for the scroll bars the content then needs, and its top-left
// corner (the title bar) inside the area.
QRect fittedWindowGeometry(QSize content, const QRect& available, int scrollBarExtent);
