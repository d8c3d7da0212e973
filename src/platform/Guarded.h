#pragma once

#include <QString>

#include <functional>
#include <utility>

// Shows an error text the way the program reports every failed command: in
// an error box, after which the program goes on.
void reportError(const QString& text);

// When an error is shown: at once, or once control is back in the event loop
// (for handlers that run while a lower layer is in the middle of its work).
enum class ErrorReport { Now, Later };

// Runs a command at a handler's boundary: an error it raises ends only this
// command and is reported. Nothing is thrown into Qt's signal and event
// dispatch.
void runGuarded(const std::function<void()>& command, ErrorReport report = ErrorReport::Now);

// A handler for Qt's connect() that runs `command` guarded, whatever the
// signal passes (the command takes the signal's arguments, or none).
template <typename Command>
auto guarded(Command command)
{
    return [command = std::move(command)](auto&&... arguments) {
        runGuarded([&] {
            if constexpr (std::is_invocable_v<Command&, decltype(arguments)...>)
                command(std::forward<decltype(arguments)>(arguments)...);
            else
                command();
        });
    };
}
