#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the game's sounds and music in resources/.a/ from tools/audio/:
# four WAV effects and four Ogg Vorbis tracks. Deterministic (fixed seeds,
# fixed encoder serial numbers). Needs Debian's python3-numpy and vorbis-tools
# (installed here when run as root); sox, if present, prints each file's figures.
#
#     bash scripts/make-audio.sh            # everything
#     bash scripts/make-audio.sh menu       # one track (or "effects")
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --with python3-numpy --with vorbis-tools

out=resources/.a
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 tools/audio/make_audio.py "$out" "$work" "$@"

serial=1
for name in menu game-0 game-1 game-2; do
  if [ -f "$work/$name.wav" ]; then
    oggenc -Q -q 5 --serial "$serial" -o "$out/$name.ogg" "$work/$name.wav"
  fi
  serial=$((serial + 1))
done

if command -v sox > /dev/null; then
  for f in "$out"/*.wav "$out"/*.ogg; do
    sox "$f" -n stat 2>&1 | awk -v f="$f" '
      /^Length/ {len=$3} /^Maximum amplitude/ {max=$3} /^Minimum amplitude/ {min=$3}
      /^RMS     amplitude/ {rms=$3}
      END {pk = (-min > max) ? -min : max;
           printf "%-28s %9.3f s  peak %6.2f dBFS  rms %6.2f dBFS\n", f, len, 20*log(pk)/log(10), 20*log(rms)/log(10)}'
  done
fi
du -ch "$out" | tail -1
