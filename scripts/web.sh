#!/usr/bin/env bash
# The browser build. Usage: scripts/web.sh [serve|build|test]
#   serve (default)  install what it needs, build, and serve the site on http://127.0.0.1:8080
#   build            the same without serving: the site is build/web/site
#   test             build, then play it in headless Chromium (web/tests)
# Libraries are built once into a cache keyed by their versions (PN_WEB_CACHE, by default
# ~/.cache/palettenest-web); the game itself builds into build/web.
set -euo pipefail
shopt -s inherit_errexit  # a failure inside $(...) stops the script too
cd "$(dirname "$0")/.."

mode="${1:-serve}"
case "$mode" in serve|build|test) ;; *) echo "usage: scripts/web.sh [serve|build|test]" >&2; exit 2 ;; esac

cache="${PN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/palettenest-web}"
jobs="${PN_WEB_JOBS:-$(($(nproc) < 6 ? $(nproc) : 6))}"
export PN_WEB_JOBS="$jobs"
# Debian's emcc needs Debian's node modules and Debian's python, whatever comes first on PATH.
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3

install_packages() {
  local packages=(emscripten python3 python3-fonttools tcl build-essential cmake ninja-build
                  dpkg-dev fonts-dejavu-core fonts-ipafont-gothic nlohmann-json3-dev)
  [ "$mode" = test ] && packages+=(chromium curl)
  # Node and npm may come from elsewhere than Debian (and bring each other): asked for only
  # when missing, so apt does not fight another copy.
  command -v node >/dev/null || packages+=(nodejs)
  if [ "$mode" = test ] && ! command -v npm >/dev/null; then packages+=(npm); fi
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_site() {
  local prefixes
  prefixes="$(cat "$(bash scripts/web-deps.sh "$cache")")"
  emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DPN_WEB=ON -DPN_WERROR=ON \
    -DPN_BENCH=OFF -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY "-DPN_WEB_PREFIXES=$prefixes" >/dev/null
  cmake --build build/web -j "$jobs" --target palettenest
  check_site_size build/web/site
}

# The site a player downloads: at most 16 MB, and 8 MB as served compressed. The minute of
# music is 3.8 MB of WAV, which compresses little: the browser's SDL_mixer is built with the
# WAV codec alone, and a compressed music format would take that budget back down.
check_site_size() {
  local raw=0 packed=0 file
  for file in "$1"/*.*; do
    raw=$((raw + $(stat -c %s "$file")))
    packed=$((packed + $(gzip -9 -c "$file" | wc -c)))
  done
  echo "site: $1, $raw bytes, $packed gzip-compressed (budget 16000000 and 8000000)"
  if [ "$raw" -gt 16000000 ] || [ "$packed" -gt 8000000 ]; then
    echo "web.sh: the site is over its size budget" >&2
    exit 1
  fi
}

install_packages
build_site
case "$mode" in
  build) ;;
  serve) exec /usr/bin/python3 web/serve.py build/web/site 127.0.0.1 8080 ;;
  test) bash web/tests/run.sh build/web/site ;;
esac
