#!/usr/bin/env bash
# Fails when a C++ source is not formatted as the root .clang-format says, naming each place.
# Usage: scripts/check-format.sh [FILE...]   (default: every tracked source under src, tests,
# bench and fuzz). Format a file with: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' \
    'bench/*.h' 'bench/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp')
fi
clang-format --dry-run -Werror "${files[@]}"
echo "formatting: ${#files[@]} files as .clang-format says"
