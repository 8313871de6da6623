# What the benchmark scripts share; sourced by them, never run on its own.

# The median of the numbers given as arguments (the lower one of an even count).
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# A number with two decimals, as the tables print ratios.
two() { awk -v v="$1" 'BEGIN { printf "%.2f", v }'; }

# Checks a printed ratio against the printed limit it belongs to: when the
# ratio is over, says `message` on stderr and sets status=1.
check_limit() {
    local ratio="$1" limit="$2" message="$3"
    if awk -v r="$ratio" -v l="$limit" 'BEGIN { exit !(r > l) }'; then
        echo "$message" >&2
        status=1
    fi
}
