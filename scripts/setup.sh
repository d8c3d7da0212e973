#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need. Safe to run again:
# packages already present are left alone and apt is not touched at all.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libmpv-dev ffmpeg libopencore-amrnb-dev
  # Whether a display is there to open the window on.
  libxcb1-dev
  # register.dat reads an input's description with ffmpeg's own libraries.
  libavformat-dev libavcodec-dev libavutil-dev
  libgtest-dev libgmock-dev
  # The window and preview tests run again on an X server of their own, with
  # the video output users get (OpenGL through Mesa's software drivers).
  xvfb xauth libegl-mesa0 libgl1-mesa-dri fonts-dejavu-core
  # The Chinese words of the window and of the pictures the build draws.
  fonts-wqy-microhei
  # Qt's own dialogs in the user's language.
  qt6-translations-l10n
  # The install tests validate the desktop entry and the AppStream record,
  # ask xdg-mime which program opens videos, read the manual page, and check
  # the Debian package with lintian.
  desktop-file-utils appstream xdg-utils man-db lintian
  # The two-machine test: GNU parallel spreads the jobs over SSH servers of
  # its own and moves the files with rsync.
  openssh-server openssh-client parallel rsync
  # The desktop-session tests run a session bus of their own.
  dbus
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
