#!/usr/bin/env bash
# Puts the licence's SPDX line at the top of every source file that lacks
# one: "// SPDX-License-Identifier: GPL-3.0-or-later" as the first line of
# the C++ files of src/, tests/, bench/, fuzz/, tools/ and scripts/, and
# "# ..." as the first line of every shell, Python and CMake file of the
# repository, CI's script and the launcher template (after the "#!" line
# where there is one). Re-runnable: a file that has the line
# in its first three lines is left as it is. Lists the files it changed.
#   bash scripts/add-spdx.sh
set -euo pipefail
cd "$(dirname "$0")/.."
id="SPDX-License-Identifier: GPL-3.0-or-later"

has_line() { head -n 3 "$1" | grep -q 'SPDX-License-Identifier:'; }

# $1 file, $2 comment mark.
add_line() {
  local file=$1 mark=$2 tmp
  has_line "$file" && return 0
  tmp=$(mktemp "$file.XXXXXX")
  if [ "$mark" = "#" ] && head -n 1 "$file" | grep -q '^#!'; then
    { head -n 1 "$file"; echo "$mark $id"; tail -n +2 "$file"; } >"$tmp"
  else
    { echo "$mark $id"; cat "$file"; } >"$tmp"
  fi
  chmod --reference="$file" "$tmp"
  mv "$tmp" "$file"
  echo "$file"
}

git ls-files -z -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' \
    'fuzz/*.h' 'fuzz/*.cpp' 'tools/*.h' 'tools/*.cpp' 'scripts/*.h' |
  while IFS= read -r -d '' f; do add_line "$f" //; done
git ls-files -z -- '*.sh' '*.py' 'CMakeLists.txt' '*/CMakeLists.txt' 'packaging/velmora-sudoku.in' '.ci/run' |
  while IFS= read -r -d '' f; do add_line "$f" "#"; done
