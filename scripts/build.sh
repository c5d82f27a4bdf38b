#!/usr/bin/env bash
# Configures and builds one flavour: release (RelWithDebInfo, build/release) or
# sanitize (ASan+UBSan, build/sanitize). Usage: scripts/build.sh [release|sanitize] [cmake args...]
set -euo pipefail
cd "$(dirname "$0")/.."

flavour="${1:-release}"; shift || true
case "$flavour" in
  release)  args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) args=(-DCMAKE_BUILD_TYPE=Debug -DPN_SANITIZE=ON -DPN_BENCH=OFF) ;;
  *) echo "unknown build flavour: $flavour (release or sanitize)" >&2; exit 2 ;;
esac

cmake -S . -B "build/$flavour" -G Ninja -DPN_WERROR=ON "${args[@]}" "$@" >/dev/null
cmake --build "build/$flavour"
