#!/usr/bin/env bash
# Runs the browser tests against a built site: serves it on a free local port with the tests'
# remote config (the room from level 2, so one solved level reaches it), plays it in headless
# Chromium, and stops the server. Usage: web/tests/run.sh SITE_DIR [SCREENSHOT.png]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
site="$(cd "${1:?usage: run.sh SITE_DIR [SCREENSHOT.png]}" && pwd)"
screenshot="${2:-}"

if [ ! -d "$here/node_modules/puppeteer-core" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi

work="$(mktemp -d)"
server=""
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The browser build's own floating-point charconv, in node.
NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3 em++ -std=c++20 -O1 -Wall -Werror -sSINGLE_FILE \
  -isystem "$root/cmake/web-include" "$here/charconv_check.cpp" -o "$work/charconv_check.js"
node "$work/charconv_check.js"
echo "charconv check passed"

/usr/bin/python3 - "$root/assets/remoteconfig/live.json" "$work/live.json" <<'PY'
import json, sys
values = json.load(open(sys.argv[1]))
values["RoomBtnFirstShow"] = 2
json.dump(values, open(sys.argv[2], "w"))
PY
port="$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
/usr/bin/python3 "$root/web/serve.py" "$site" 127.0.0.1 "$port" --quiet --live "$work/live.json" &
server=$!
for _ in $(seq 50); do
  curl -sf "http://127.0.0.1:$port/" >/dev/null && break
  sleep 0.1
done
node "$here/play.mjs" "http://127.0.0.1:$port/" "$root/assets" $screenshot
