#!/usr/bin/env bash
# The authoring window's count of a 100 000-record test file, compared like
# with like:
#   - in-process: the record count (countRecords() without its stop at
#     32767 records) against a plain read()+memchr() line count
#     of the same file, both timed inside a fresh brinta_count_records;
#   - whole process: brinta_count_records (Qt Core's start-up included)
#     against `wc -l`.
# The two sides of each comparison alternate, after a warm-up run of each;
# the figure is the median of the per-pair ratios. Prints a markdown table
# with the limits it checks and exits non-zero when a ratio passes its
# limit. Also prints the QBENCHMARK figures of bench/ (loading a 300-record
# file, counting the large one).
#
#   scripts/bench-testfile.sh [pairs]    (15 by default)
set -euo pipefail

pairs="${1:-15}"
records=100000
limit_inprocess=1.50
limit_process=3.00
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/benchlib.sh"

bench_build brinta_count_records bench_testfile

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
file="$work/bench.txt"
"$build/bench/brinta_count_records" --generate "$records" "$file"
bytes=$(stat -c %s "$file")
tool="$build/bench/brinta_count_records"

# Wall time of one whole run of the command, in microseconds.
time_us() {
    local start end
    start=$EPOCHREALTIME
    "$@" >/dev/null
    end=$EPOCHREALTIME
    echo $(( ${end/[.,]/} - ${start/[.,]/} ))
}

# All read the file from the page cache, not from the disk.
cat "$file" >/dev/null
counted=$("$tool" "$file")
lines=$(wc -l <"$file")
memchr_lines=$("$tool" --memchr "$file" | head -n 1)
if [ "$counted" -ne "$records" ] || [ "$lines" -ne $((records * 6)) ] || [ "$memchr_lines" -ne "$lines" ]; then
    echo "unexpected results: $counted records, $lines lines, $memchr_lines by memchr" >&2
    exit 1
fi

# Warm-up: one run of each.
"$tool" --timed "$file" >/dev/null
"$tool" --memchr "$file" >/dev/null
wc -l "$file" >/dev/null

count_in=() memchr_in=() ratio_in=() count_proc=() wc_proc=() ratio_proc=()
for i in $(seq "$pairs"); do
    # Which side goes first alternates from pair to pair.
    if [ $((i % 2)) -eq 0 ]; then
        a=$("$tool" --timed "$file" | tail -n 1)
        b=$("$tool" --memchr "$file" | tail -n 1)
        c=$(time_us "$tool" "$file")
        d=$(time_us wc -l "$file")
    else
        b=$("$tool" --memchr "$file" | tail -n 1)
        a=$("$tool" --timed "$file" | tail -n 1)
        d=$(time_us wc -l "$file")
        c=$(time_us "$tool" "$file")
    fi
    count_in+=("$a") memchr_in+=("$b") count_proc+=("$c") wc_proc+=("$d")
    ratio_in+=("$(ratio "$a" "$b")")
    ratio_proc+=("$(ratio "$c" "$d")")
done
in_ratio=$(two "$(median "${ratio_in[@]}")")
proc_ratio=$(two "$(median "${ratio_proc[@]}")")

echo
echo "File: $records records, $bytes bytes, in the page cache. $(date -u +%Y-%m-%d), nproc $(nproc)."
echo "$pairs alternating pairs after a warm-up; times are medians, ratios the median of the per-pair ratios."
echo
echo "| Comparison | Brinta (ms) | Baseline (ms) | Ratio | Limit |"
echo "|---|---:|---:|---:|---:|"
echo "| in-process: the record count against a read()+memchr() line count | $(ms "$(median "${count_in[@]}")" 2) | $(ms "$(median "${memchr_in[@]}")" 2) | $in_ratio | $limit_inprocess |"
echo "| whole process: brinta_count_records against wc -l | $(ms "$(median "${count_proc[@]}")" 2) | $(ms "$(median "${wc_proc[@]}")" 2) | $proc_ratio | $limit_process |"
echo

"$build/bench/bench_testfile" -minimumvalue 20 | grep -A1 '^RESULT'
echo

status=0
check_limit "$in_ratio" "$limit_inprocess" \
    "The record count takes more than $limit_inprocess times an in-process memchr() line count."
check_limit "$proc_ratio" "$limit_process" \
    "brinta_count_records takes more than $limit_process times wc -l as a whole process."
exit $status
