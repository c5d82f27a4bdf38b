#!/usr/bin/env bash
# Start-up against an empty SDL program, in one interleaved run: each round starts the empty
# program (bench/startup/empty_window.cpp) and the game in a real window, in turn, and times
# each from its start to its "First frame presented" line on standard error; the game is then
# closed. Prints min / median / max of both and the ratios of the medians and of the minima.
# Given another game program (an earlier build's, copied aside), each round starts it too, the
# three in an order that turns round by round, so a change is timed against what came before.
#
#   scripts/measure-startup.sh [BUILD_DIR] [ROUNDS] [OTHER_GAME]   (default build/release, 15 rounds)
#
# Needs an X server: DISPLAY as set, else an Xvfb on :97 started for the run. The game plays on
# a data directory of its own that one untimed start has set up first, as a player's second
# start finds it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
rounds=${2:-15}
other=${3:-}
game=$build/src/palettenest
empty=$build/bench/startup/empty_window
for program in "$game" "$empty" ${other:+"$other"}; do
  [[ -x $program ]] || { echo "missing $program: build it first (cmake --build $build)" >&2; exit 1; }
done

xvfb_pid=
cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  [[ -n ${data:-} ]] && rm -rf "$data"
  [[ -n ${otherData:-} ]] && rm -rf "$otherData"
}
trap cleanup EXIT
if [[ -z ${DISPLAY:-} ]]; then
  Xvfb :97 -screen 0 1080x1920x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=:97
  sleep 1
fi
data=$(mktemp -d)
otherData=$(mktemp -d)

python3 - "$game" "$empty" "$data" "$rounds" "$other" "$otherData" <<'PY'
import os, signal, statistics, subprocess, sys, time

game, empty, data, rounds = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
other, other_data = sys.argv[5], sys.argv[6]
env = dict(os.environ, SDL_AUDIODRIVER="dummy")
MARK = b"First frame presented"

def first_frame_ms(command):
    start = time.monotonic()
    process = subprocess.Popen(command, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, env=env)
    elapsed = None
    for line in process.stderr:
        if MARK in line:
            elapsed = (time.monotonic() - start) * 1000
            break
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)  # SDL turns it into a quit: the game closes as a user would
    process.stderr.read()
    process.wait(timeout=30)
    if elapsed is None:
        sys.exit(f"{command[0]} never presented a frame")
    return elapsed

commands = {"empty": [empty], "game": [game, "--data-dir", data]}
if other:
    commands["other game"] = [other, "--data-dir", other_data]
for name in commands:
    if name != "empty":
        first_frame_ms(commands[name])  # sets up the data directory; not timed
names = list(commands)
times = {name: [] for name in names}
for round in range(rounds):
    for name in names[round % len(names):] + names[:round % len(names)]:
        times[name].append(first_frame_ms(commands[name]))

def summary(values):
    return f"{min(values):6.1f} / {statistics.median(values):6.1f} / {max(values):6.1f} ms"

print(f"first presented frame, {rounds} interleaved rounds (min / median / max):")
print(f"  empty SDL program  {summary(times['empty'])}")
for name in names[1:]:
    print(f"  {name:18s} {summary(times[name])}")
for name in names[1:]:
    print(f"  {name + ' / empty':18s} {statistics.median(times[name]) / statistics.median(times['empty']):.2f} (medians), "
          f"{min(times[name]) / min(times['empty']):.2f} (minima)")
PY
