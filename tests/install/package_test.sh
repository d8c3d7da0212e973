#!/usr/bin/env bash
# The Debian package as a user meets it: built from this build, checked by
# lintian, installed with apt on this machine, used, and purged without a
# trace. Needs root (as CI runs) or sudo without a password; skipped else.
# Usage: package_test.sh BUILD_DIR VERSION
set -euo pipefail
build="$1"
version="$2"
package=videoconverter
deb="$build/${package}_${version}_amd64.deb"

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    sudo -n true 2>/dev/null || { echo "needs root or sudo without a password"; exit 77; }
    as_root=(sudo -n)
fi
apt_get() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"; }
installed() { dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; }

if dpkg-query -W "$package" >/dev/null 2>&1 && [ -n "$(dpkg-query -W -f='${Status}' "$package" | grep -v not-installed)" ]; then
    echo "$package is installed already on this machine: not touching it" >&2
    exit 1
fi

scratch="$(mktemp -d)"
cleanup() {
    if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -qv not-installed; then
        apt_get purge "$package" >/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

(cd "$build" && rm -f "$deb" && cpack -G DEB >/dev/null)
[ -f "$deb" ] || { echo "FAILED: cpack made no $deb" >&2; exit 1; }

lintian --tag-display-limit 0 "$deb" > "$scratch/lintian" 2>&1 || true
if grep -q '^E: ' "$scratch/lintian"; then
    fail "lintian finds errors:"; grep '^E: ' "$scratch/lintian" >&2
fi

echo "before: video/mp4 opens with $(xdg-mime query default video/mp4 2>/dev/null || true)"
apt_get install --no-install-recommends "$deb" >/dev/null
installed || { echo "FAILED: apt did not install $deb" >&2; exit 1; }
echo "installed: video/mp4 opens with $(xdg-mime query default video/mp4 2>/dev/null || true)"

# The files the package holds, to find each gone after the purge.
dpkg -L "$package" > "$scratch/files"

[ "$(VideoConverter --version)" = "VideoConverter $version" ] || fail "VideoConverter --version says $(VideoConverter --version)"
VideoConverter --help | grep -qx 'Program folder: /usr/lib/videoconverter/' || fail "--help names another program folder"
[ -x /usr/lib/videoconverter/register.dat ] || fail "no encoder front in /usr/lib/videoconverter"

entry=/usr/share/applications/videoconverter.desktop
validation="$(desktop-file-validate "$entry" 2>&1)" || fail "desktop-file-validate: $validation"
[ -z "$validation" ] || fail "desktop-file-validate warns: $validation"
grep -qx 'Exec="/usr/bin/VideoConverter" %F' "$entry" || fail "the entry starts $(grep ^Exec= "$entry")"

appstreamcli validate --no-net /usr/share/metainfo/org.videoconverter.videoconverter.metainfo.xml > "$scratch/appstream" 2>&1 \
    || { fail "appstreamcli:"; cat "$scratch/appstream" >&2; }

# Read from the package itself: container images often keep dpkg from
# installing manual pages at all.
dpkg-deb -x "$deb" "$scratch/contents"
manual="$scratch/contents/usr/share/man/man1/VideoConverter.1.gz"
MANWIDTH=80 man --warnings -l "$manual" > "$scratch/manual" 2> "$scratch/manual-warnings" || fail "man -l $manual failed"
[ ! -s "$scratch/manual-warnings" ] || { fail "the manual page gives warnings:"; cat "$scratch/manual-warnings" >&2; }
for text in '--convert' '--list-profiles' '/usr/lib/videoconverter/' '~/.config/VideoConverter.ini' 'EXIT STATUS'; do
    grep -qF -- "$text" "$scratch/manual" || fail "the manual page lacks $text"
done
! grep -qE "on this machine|$build" "$scratch/manual" || fail "the manual page tells of the build machine"

[ -f /usr/share/icons/hicolor/scalable/apps/videoconverter.svg ] || fail "no scalable icon"
[ -f /usr/share/icons/hicolor/48x48/apps/videoconverter.png ] || fail "no 48x48 icon"

completion="$(bash -c '
    source /usr/share/bash-completion/completions/VideoConverter
    COMP_WORDS=(VideoConverter --profile "iPhone(480×320)MPEG-4 A"); COMP_CWORD=2; _VideoConverter
    printf "%s\n" "${COMPREPLY[@]}"
    COMP_WORDS=(VideoConverter --list-p); COMP_CWORD=1; _VideoConverter
    printf "%s\n" "${COMPREPLY[@]}"')"
[ "$completion" = $'iPhone\\(480×320\\)MPEG-4\\ AVC\\ Codec\\(\\*.mp4\\)\n--list-profiles' ] \
    || fail "completion offers: $completion"

# The installed program converts with the system's ffmpeg.
ffmpeg -v error -f lavfi -i testsrc2=size=320x240:rate=30:duration=1.5 -f lavfi -i sine=duration=1.5 \
    -shortest "$scratch/clip one.mkv"
if VideoConverter --convert --profile 5 --output "$scratch/out" "$scratch/clip one.mkv" > "$scratch/convert" 2>&1; then
    [ -s "$scratch/out/clip one.mp4" ] || fail "no converted file: $(ls "$scratch/out")"
else
    fail "the installed program could not convert: $(cat "$scratch/convert")"
fi

apt_get purge "$package" >/dev/null
! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -qv not-installed || fail "dpkg still knows $package"
echo "purged: video/mp4 opens with $(xdg-mime query default video/mp4 2>/dev/null || true)"
while IFS= read -r path; do
    case "$path" in
        /. | /usr | /usr/bin | /usr/lib | /usr/share | /usr/share/applications | /usr/share/doc | /usr/share/man \
        | /usr/share/man/man1 | /usr/share/metainfo | /usr/share/bash-completion \
        | /usr/share/bash-completion/completions | /usr/share/icons | /usr/share/icons/hicolor \
        | /usr/share/icons/hicolor/* ) [ -d "$path" ] && continue ;;
    esac
    [ ! -e "$path" ] && [ ! -L "$path" ] || fail "left behind: $path"
done < "$scratch/files"
! grep -qs videoconverter /usr/share/applications/mimeinfo.cache || fail "the type cache still names the converter"
exit "$failures"
