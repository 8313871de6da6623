#!/usr/bin/env bash
# Runs one command against a private Xvfb server on the real X11 platform.
# Xvfb picks a free display itself (-displayfd), so tests can run in parallel.
# -noreset: a server that resets when its last client leaves refuses the
# next one for a moment, which fails a run of programs started one by one.
set -euo pipefail

fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r display <"$fifo" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
"$@"
