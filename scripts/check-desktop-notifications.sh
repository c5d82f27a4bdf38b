#!/usr/bin/env bash
# Shows the call-back notifications reaching a desktop: a virtual X display with a small
# window manager, a session bus and a notification server (dunst), the game in a window
# with the live values and the debug switch (hours as seconds). It minimises the window,
# lists what is pending, waits for the first notification on the bus, restores the window
# and lists again (nothing is left). Needs the release build.
set -euo pipefail
cd "$(dirname "$0")/.."
game="$PWD/build/release/src/palettenest"
work="$(mktemp -d)"
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT

printf '{"remoteConfig": {"url": "file://%s/assets/remoteconfig/live.json"}, "notifications": {"debugSeconds": true}}\n' \
  "$PWD" > "$work/config.json"
Xvfb :97 -screen 0 1280x1024x24 >/dev/null 2>&1 & pids+=($!)
sleep 1
export DISPLAY=:97
read -r DBUS_SESSION_BUS_ADDRESS bus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd' ')
export DBUS_SESSION_BUS_ADDRESS
pids+=("$bus_pid")
twm >/dev/null 2>&1 & pids+=($!)
dunst >/dev/null 2>&1 & pids+=($!)
dbus-monitor "interface='org.freedesktop.Notifications'" >"$work/bus.txt" 2>&1 & pids+=($!)
SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" --config "$work/config.json" 2>"$work/game.log" & pids+=($!)
sleep 6  # the loading scene, then the stage screen

window="$(xdotool search --name PaletteNest | head -1)"
xdotool windowminimize "$window"
sleep 1
echo "pending after minimising: $("$game" notifications list --data-dir "$work/data" | grep -c fireTimeLocal)"
for _ in $(seq 20); do grep -q 'member=Notify' "$work/bus.txt" && break; sleep 1; done
echo "shown on the desktop:"
grep -A4 'member=Notify' "$work/bus.txt" | sed -n 5p
xdotool windowmap "$window"
sleep 2
echo "pending after restoring: $("$game" notifications list --data-dir "$work/data")"
