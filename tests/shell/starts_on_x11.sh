#!/usr/bin/env bash
# Starts the real program on the X server in $DISPLAY and waits for its main
# window to be mapped with its caption.
set -uo pipefail
program=$1
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
for _ in $(seq 1 100); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"Brinta Testing Program"'; then
        if xwininfo -name "Brinta Testing Program" | grep -q 'Map State: IsViewable'; then
            echo "main window is on screen"
            exit 0
        fi
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "brinta exited before showing its main window" >&2
        exit 1
    fi
    sleep 0.1
done
echo "no window captioned 'Brinta Testing Program' appeared" >&2
xwininfo -root -tree >&2
exit 1
