/*
 * Widens every nested push button narrower than its size hint, keeping height and left edge; none
 * shrinks.
 */
#include "platform/WordRoom.h"

#include <QPushButton>

void fitButtonsToWords(QWidget& window)
{
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        const int needed = button->sizeHint().width();
        if (needed > button->width())
            button->resize(needed, button->height());
    }
}
