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
run_tests() {
  QT_QPA_PLATFORM=offscreen xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j"$(nproc)" "$@"
}
# A test that fails is run once more on its own, and said so loudly: a test
# that passes only then is a flaky test to mend, not a pass to forget.
if ! run_tests "$@"; then
  echo "=== FLAKY OR FAILING: running the failed tests once more ===" >&2
  run_tests --rerun-failed
  echo "=== The tests above failed once and passed when run again: mend them ===" >&2
fi
