# What the benchmark scripts share; sourced by them, never run on its own,
# once they have set `root` to the source tree.

# The bench preset's folder.
build="$root/build-bench"

# Configures the bench preset and builds the given targets in it, quietly.
bench_build() {
    (cd "$root" && cmake --preset bench >/dev/null && cmake --build --preset bench --target "$@" >/dev/null)
}

# The median of the numbers given as arguments (the lower one of an even count).
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# A number with two decimals, as the tables print ratios.
two() { awk -v v="$1" 'BEGIN { printf "%.2f", v }'; }

# a / b with four decimals; a b of 0 (a time too short to measure) is taken as 1.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f", a / (b > 0 ? b : 1) }'; }

# Microseconds as milliseconds, and KiB as MiB, with the given number of decimals.
ms() { awk -v v="$1" -v d="$2" 'BEGIN { printf "%." d "f", v / 1000 }'; }
mib() { awk -v v="$1" -v d="$2" 'BEGIN { printf "%." d "f", v / 1024 }'; }

# Checks a printed ratio against the printed limit it belongs to: when the
# ratio is over, says `message` on stderr and sets status=1.
check_limit() {
    local ratio="$1" limit="$2" message="$3"
    if awk -v r="$ratio" -v l="$limit" 'BEGIN { exit !(r > l) }'; then
        echo "$message" >&2
        status=1
    fi
}
