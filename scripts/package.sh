#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages out/velmora-sudoku_VERSION_ARCH.deb (the
# program), out/velmora-sudoku-data_VERSION_all.deb (its pictures, sounds and
# puzzles) and out/velmora-sudoku-dbgsym_VERSION_ARCH.deb (its debug
# symbols) with Debian's own tools (dpkg-buildpackage and debhelper, driven by
# debian/), installing what is missing first (as root). The source package
# (.dsc and .tar.xz) is left in out/deb/.
#   bash scripts/package.sh            # build
#   bash scripts/package.sh --check    # build, then run scripts/check-package.sh on it
# The sources are copied to out/deb/ first, because dpkg-buildpackage writes
# its results beside the source folder; the build folder there is kept, so a
# second run compiles only what changed. DEB_BUILD_OPTIONS is honoured
# (default: parallel=$(nproc); add nocheck to leave out the unit tests).
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) echo "package: unknown argument '$1'" >&2; exit 2 ;;
esac
bash scripts/install-deps.sh

version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
debs=(velmora-sudoku_${version}_${arch}.deb velmora-sudoku-data_${version}_all.deb
      velmora-sudoku-dbgsym_${version}_${arch}.deb)
stage=out/deb
src=$stage/velmora-sudoku-$version
mkdir -p "$src"
# One package build at a time in this checkout.
exec 9>"$stage/.lock"
flock 9

# Fresh sources, with their own modification times so that the kept build
# folder (obj-*) sees what changed; files gone from the checkout go here too.
find "$src" -mindepth 1 -maxdepth 1 ! -name 'obj-*' -exec rm -rf {} +
tar -c --exclude=./.git --exclude='./build*' --exclude=./out --exclude=./.cache \
    --exclude='./obj-*' --exclude=__pycache__ . | tar -x -C "$src"

export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}"
# CMake reads the compiler flags only when it first configures a build
# folder: start afresh when the flags or the packaging rules differ from the
# kept build's.
key=$( (cd "$src" && dpkg-buildflags --export=sh && cat debian/rules debian/control) | sha256sum | cut -d' ' -f1)
if [ "$(cat "$stage/build.key" 2>/dev/null)" != "$key" ]; then
  rm -rf "$src"/obj-*
fi
start=$(date +%s)
dsc=velmora-sudoku_${version}.dsc
# What is left out is in debian/source/options. Most of the tree is pictures
# and sounds that xz cannot shrink: its fastest level costs 3 % in size and
# saves 15 s.
if ! (cd "$src" && dpkg-source -Zxz -z1 -b .) >"$stage/source.log" 2>&1; then
  cat "$stage/source.log" >&2
  exit 1
fi
if ! (cd "$src" && dpkg-buildpackage -b -nc --no-sign) >"$stage/build.log" 2>&1; then
  tail -40 "$stage/build.log" >&2
  echo "package: dpkg-buildpackage failed; the whole log is in $stage/build.log" >&2
  exit 1
fi
echo "$key" >"$stage/build.key"
for deb in "${debs[@]}"; do
  cp "$stage/$deb" out/
  echo "package: out/$deb ($(du -k "out/$deb" | cut -f1) KiB)"
done
echo "package: built in $(( $(date +%s) - start )) s"
if [ "$check" = 1 ]; then
  bash scripts/check-package.sh "${debs[@]/#/out/}" "$stage/$dsc"
fi
