/*
 * Loads libmpv at most once per run and resolves the client functions the preview calls into an
 * MpvLibrary table. The outcome, failure message included, is kept in a static, so every later
 * load returns it without retrying.
 */
#include "preview/MpvLibrary.h"

#include "platform/FixedTexts.h"

#include <QLibrary>

namespace {

// One attempt's result: usable is set only when the library loaded and every function resolved.
struct Loaded {
    MpvLibrary functions;
    QString error;
    bool usable = false;
};

// Casts the untyped resolved symbol to the declared function pointer type; false when the symbol
// is absent.
template <typename Function>
bool resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

Loaded loadOnce()
{
    Loaded loaded;
    // The same major version the program was built against: the calls below
    // follow its interface.
    static QLibrary library(QStringLiteral("mpv"), int(MPV_CLIENT_API_VERSION >> 16));
    // The QLibrary is static, so the library stays loaded for the rest of the run and the pointers
    // stay valid.
    if (!library.load()) {
        loaded.error = translated("The preview needs the mpv library (%1). Install it with: sudo apt install libmpv2")
                           .arg(library.errorString());
        return loaded;
    }
    MpvLibrary& f = loaded.functions;
    // The && chain stops at the first missing symbol and leaves later pointers null; usable stays
    // false, so no caller sees them.
    const bool complete = resolve(library, "mpv_create", f.create) && resolve(library, "mpv_initialize", f.initialize)
                          && resolve(library, "mpv_terminate_destroy", f.terminateDestroy)
                          && resolve(library, "mpv_set_option", f.setOption)
                          && resolve(library, "mpv_set_option_string", f.setOptionString)
                          && resolve(library, "mpv_observe_property", f.observeProperty)
                          && resolve(library, "mpv_command_async", f.commandAsync)
                          && resolve(library, "mpv_wait_event", f.waitEvent)
                          && resolve(library, "mpv_set_wakeup_callback", f.setWakeupCallback)
                          && resolve(library, "mpv_error_string", f.errorString);
    if (!complete) {
        loaded.error = translated("The mpv library %1 lacks a function the preview needs.").arg(library.fileName());
        return loaded;
    }
    loaded.usable = true;
    return loaded;
}

} // namespace

const MpvLibrary* MpvLibrary::load(QString& error)
{
    // A function-local static, initialised once even across threads, so loadOnce runs only on the
    // first call.
    static const Loaded loaded = loadOnce();
    error = loaded.error;
    return loaded.usable ? &loaded.functions : nullptr;
}
