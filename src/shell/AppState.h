#pragma once

#include "shell/ProgramNames.h"

#include <QString>

// The state the main window shares with every part of the program. It is only
// ever touched on the GUI thread.
struct AppState {
    bool Converting = false;
    bool Playing = false;
    bool Paused = false;
    bool SeekDragging = false;
    bool CutterOpen = false;

    int CurrentCategory = -1; // 1..13 once the settings are loaded
    int CurrentProfile = -1;  // 1..131 once the settings are loaded

    QString ExeFileName; // empty until the start-up sequence has captured it
    QString EncoderPath;
    QString ProgramDir; // with a trailing separator
    QString OutputFolder;

    bool VideoPanelFirst = true;
    bool AudioPanelFirst = true;

    enum FinishActions { FinishNothing = 0, FinishOpenFolder = 1, FinishShutdown = 2 };
    int FinishAction = FinishNothing;

    QString AppBaseName() const { return appBaseName(ExeFileName); }
};
