#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the folders of src/ stand in layers: every `#include "folder/..."`
# names the file's own folder or a folder below it in LAYERS. Prints each
# include that reaches up or sideways, and any folder missing from LAYERS.
# Also checks that only the folders in SDL_FOLDERS name the SDL library: any
# other folder's SDL identifier (SDL..., SDLK_, KMOD_, Uint8/16/32,
# Sint8/16/32) or `#include <SDL...>` is printed with its file and line,
# and that src/sudoku includes only the folders in SUDOKU_MAY_INCLUDE.
# Exits 1 if anything was printed; exits 0 with a one-line summary otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

# Bottom first. A folder may include only the folders listed before it.
LAYERS=(
  platform    # operating-system services (Linux here, Windows built only there)
  memory      # the small-block pool
  core        # geometry, TDE, AppState, input events, the settings and the change flag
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

# The folders that talk to SDL; everything else sees the game's own types.
SDL_FOLDERS=(app platform render audio)
# The game's values and rules know nothing of pictures, sound or widgets:
# src/sudoku includes only these folders (and itself).
SUDOKU_MAY_INCLUDE=(core memory platform playerdata)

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
  elif [ "$from" = sudoku ] && [[ " ${SUDOKU_MAY_INCLUDE[*]} " != *" $to "* ]]; then
    echo "check-layers: $file:$line: sudoku includes $to, but only ${SUDOKU_MAY_INCLUDE[*]}: $text" >&2
    status=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' src --include='*.h' --include='*.cpp')

sdl_only=$(IFS='|'; echo "${SDL_FOLDERS[*]}")
while IFS=: read -r file line text; do
  echo "check-layers: $file:$line names SDL outside ${SDL_FOLDERS[*]}: $text" >&2
  status=1
done < <(grep -rnE '\bSDL|SDLK_|KMOD_|\b[SU]int(8|16|32)\b|#[[:space:]]*include[[:space:]]*<SDL' src \
           --include='*.h' --include='*.cpp' | grep -vE "^src/($sdl_only)/" || true)

# The display's gamma belongs to the desktop: SDL 1.2 sets it for the whole
# X screen, every other window included.
while IFS=: read -r file line text; do
  echo "check-layers: $file:$line changes the display's gamma: $text" >&2
  status=1
done < <(grep -rnE '\bSDL_SetGamma' src --include='*.h' --include='*.cpp' || true)

if [ "$status" -eq 0 ]; then
  echo "check-layers: ${#LAYERS[@]} layers, every include of src/ points down, SDL only in ${SDL_FOLDERS[*]}"
fi
exit "$status"
