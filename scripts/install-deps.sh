#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages needed to build, run, test and package Velmora
# Sudoku.
# Idempotent: only missing packages are installed. As root it runs apt-get
# itself; otherwise it prints the exact command to run and stops.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev libsdl-gfx1.2-dev
  libsdl-ttf2.0-dev libfontconfig-dev fonts-comfortaa fonts-open-sans
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xdotool imagemagick x11-utils
  clang libclang-rt-14-dev
  g++-mingw-w64-x86-64
  gettext
  debhelper dpkg-dev lintian desktop-file-utils appstream man-db
)
# Extra packages a caller may ask for, e.g. "--with gdb".
while [ $# -gt 0 ]; do
  case "$1" in
    --with) shift; PACKAGES+=("$1") ;;
    *) echo "install-deps: unknown argument '$1'" >&2; exit 2 ;;
  esac
  shift
done

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: missing Debian packages: ${missing[*]}" >&2
  echo "install-deps: run this as root, then try again:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
