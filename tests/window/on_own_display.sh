#!/usr/bin/env bash
# Runs a command on a virtual display of its own, of the size given first (such as 1280x800). The X server picks
# a free display itself, so that tests started side by side never meet on one.
set -euo pipefail
size=$1
shift
numbers=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$numbers" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$numbers"' EXIT
# The server writes its number once it takes clients.
for _ in $(seq 600); do
    [[ -s $numbers ]] && break
    kill -0 "$server" 2>/dev/null || { echo "the virtual display did not start" >&2; exit 1; }
    sleep 0.05
done
[[ -s $numbers ]] || { echo "the virtual display did not start in time" >&2; exit 1; }
export DISPLAY=":$(head -1 "$numbers")"
code=0
"$@" || code=$?
exit "$code"
