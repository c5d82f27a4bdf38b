#!/usr/bin/env bash
# Installs every Debian package PaletteNest needs to build, test and play.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev sqlite3 nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev
  libdbus-1-dev dbus-daemon tzdata
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-ipafont-gothic
  librsvg2-bin imagemagick  # the stage contact sheet: assets/tools/contact_sheet.py
  xvfb xdotool
  strace  # the session kill test: a real kill at every journal write (tests/platform/settings)
  dunst twm dbus-bin  # the desktop-notification check in a real window (docs/PLAYING.md)
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
