#!/usr/bin/env bash
# Builds, then makes the Debian package build/videoconverter_<version>_amd64.deb;
# install it with: sudo apt install ./build/videoconverter_<version>_amd64.deb
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/build.sh"
cd "$here/build"
cpack -G DEB
