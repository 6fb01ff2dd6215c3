#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the source package the way a Debian builder does, in a clean
# Debian 12 (bookworm) chroot made with mmdebstrap: the build dependencies
# come from the .dsc alone, dpkg-source -x unpacks it and a normal user runs
# dpkg-buildpackage (with the unit tests, unless DEB_BUILD_OPTIONS says
# nocheck); lintian then checks the results, and the data package must hold
# every file of resources/, byte for byte. Needs root (mmdebstrap's root
# mode and chroot) and a Debian mirror reachable through apt.
#   bash scripts/check-clean-build.sh [out/deb/velmora-sudoku_VERSION.dsc]
# Without a .dsc, scripts/package.sh makes one first. The results are left
# in out/clean-build/; the chroot's tarball is kept in out/clean-build/ and
# made again when it is a week old (CHROOT_TARBALL names another one).
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" = 0 ] || { echo "check-clean-build: run this as root" >&2; exit 1; }
bash scripts/install-deps.sh --with mmdebstrap
version=$(dpkg-parsechangelog -S Version)
if [ $# -gt 0 ]; then
  dsc=$(readlink -f "$1")
else
  DEB_BUILD_OPTIONS="parallel=$(nproc) nocheck" bash scripts/package.sh
  dsc=$(readlink -f "out/deb/velmora-sudoku_$version.dsc")
fi
out=$(readlink -f out)/clean-build
mkdir -p "$out"
# The .dsc and the files it lists, taken now: a package build running beside
# this one may write them again.
source_copy=$(mktemp -d)
root=$(mktemp -d /var/tmp/velmora-clean-build-XXXXXX)
cleanup() {
  for m in proc dev sys; do umount -R "$root/$m" 2>/dev/null || true; done
  rm -rf --one-file-system "$root" "$source_copy"
}
trap cleanup EXIT
cp "$dsc" $(sed -n '/^Files:/,/^[^ ]/s|^ [0-9a-f]* [0-9]* ||p' "$dsc" | sed "s|^|$(dirname "$dsc")/|") "$source_copy/"
tarball=${CHROOT_TARBALL:-$out/bookworm-buildd.tar}
if [ ! -f "$tarball" ] || [ -n "$(find "$tarball" -mtime +7)" ]; then
  echo "check-clean-build: making the bookworm chroot $tarball"
  mmdebstrap --variant=buildd --format=tar --include=lintian,ca-certificates bookworm "$tarball.new" >"$out/mmdebstrap.log" 2>&1 \
    || { tail -20 "$out/mmdebstrap.log" >&2; exit 1; }
  mv "$tarball.new" "$tarball"
fi

tar -xf "$tarball" -C "$root"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount -t sysfs sys "$root/sys"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root/build"
mv "$source_copy"/* "$root/build/"
in_chroot() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 "$@"; }

start=$(date +%s)
echo "check-clean-build: build dependencies from $(basename "$dsc")"
in_chroot sh -c "apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -q /build/$(basename "$dsc")" \
  >"$out/build-deps.log" 2>&1 || { tail -20 "$out/build-deps.log" >&2; exit 1; }
in_chroot useradd --create-home builder
in_chroot chown -R builder: /build
echo "check-clean-build: dpkg-source -x and dpkg-buildpackage as a normal user"
build_start=$(date +%s)
if ! in_chroot su builder -s /bin/sh -c "cd /build && dpkg-source -x $(basename "$dsc") src \
    && cd src && DEB_BUILD_OPTIONS='${DEB_BUILD_OPTIONS:-parallel=$(nproc)}' dpkg-buildpackage -us -uc" \
    >"$out/build.log" 2>&1; then
  tail -40 "$out/build.log" >&2
  echo "check-clean-build: the build failed; the whole log is in $out/build.log" >&2
  exit 1
fi
build_time=$(( $(date +%s) - build_start ))
rm -f "$out"/*.deb "$out"/*.changes "$out"/*.buildinfo "$out"/*.dsc "$out"/*.tar.*
find "$root/build" -maxdepth 1 -type f -exec cp {} "$out/" \;
tests=$(grep -E '^(100% tests passed|[0-9]+% tests passed)' "$out/build.log" || echo "unit tests not run")

echo "check-clean-build: lintian"
changes=$(cd "$root/build" && ls velmora-sudoku_*_"$(dpkg-architecture -qDEB_HOST_ARCH)".changes)
status=0
in_chroot su builder -s /bin/sh -c "cd /build && lintian --fail-on error,warning --display-info --display-experimental --pedantic --show-overrides $changes" \
  >"$out/lintian.log" 2>&1 || status=1
cat "$out/lintian.log"

echo "check-clean-build: the data package against resources/"
data=$(mktemp -d)
dpkg-deb -x "$out/velmora-sudoku-data_${version}_all.deb" "$data"
if ! diff -r --exclude=.gitkeep resources "$data/usr/share/games/velmora-sudoku" >"$out/data.diff"; then
  head "$out/data.diff" >&2
  status=1
fi
rm -rf "$data"

echo "check-clean-build: summary"
echo "  chroot: Debian $(cat "$root/etc/debian_version"), build dependencies from the .dsc only"
echo "  build: ${build_time} s as user builder; $tests"
for f in "$out"/*.deb; do echo "  $(basename "$f"): $(du -k "$f" | cut -f1) KiB"; done
echo "  lintian: $(grep -cE '^[EW]: ' "$out/lintian.log" || true) errors and warnings, $(grep -cE '^[IP]: ' "$out/lintian.log" || true) notes"
echo "  data package: $( [ -s "$out/data.diff" ] && echo "DIFFERS from resources/" || echo "every file of resources/, the same")"
echo "  total: $(( $(date +%s) - start )) s"
[ "$status" = 0 ] || { echo "check-clean-build: FAILED" >&2; exit 1; }
echo "check-clean-build: passes"
