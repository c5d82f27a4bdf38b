#!/usr/bin/env bash
# Makes every screenshot the docs link to, from the real game. Usage: scripts/screenshots.sh
#
#   1. headless views: every docs/scripts/*.txt, each in a fresh data directory with a fixed
#      seed and clock (its header lines, described below, add what a view needs);
#   2. window views: the game in a real window on a virtual X display (Xvfb, xdotool, import);
#   3. composites: the Next button on thirty stages, and the stage contact sheets;
#   4. the browser on a phone: the browser tests' own screenshot (scripts/web.sh, web/tests).
#
# A docs script's first comment lines may carry set-up lines, one per line:
#   # args: ARGUMENTS     more arguments for the run, e.g. "--lang ja" or "--scene LoadingScene"
#                         (after the defaults, so they win: --scene GameScene, --seed 1, --now, --tz UTC)
#   # config: JSON        the run's --config file, one line; @ROOT@ stands for the checkout's
#                         absolute path, which a file:// remote-config address needs
#   # prefs: KEY --int N  a stored value set before the run (`palettenest prefs set`), e.g. coins
# Relative paths are from the repository root, where every run starts.
#
# It stops with a non-zero status naming the view when one cannot be made, and at the end checks
# that every PNG under docs/screenshots that README.md, docs/*.md, assets/README.md or a
# src/**/README.md links to was written by this run.
set -euo pipefail
shopt -s inherit_errexit nullglob
cd "$(dirname "$0")/.."
root="$(pwd -P)"

game="build/release/src/palettenest"
shots="docs/screenshots"
seed=1
now="2027-01-04T09:00:00Z"
work="$(mktemp -d)"
xvfb=""
game_pid=""
window=""
cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "screenshots: $*" >&2
  exit 1
}

# Tools this script needs beyond the game (scripts/install-deps.sh installs them).
need_tools() {
  local tool package
  for tool in "$@"; do
    command -v "$tool" >/dev/null && continue
    case "$tool" in
      Xvfb) package=xvfb ;;
      import | montage) package=imagemagick ;;
      rsvg-convert) package=librsvg2-bin ;;
      *) package="$tool" ;;
    esac
    fail "$tool is missing: install it with sudo apt-get install $package"
  done
}

# Every screenshot the docs link to, one path a line, e.g. docs/screenshots/solved.png.
linked_screenshots() {
  local docs=(README.md docs/*.md assets/README.md)
  mapfile -t -O ${#docs[@]} docs < <(find src -name README.md | sort)
  grep -ohE 'screenshots/[A-Za-z0-9_.-]+\.png' "${docs[@]}" | sed "s|^|docs/|" | sort -u
}

# The value of a docs script's "# KEY: value" set-up lines, one a line, from its leading comments.
header_values() {
  local key="$1" file="$2"
  awk -v key="$key" '
    !/^#/ { exit }
    { line = $0; sub(/^#[ \t]*/, "", line) }
    index(line, key ":") == 1 { value = substr(line, length(key) + 2); sub(/^[ \t]+/, "", value); print value }
  ' "$file"
}

# The files a headless script writes with "screenshot FILE".
screenshots_of() {
  awk '$1 == "screenshot" { print $2 }' "$1"
}

# The checkout's path as it may stand inside a JSON text and a file:// address.
root_for_json() {
  local path="$root"
  path="${path//%/%25}"; path="${path// /%20}"; path="${path//\\/\\\\}"; path="${path//\"/%22}"
  printf '%s' "$path"
}

run_headless_script() {
  local script="$1" name view data args=() config prefs extra
  name="$(basename "$script" .txt)"
  data="$work/data-$name"
  mkdir -p "$data"
  while IFS= read -r prefs; do
    read -ra extra <<<"$prefs"
    "$game" prefs set "${extra[@]}" --data-dir "$data" >/dev/null ||
      fail "$script: cannot set the stored value '$prefs'"
  done < <(header_values prefs "$script")
  config="$(header_values config "$script")"
  if [ -n "$config" ]; then
    printf '%s\n' "${config//@ROOT@/$(root_for_json)}" >"$work/config-$name.json"
    args+=(--config "$work/config-$name.json")
  fi
  while IFS= read -r extra; do
    read -ra extra <<<"$extra"
    args+=("${extra[@]}")
  done < <(header_values args "$script")

  while IFS= read -r view; do mkdir -p "$(dirname "$view")"; done < <(screenshots_of "$script")
  echo "headless: $script"
  "$game" --headless --scene GameScene --seed "$seed" --now "$now" --tz UTC --script "$script" \
    --data-dir "$data" "${args[@]}" >"$work/$name.log" 2>&1 ||
    fail "$script did not finish (its log: $(tail -n 3 "$work/$name.log"))"
  while IFS= read -r view; do
    [ "$view" -nt "$work/started" ] || fail "$script did not write $view"
  done < <(screenshots_of "$script")
}

# --- window views ----------------------------------------------------------------------------

start_display() {
  need_tools Xvfb xdotool import
  # Xvfb picks a free display itself and writes its number, so other X servers are left alone.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do
    if [ -s "$work/display" ]; then
      DISPLAY=":$(head -n 1 "$work/display")"
      export DISPLAY
      xdotool getmouselocation >/dev/null 2>&1 && return
    fi
    sleep 0.1
  done
  fail "Xvfb did not start"
}

# Starts the game in a window on the virtual display with data directory $1 and the live remote
# values, and sizes the window to $2 x $3; sets game_pid and window.
open_window() {
  local data="$1" width="$2" height="$3"
  printf '{"remoteConfig": {"url": "file://%s/assets/remoteconfig/live.json"}}\n' "$(root_for_json)" \
    >"$work/window-config.json"
  SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --config "$work/window-config.json" --tz UTC \
    --scene GameScene >>"$work/window.log" 2>&1 &
  game_pid=$!
  window=""
  for _ in $(seq 100); do
    window="$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n 1)" || true
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "the game's window did not open (its log: $(tail -n 3 "$work/window.log"))"
  xdotool windowmove "$window" 0 0 windowsize --sync "$window" "$width" "$height"
}

close_window() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}

# Drags the mouse through canvas points "X Y X Y ..." of a window $1 x $2 (the canvas, 1080 x 1920,
# is fitted into the window and centred, as the game letterboxes it).
drag() {
  local width="$1" height="$2"; shift 2
  local points
  points="$(awk -v w="$width" -v h="$height" 'BEGIN {
      s = w / 1080 < h / 1920 ? w / 1080 : h / 1920
      ox = (w - 1080 * s) / 2; oy = (h - 1920 * s) / 2
      for (i = 1; i < ARGC; i += 2) printf "%d %d\n", ox + ARGV[i] * s, oy + ARGV[i + 1] * s
    }' "$@")"
  local first=1 x y
  while read -r x y; do
    xdotool mousemove "$x" "$y"
    if [ "$first" = 1 ]; then xdotool mousedown 1; first=0; fi
    sleep 0.03
  done <<<"$points"
  xdotool mouseup 1
}

# The answer line of the stage played at level $1 with the live values, in canvas units: "X Y X Y ...".
answer_points() {
  python3 - "$1" <<'PY'
import json, sys
level = int(sys.argv[1])
ids = json.load(open("assets/remoteconfig/live.json"))["StageIdList"].split(",")
stage = json.load(open("assets/stages/%03d/stage.json" % int(ids[level - 1])))
print(" ".join("%g %g" % (x, y) for x, y in stage["answerLine"]))
PY
}

# A fresh data directory $1 in which the first $2 levels are cleared.
prepare_data() {
  mkdir -p "$1"
  "$game" prefs set ClearedLevel --int "$2" --data-dir "$1" >/dev/null || fail "cannot prepare $1"
}

capture() {
  import -window "$1" "$2" || fail "cannot capture the window for $2"
}

# Fails with message $4 unless at least $3 per cent of the pixels of images $1 and $2 differ:
# how a window view sees that its input took effect (a solved stage, an ad over it).
expect_change() {
  local changed total
  changed="$(compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1 || true)"
  total="$(identify -format '%[fx:w*h]' "$1")"
  [[ "$changed" =~ ^[0-9]+$ ]] || fail "cannot compare $1 with $2: $changed"
  echo "  $((100 * changed / total)) % of the pixels changed"
  [ $((100 * changed)) -ge $(($3 * total)) ] || fail "$4"
}

# The solved second stage with its confetti in an 800 x 620 window: the canvas letterboxed.
window_letterbox_confetti() {
  local data="$work/window-letterbox" points
  echo "window: $shots/letterbox-confetti.png"
  prepare_data "$data" 1
  open_window "$data" 800 620
  sleep 2  # the remote values and the banner arrive
  capture "$window" "$work/letterbox-unsolved.png"
  points="$(answer_points 2)" || fail "letterbox-confetti: $points"
  # shellcheck disable=SC2086  # the points are words
  drag 800 620 $points
  sleep 0.5
  capture "$window" "$shots/letterbox-confetti.png"
  close_window
  expect_change "$work/letterbox-unsolved.png" "$shots/letterbox-confetti.png" 1 \
    "letterbox-confetti: the drawn answer did not solve the stage"
}

# At 540 x 960: the solved fifth stage above the banner, then the interstitial that follows Next.
window_ads() {
  local data="$work/window-ads" points
  echo "window: $shots/ads-window.png"
  prepare_data "$data" 4
  open_window "$data" 540 960
  sleep 31  # an interstitial waits for 30 s of the stage screen
  capture "$window" "$work/ads-unsolved.png"
  points="$(answer_points 5)" || fail "ads-window: $points"
  # shellcheck disable=SC2086
  drag 540 960 $points
  sleep 1.5
  capture "$window" "$work/ads-solved.png"
  expect_change "$work/ads-unsolved.png" "$work/ads-solved.png" 1 "ads-window: the drawn answer did not solve the stage"
  drag 540 960 540 1684  # Next, under the caption
  sleep 4
  capture "$window" "$work/ads-interstitial.png"
  close_window
  expect_change "$work/ads-solved.png" "$work/ads-interstitial.png" 60 \
    "ads-window: no interstitial followed Next"
  montage "$work/ads-solved.png" "$work/ads-interstitial.png" -tile 2x1 -geometry 270x480+65+35 \
    -background black "$shots/ads-window.png" || fail "cannot put ads-window.png together"
}

# --- composites ------------------------------------------------------------------------------

# The caption and Next button of each of the first thirty solved stages (frames written by
# docs/scripts/next-on-30-stages.txt), six to a row, at a third of the frames' size.
compose_next_on_30() {
  local frames=(build/screenshots/next-on-30-stages/*.png)
  echo "composite: $shots/next-on-30-stages.png"
  [ ${#frames[@]} -eq 30 ] || fail "next-on-30-stages: ${#frames[@]} frames instead of 30"
  montage "${frames[@]}" -crop 540x225+0+670 -resize 180x75 -tile 6x -geometry +1+1 -background white \
    "$shots/next-on-30-stages.png" || fail "cannot put next-on-30-stages.png together"
}

contact_sheets() {
  echo "composite: the stage contact sheets"
  python3 assets/tools/contact_sheet.py "$shots" || fail "the stage contact sheets could not be drawn"
}

# The browser build on a phone, by touch: the browser tests' own last screenshot.
web_phone() {
  echo "browser: $shots/web-phone.png"
  PN_WEB_JOBS="${PN_WEB_JOBS:-4}" bash scripts/web.sh build >"$work/web.log" 2>&1 ||
    fail "web-phone: the browser build failed (its log: $(tail -n 3 "$work/web.log"))"
  bash web/tests/run.sh build/web/site "$root/$shots/web-phone.png" >>"$work/web.log" 2>&1 ||
    fail "web-phone: the browser tests failed (its log: $(tail -n 3 "$work/web.log"))"
}

# Every linked screenshot must have been written by this run.
check_linked() {
  local file stale=()
  while IFS= read -r file; do
    [ "$file" -nt "$work/started" ] || stale+=("$file")
  done < <(linked_screenshots)
  [ ${#stale[@]} -eq 0 ] || fail "not made by this run: ${stale[*]}"
  echo "screenshots: all $(linked_screenshots | wc -l) linked screenshots were made"
}

main() {
  # A checkout without the release build gets it whole, as scripts/build.sh makes it.
  if [ ! -f build/release/build.ninja ]; then
    CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-4}" bash scripts/build.sh release
  fi
  cmake --build build/release -j4 --target palettenest >/dev/null || fail "the game does not build"
  need_tools python3 montage rsvg-convert
  rm -rf build/screenshots  # frames a composite is cut from, so none is left from an older run
  touch "$work/started"
  sleep 0.01

  local script
  for script in docs/scripts/*.txt; do run_headless_script "$script"; done

  compose_next_on_30
  contact_sheets

  start_display
  window_letterbox_confetti
  window_ads

  web_phone
  check_linked
}

main "$@"
