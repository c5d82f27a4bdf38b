#!/usr/bin/env bash
# Sets up the machine, builds the game and opens it in a window with the values we serve
# live (assets/remoteconfig/live.json: hints shown, offline reward on, push pattern 1).
# Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh release
# The remote-config address must be absolute, so the configuration is written per checkout.
config="build/release/play-config.json"
url="file://$(pwd -P)/assets/remoteconfig/live.json"
url="${url//%/%25}"; url="${url// /%20}"; url="${url//\\/\\\\}"; url="${url//\"/%22}"
printf '{"remoteConfig": {"url": "%s"}}\n' "$url" > "$config"
exec build/release/src/palettenest --config "$config" "$@"
