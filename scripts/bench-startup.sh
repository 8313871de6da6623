#!/usr/bin/env bash
# Start-up time (process start to main window exposed) and peak memory of
# Brinta against a bare Qt main window, on a real X server (Xvfb), the two
# alternating; prints a markdown table of the medians and exits non-zero
# when Brinta needs more than 1.3 times its baseline.
#
#   scripts/bench-startup.sh [repetitions]    (15 by default)
set -euo pipefail

repetitions="${1:-15}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-bench-full"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBRINTA_BENCH=ON -DBRINTA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target startup_probe bench_press >/dev/null

if [ -z "${DISPLAY:-}" ]; then
    exec "$root/scripts/xvfb-run-test.sh" "$0" "$@"
fi

median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

declare -A times memory
for _ in $(seq "$repetitions"); do
    for mode in bare brinta; do
        start=${EPOCHREALTIME/[.,]/}
        output=$("$build/bench/startup_probe" "$mode" 2>/dev/null)
        exposed=$(sed -n 1p <<<"$output")
        times[$mode]+="$((exposed - start)) "
        memory[$mode]+="$(sed -n 2p <<<"$output") "
    done
done

med() { tr ' ' '\n' <<<"$1" | grep . | median; }
bare_time=$(med "${times[bare]}")
ours_time=$(med "${times[brinta]}")
bare_mem=$(med "${memory[bare]}")
ours_mem=$(med "${memory[brinta]}")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
time_ratio=$(ratio "$ours_time" "$bare_time")
mem_ratio=$(ratio "$ours_mem" "$bare_mem")

echo
echo "On Xvfb (X11), median of $repetitions runs each, alternating."
echo
echo "| What | Brinta | Bare Qt window | Ratio | Limit |"
echo "|---|---:|---:|---:|---:|"
printf '| Start-up to main window shown | %.1f ms | %.1f ms | %s | 1.30 |\n' \
    "$(awk -v v="$ours_time" 'BEGIN{print v/1000}')" "$(awk -v v="$bare_time" 'BEGIN{print v/1000}')" "$time_ratio"
printf '| Peak memory (max RSS) | %.1f MiB | %.1f MiB | %s | 1.30 |\n' \
    "$(awk -v v="$ours_mem" 'BEGIN{print v/1024}')" "$(awk -v v="$bare_mem" 'BEGIN{print v/1024}')" "$mem_ratio"
echo

"$build/bench/bench_press" | grep -E '^(RESULT|     )' || true

status=0
if awk -v r="$time_ratio" 'BEGIN { exit !(r > 1.3) }'; then
    echo "Start-up takes more than 1.3 times the bare window's." >&2
    status=1
fi
if awk -v r="$mem_ratio" 'BEGIN { exit !(r > 1.3) }'; then
    echo "Peak memory is more than 1.3 times the bare window's." >&2
    status=1
fi
exit $status
