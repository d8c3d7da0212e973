#pragma once

class MainWindow;

// Lets the program end cleanly when the session or the user ends it by a
// signal (SIGTERM at a logout, SIGHUP, SIGINT), without a question: a running
// batch is stopped, so that its encoder group ends and removes its partial
// file, the settings are saved as at a close, and the program quits with the
// status 128 + the signal.
void endOnSignals(MainWindow& window);
