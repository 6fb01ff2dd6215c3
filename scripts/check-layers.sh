#!/usr/bin/env bash
# Checks that the folders of src/ stand in layers: every `#include "folder/..."`
# names the file's own folder or a folder below it in LAYERS. Prints each
# include that reaches up or sideways, and any folder missing from LAYERS,
# and exits 1 if there is one; exits 0 with a one-line summary otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

# Bottom first. A folder may include only the folders listed before it.
LAYERS=(
  platform    # operating-system services (Linux here, Windows built only there)
  memory      # the small-block pool
  core        # geometry, TDE, AppState, the settings and the change flag
  render      # video mode, screen map, image cache, compositor, blends, glyphs
  audio       # sound effects and the music controller
  playerdata  # record primitives, profiles, hall of fame, options file
  particles   # the particle engine
  sprites     # sprites, effectors, text, widgets, the pointer and the clock
  sudoku      # the game as values: puzzles, the board, its moves and rules, hints, kept games
  boardview   # the board's pictures, following the game
  screens     # every screen and dialog, the screen stack and its fades
  app         # start-up, the main loop, main
)

declare -A rank
for i in "${!LAYERS[@]}"; do rank[${LAYERS[$i]}]=$i; done

status=0
for dir in src/*/; do
  folder=$(basename "$dir")
  if [ -z "${rank[$folder]+x}" ]; then
    echo "check-layers: src/$folder is not in the layer list of scripts/check-layers.sh" >&2
    status=1
  fi
done

while IFS=: read -r file line text; do
  from=${file#src/}; from=${from%%/*}
  to=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$text")
  [ "$to" = "$from" ] && continue
  [ -n "${rank[$from]+x}" ] || continue
  if [ -z "${rank[$to]+x}" ]; then
    echo "check-layers: $file:$line includes a folder that is not a layer: $text" >&2
    status=1
  elif [ "${rank[$to]}" -gt "${rank[$from]}" ]; then
    echo "check-layers: $file:$line: $from includes $to, which is above it: $text" >&2
    status=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' src --include='*.h' --include='*.cpp')

if [ "$status" -eq 0 ]; then
  echo "check-layers: ${#LAYERS[@]} layers, every include of src/ points down"
fi
exit "$status"
