#!/usr/bin/env bash
# Installing for one user must offer the converter in "Open with" without
# making it what opens videos on a double-click, and the README's uninstall
# must leave no trace in the desktop's type cache. A stand-in video player
# is the system's; a folder of its own is the user's home.
# Usage: mime_default_test.sh BUILD_DIR
set -euo pipefail
build="$1"

# xdg-mime splits its folder lists at blanks: the temporary folder has none.
scratch="$(mktemp -d /tmp/vc-mime-XXXXXX)"
trap 'rm -rf "$scratch"' EXIT

# A session of no particular desktop, where xdg-mime decides by itself.
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID \
      MATE_DESKTOP_SESSION_ID XDG_MENU_PREFIX DISPLAY WAYLAND_DISPLAY
export HOME="$scratch/home"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_DIRS="$scratch/system" XDG_CONFIG_DIRS="$scratch/etc"
prefix="$HOME/.local"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_DIRS/applications" "$XDG_CONFIG_DIRS"

cat > "$XDG_DATA_DIRS/applications/standin-player.desktop" <<'ENTRY'
[Desktop Entry]
Type=Application
Name=Stand-in Player
Exec=true %U
MimeType=video/mp4;video/x-matroska;
ENTRY
# As the system's package triggers do.
update-desktop-database "$XDG_DATA_DIRS/applications"

failures=0
expect_default() {
    local when="$1" answer
    answer="$(xdg-mime query default video/mp4)"
    echo "$when: video/mp4 opens with ${answer:-nothing}"
    if [ "$answer" != standin-player.desktop ]; then
        echo "FAILED: $when the default should stay standin-player.desktop" >&2
        failures=$((failures + 1))
    fi
}
# "Open with" lists what the entries' MimeType claims.
offered() { grep -qs '^MimeType=.*video/mp4;' "$prefix/share/applications/videoconverter.desktop"; }

# The build's manifest is shared by every install from it; it must be this
# one's when it is read.
install_for_user() {
    for _ in 1 2 3; do
        cmake --install "$build" --prefix "$prefix" >/dev/null
        cp "$build/install_manifest.txt" "$scratch/manifest"
        grep -qv "^$prefix/" "$scratch/manifest" || return 0
    done
    echo "FAILED: another install kept rewriting the manifest" >&2
    exit 1
}

# The README's uninstall, as written there for a user's install.
uninstall_for_user() {
    xargs -d '\n' rm -f < "$scratch/manifest"
    rm -rf "$prefix/lib/videoconverter"
    update-desktop-database "$prefix/share/applications"
}

expect_default "before installing"

install_for_user
expect_default "after installing"
offered || { echo "FAILED: the converter is not offered for video/mp4" >&2; failures=$((failures + 1)); }

# An install of an earlier version refreshed the user's type cache, which
# named the converter first; the uninstall must not leave that behind.
update-desktop-database "$prefix/share/applications"
grep -q '^video/mp4=videoconverter.desktop;' "$prefix/share/applications/mimeinfo.cache" \
    || { echo "FAILED: the earlier install's cache is not made" >&2; failures=$((failures + 1)); }
uninstall_for_user
expect_default "after uninstalling"
if grep -rq videoconverter "$prefix/share/applications"; then
    echo "FAILED: the type cache still names the converter" >&2
    failures=$((failures + 1))
fi
if offered; then
    echo "FAILED: the converter is still offered after uninstalling" >&2
    failures=$((failures + 1))
fi
leftover="$(find "$prefix" -type f ! -path "$prefix/share/applications/mimeinfo.cache")"
if [ -n "$leftover" ]; then
    echo "FAILED: left behind: $leftover" >&2
    failures=$((failures + 1))
fi
exit "$failures"
