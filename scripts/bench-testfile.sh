#!/usr/bin/env bash
# Times countRecords() on a 100 000-record test file against `wc -l` on the
# same file, alternating the two, and prints a markdown table of the
# medians. Exits non-zero when countRecords() takes more than twice as long
# as wc -l. countRecords() is timed inside a fresh process of
# brinta_count_records (one call, as the authoring window makes it); that
# process's whole run, Qt's start-up included, is shown beside it. Also
# prints the QBENCHMARK figures of bench/ (loading a 300-record file,
# counting the large one).
#
#   scripts/bench-testfile.sh [repetitions]    (11 by default)
set -euo pipefail

repetitions="${1:-11}"
records=100000
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-bench"

cmake -S "$root/bench" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
file="$work/bench.txt"
"$build/brinta_count_records" --generate "$records" "$file"
bytes=$(stat -c %s "$file")

# Prints the wall time of one run of the command, in microseconds.
time_us() {
    local start end
    start=$EPOCHREALTIME
    "$@" >/dev/null
    end=$EPOCHREALTIME
    echo $(( (${end/[.,]/} - ${start/[.,]/}) ))
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# Both read the file from the page cache, not from the disk.
cat "$file" >/dev/null
counted=$("$build/brinta_count_records" "$file")
lines=$(wc -l <"$file")
if [ "$counted" -ne "$records" ] || [ "$lines" -ne $((records * 6)) ]; then
    echo "unexpected results: $counted records, $lines lines" >&2
    exit 1
fi

count_times=()
process_times=()
wc_times=()
for _ in $(seq "$repetitions"); do
    start=$EPOCHREALTIME
    inside=$("$build/brinta_count_records" --timed "$file" | tail -n 1)
    end=$EPOCHREALTIME
    count_times+=("$inside")
    process_times+=("$(( ${end/[.,]/} - ${start/[.,]/} ))")
    wc_times+=("$(time_us wc -l "$file")")
done
count_median=$(printf '%s\n' "${count_times[@]}" | median)
process_median=$(printf '%s\n' "${process_times[@]}" | median)
wc_median=$(printf '%s\n' "${wc_times[@]}" | median)

ms() { awk -v us="$1" 'BEGIN { printf "%.2f", us / 1000 }'; }
ratio=$(awk -v a="$count_median" -v b="$wc_median" 'BEGIN { printf "%.2f", a / b }')

echo
echo "File: $records records, $bytes bytes, in the page cache; median of $repetitions runs each."
echo
echo "| What | Median (ms) | Result |"
echo "|---|---:|---:|"
echo "| countRecords() in a fresh process | $(ms "$count_median") | $counted records |"
echo "| wc -l, whole process | $(ms "$wc_median") | $lines lines |"
echo "| ratio countRecords / wc -l | $ratio | limit 2.00 |"
echo "| brinta_count_records, whole process (Qt start-up included) | $(ms "$process_median") | |"
echo

"$build/bench_testfile" -minimumvalue 20 | grep -A1 '^RESULT'
echo

if awk -v r="$ratio" 'BEGIN { exit !(r > 2.0) }'; then
    echo "countRecords() is more than twice as slow as wc -l." >&2
    exit 1
fi
