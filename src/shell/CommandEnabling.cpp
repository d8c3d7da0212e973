/*
 * Maps the window's state to command flags in priority order: converting gives the batch set,
 * playing the preview set, and otherwise the list decides. Each early return leaves every other
 * flag at its default, so startShown stays true unless converting.
 */
#include "shell/CommandEnabling.h"

CommandStates commandStates(const EnablingState& state)
{
    CommandStates s;
    if (state.converting) {
        s.batch = true;
        s.startShown = false;
        s.batchPauseShown = !state.batchPaused;
        s.batchContinueShown = state.batchPaused;
        return s;
    }
    if (state.playing) {
        s.preview = true;
        s.pauseShown = !state.paused;
        s.resumeEnabled = state.paused;
        return s;
    }
    const bool hasItems = state.rowCount > 0;
    s.addFiles = true;
    s.listItems = hasItems;
    s.selectedItem = hasItems && state.hasSelection;
    s.startEnabled = hasItems;
    return s;
}
