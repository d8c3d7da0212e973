#pragma once

// Which commands the main window offers, from the state of the list, the
// preview and the conversion. Exactly one of "empty", "items but no selection"
// and "a selection" applies; playing overrides it, and converting overrides
// everything.
struct EnablingState {
    int rowCount = 0;
    bool hasSelection = false;
    bool playing = false;
    bool converting = false;
    bool paused = false; // the preview's
    bool batchPaused = false;
};

struct CommandStates {
    bool addFiles = false;     // AddFiles2, AddFolder2, bt_dvdopen, bt_ifo
    bool selectedItem = false; // Properties1, Remove1, Rename1, bt_remove, bt_play, bt_cut
    bool listItems = false;    // Clear2, SelectAll1, UnselectAll1, Convert2, bt_clear, bt_chapte, bt_set
    bool batch = false;        // Pause1, Stop2, Bt_Convertstop
    bool preview = false;      // bt_back, bt_next, bt_playstop, bt_images, "play_bar", "cut_play_bar"
    bool startEnabled = false; // bt_start
    bool startShown = true;
    // While a file plays, the play button's place holds the skin's pause
    // object; while it is paused, the play button is back and resumes it.
    bool pauseShown = false;   // "pause"
    bool resumeEnabled = false; // bt_play while paused
    // Beside the stop button while a batch runs: pause it, or continue it
    // while it is paused.
    bool batchPauseShown = false;    // bt_convertpause
    bool batchContinueShown = false; // bt_convertcontinue

    bool operator==(const CommandStates&) const = default;
};

CommandStates commandStates(const EnablingState& state);
