#!/usr/bin/env bash
# Builds everything (installing dependencies when needed) and runs every test:
# the headless unit tests and the end-to-end tests under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
ctest --output-on-failure -j"$(nproc)"
