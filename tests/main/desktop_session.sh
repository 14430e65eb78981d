#!/usr/bin/env bash
# Runs inside the X server of desktop_smoke.sh: clicks Guest on the first start's sign-in screen where the client's
# control report puts it, then starts the client again, which must reach the menu without any input.
#     desktop_session.sh BRIMHOLT URL FIRST_SCREENSHOT SECOND_SCREENSHOT RUNTIME_FOLDER
set -euo pipefail
client=$1 url=$2 first=$3 second=$4 runtime=$5
report="$runtime/controls.txt"

"$client" --server-url "$url" --smoke-screenshot "$first" --control-report "$report" &
pid=$!
line=""
for _ in $(seq 600); do
  line=$(grep -m1 -E '/Guest( -?[0-9]+){4} top ' "$report" 2>/dev/null || true)
  [[ -n "$line" ]] && break
  kill -0 "$pid" 2>/dev/null || { echo "the client ended before its sign-in screen" >&2; exit 1; }
  sleep 0.1
done
[[ -n "$line" ]] || { echo "no Guest button within 60 s" >&2; kill "$pid"; exit 1; }
read -r _ _ _ _ _ _ x y <<<"$line"
window=$(xdotool search --sync --name '^Brimholt$' | head -1)
xdotool mousemove --window "$window" "$x" "$y" click 1
wait "$pid"

timeout 60 "$client" --server-url "$url" --smoke-screenshot "$second"
