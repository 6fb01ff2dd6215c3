#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates every picture under resources/.i/ and its twin at twice the size
# under resources/.i2x/ from tools/pictures/, and the desktop icon's sizes
# under packaging/icons/.
#   bash scripts/make-pictures.sh            # all pictures
#   bash scripts/make-pictures.sh --only bf/ # only the paths with bf/ (both sizes)
#   bash scripts/make-pictures.sh --sheet    # also the contact sheet and mock-ups in build/pictures/
# tools/pictures/compare_scales.py then lists how far each 2x twin, halved,
# is from its picture.
# Needs Debian's python3-pil, python3-numpy, fonts-comfortaa and fonts-open-sans
# (installed here when run as root). The game itself needs none of them.
set -euo pipefail
cd "$(dirname "$0")/.."
PKGS="python3-pil python3-numpy fonts-comfortaa fonts-open-sans"
missing=""
for p in $PKGS; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  if [ "$(id -u)" = 0 ]; then
    apt-get install -y $missing
  else
    echo "make-pictures: missing packages; run as root: apt-get install -y$missing" >&2
    exit 1
  fi
fi
sheet=0
args=()
for a in "$@"; do
  if [ "$a" = "--sheet" ]; then sheet=1; else args+=("$a"); fi
done
/usr/bin/python3 tools/pictures/make_pictures.py "${args[@]+"${args[@]}"}"
/usr/bin/python3 tools/pictures/make_icons.py
if [ "$sheet" = 1 ]; then
  /usr/bin/python3 tools/pictures/review.py --out build/pictures
fi
