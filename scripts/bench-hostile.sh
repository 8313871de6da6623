#!/usr/bin/env bash
# Hostile files against a press of Begin in the real test window and
# against the authoring window's count: for each file, what the user gets,
# the time until then and the rise in peak memory, each run in a fresh
# process (bench/hostile_probe.cpp) on the offscreen platform. Prints one
# markdown table with the limits it checks, and exits non-zero when a case
# passes one of them. The files are made in a temporary folder.
#
#   scripts/bench-hostile.sh [runs per case]    (5 by default; the median
#                                                time and the largest rise)
set -euo pipefail

runs="${1:-5}"
limit_ms=100
limit_mib=8
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/benchlib.sh"

bench_build hostile_probe
probe="$build/bench/hostile_probe"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# name | file (made by the probe unless it exists)
cases=(
    "one 50 MB question line|question-50mb"
    "question line one byte under the limit, no spaces|question-under-limit"
    "one 50 MB line without line ends|line-50mb"
    "one 50 MB answer line|answer-50mb"
    "200 MB of whole records|records-200mb"
    "100 000 records|records-100000"
    "10 MB of random bytes|random-10mb"
    "10 MB of NUL bytes|nul-10mb"
    "10 000 bare CRs|cr-10000"
    "/dev/zero|/dev/zero"
    "FIFO with no writer|fifo"
)

mkfifo "$work/fifo"
path_of() {
    case "$1" in
        /*) echo "$1" ;;
        fifo) echo "$work/fifo" ;;
        *) echo "$work/$1.txt" ;;
    esac
}
for entry in "${cases[@]}"; do
    file="${entry#*|}"
    path="$(path_of "$file")"
    if [ ! -e "$path" ]; then
        "$probe" make "$file" "$path"
    fi
done
# Read from the page cache, as a file just saved or picked would be.
cat "$work"/*.txt >/dev/null

# Runs one mode on one file $runs times; prints outcome, median
# microseconds and largest rise in KiB, tab-separated.
measure() {
    local mode="$1" path="$2" outcome="" times=() rise=0 line
    for _ in $(seq "$runs"); do
        line=$(QT_QPA_PLATFORM=offscreen timeout 60 "$probe" "$mode" "$path" 2>/dev/null) \
            || line=$'probe failed or hung\t60000000\t0'
        outcome=$(cut -f1 <<<"$line")
        times+=("$(cut -f2 <<<"$line")")
        rise=$(awk -v a="$rise" -v b="$(cut -f3 <<<"$line")" 'BEGIN { print (b > a ? b : a) }')
    done
    printf '%s\t%s\t%s\n' "$outcome" "$(median "${times[@]}")" "$rise"
}

status=0
rows=()
check() {
    local what="$1" us="$2" kib="$3"
    if [ "$us" -gt $((limit_ms * 1000)) ] || [ "$kib" -gt $((limit_mib * 1024)) ]; then
        echo "over a limit: $what" >&2
        status=1
        return 1
    fi
}
for entry in "${cases[@]}"; do
    name="${entry%%|*}"
    path="$(path_of "${entry#*|}")"
    IFS=$'\t' read -r press_outcome press_us press_kib <<<"$(measure press "$path")"
    IFS=$'\t' read -r count_outcome count_us count_kib <<<"$(measure count "$path")"
    mark=""
    check "press on $name" "$press_us" "$press_kib" || mark=" **over**"
    check "count on $name" "$count_us" "$count_kib" || mark=" **over**"
    rows+=("| $name | $press_outcome | $(ms "$press_us" 1) | $(mib "$press_kib" 2) | $count_outcome | $(ms "$count_us" 1) | $(mib "$count_kib" 2) |$mark")
done

echo
echo "Hostile files, $(date -u +%Y-%m-%d), nproc $(nproc); each case in a fresh process, median time and largest rise of $runs runs."
echo "Limits checked for every case: $limit_ms ms to the message or the question, $limit_mib MiB rise in peak memory."
echo
echo "| File | Press: what the user gets | ms | MiB | Count: what the user gets | ms | MiB |"
echo "|---|---|---:|---:|---|---:|---:|"
printf '%s\n' "${rows[@]}"
echo
exit $status
