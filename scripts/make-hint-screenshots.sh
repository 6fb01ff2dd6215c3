#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The screenshots of the hint and the board's highlights in docs/screenshots/,
# taken from the real game under Xvfb by the end-to-end hint test.
#   bash scripts/make-hint-screenshots.sh     # after a build into build/
# Needs what the end-to-end tests need (Xvfb, xdotool, ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/.."
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
E2E_SHOTS="$shots" bash tests/e2e/test_hint.sh build/velmora-sudoku resources
mkdir -p docs/screenshots
for name in highlight-area highlight-same-digit highlight-marks \
    hint-1-named hint-2-proof hint-3-shown hint-4-made \
    hint-elimination-3-shown hint-elimination-4-made celebration-hints \
    hint-bare-1-named hint-bare-2-why hint-bare-3-shown hint-bare-4-made hint-bare-kept \
    hint-wrong-1-named hint-wrong-2-removed \
    hint-chain-1-named hint-chain-2-why hint-chain-3-shown hint-chain-4-made; do
    # Full compression and no time stamps, so the same pictures make the same files.
    convert "$shots/$name.png" -strip -define png:compression-level=9 "docs/screenshots/$name.png"
    echo "docs/screenshots/$name.png"
done
