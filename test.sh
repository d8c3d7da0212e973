#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: offscreen, and the
# window and preview suites again on an X server of their own (Xvfb), so no
# display is needed. The server must not reset when its last client goes:
# tests running side by side would find it gone between two connections.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
cd "$here/build"
QT_QPA_PLATFORM=offscreen xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)" "$@"
