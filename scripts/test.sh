#!/usr/bin/env bash
# Sets up the machine, builds and runs every test. Usage: scripts/test.sh [release|sanitize]
set -euo pipefail
cd "$(dirname "$0")/.."

flavour="${1:-release}"
bash scripts/install-deps.sh
bash scripts/build.sh "$flavour"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir "build/$flavour" --output-on-failure -j"$(nproc)"
