#pragma once

class QWidget;

// Widens the push buttons of a window that are too narrow for their words:
// the classic sizes fit the English words, a translation may need more. The
// buttons grow to the right; call it when the window shows, once the style
// sheet has polished them.
void fitButtonsToWords(QWidget& window);
