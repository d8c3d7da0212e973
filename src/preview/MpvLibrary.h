#pragma once

#include <QString>

#include <mpv/client.h>

// libmpv, loaded the first time a file is previewed rather than when the
// program starts: the library and what it pulls in are large, and most
// sessions never preview at all.
struct MpvLibrary {
    decltype(&mpv_create) create = nullptr;
    decltype(&mpv_initialize) initialize = nullptr;
    decltype(&mpv_terminate_destroy) terminateDestroy = nullptr;
    decltype(&mpv_set_option) setOption = nullptr;
    decltype(&mpv_set_option_string) setOptionString = nullptr;
    decltype(&mpv_observe_property) observeProperty = nullptr;
    decltype(&mpv_command_async) commandAsync = nullptr;
    decltype(&mpv_wait_event) waitEvent = nullptr;
    decltype(&mpv_set_wakeup_callback) setWakeupCallback = nullptr;
    decltype(&mpv_error_string) errorString = nullptr;

    // The loaded library, or null with the reason in `error` when it cannot
    // be loaded. Later calls give the same answer without trying again.
    static const MpvLibrary* load(QString& error);
};
