#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the code written only for Windows, which the Linux build never
# sees: every file of src/ with a `_WIN32` branch (os_winblows.cpp among
# them), with Debian's MinGW-w64 cross compiler as Windows would build it.
# A syntax-level check (-fsyntax-only) against SDL 1.2's headers, with the
# configuration a Windows SDL has (scripts/windows/SDL_config.h); any error or
# warning fails it.
set -euo pipefail
cd "$(dirname "$0")/.."
cxx=${WINDOWS_CXX:-x86_64-w64-mingw32-g++}
command -v "$cxx" > /dev/null || { echo "check-windows: $cxx is missing (apt-get install g++-mingw-w64-x86-64)" >&2; exit 1; }

# SDL's headers as installed, but with the Windows configuration.
sdl=$(mktemp -d)
trap 'rm -rf "$sdl"' EXIT
mkdir -p "$sdl/SDL"
cp /usr/include/SDL/*.h "$sdl/SDL/"
cp scripts/windows/SDL_config.h "$sdl/SDL/SDL_config.h"

mapfile -t files < <(grep -rl --include='*.cpp' '_WIN32' src | sort)
status=0
for f in "${files[@]}"; do
  "$cxx" -std=c++17 -fsyntax-only -Wall -Wextra -Werror -Isrc -I"$sdl/SDL" -D_GNU_SOURCE=1 "$f" || {
    echo "check-windows: $f does not compile for Windows" >&2
    status=1
  }
done
[ "$status" -ne 0 ] || echo "check-windows: ${#files[@]} files with Windows code compile with $cxx"
exit "$status"
