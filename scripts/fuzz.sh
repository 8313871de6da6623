#!/usr/bin/env bash
# Fuzzes everything that reads outside input: builds the libFuzzer targets
# with clang (the `fuzz` preset) and runs the reader's (fuzz_testfile), the
# writer's (fuzz_writer), the three importers' (fuzz_gift, fuzz_aiken,
# fuzz_kvtml), the results CSV reader's (fuzz_resultscsv) and the results
# store's line of a run's answers (fuzz_scoreline) in turn,
# splitting the given number of seconds (60 by default) between them, each
# starting from its seed files: fuzz/corpus for the test file,
# fuzz/corpus-<format> for an importer or the CSV reader. Exits non-zero on
# any finding; the input that caused it is kept in build-fuzz/artifacts/.
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz" # the fuzz preset's folder

targets=(fuzz_testfile fuzz_writer fuzz_gift fuzz_aiken fuzz_kvtml fuzz_resultscsv fuzz_scoreline)

cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]}"

# The fuzzer adds every new input it finds to its corpus folder; keep that
# out of the source tree.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/artifacts"

# Equal shares, the last one taking what the division leaves, so the total
# stays at the seconds given.
count=${#targets[@]}
each=$(( seconds / count ))
for i in "${!targets[@]}"; do
    target="${targets[$i]}"
    share=$each
    [ "$i" -eq $(( count - 1 )) ] && share=$(( seconds - each * (count - 1) ))
    [ "$share" -gt 0 ] || share=1
    case "$target" in
        fuzz_gift) seeds=corpus-gift ;;
        fuzz_aiken) seeds=corpus-aiken ;;
        fuzz_kvtml) seeds=corpus-kvtml ;;
        fuzz_resultscsv) seeds=corpus-csv ;;
        fuzz_scoreline) seeds=corpus-scoreline ;;
        *) seeds=corpus ;;
    esac
    extra=()
    [ "$target" = fuzz_kvtml ] && extra=(-dict="$root/fuzz/kvtml.dict")
    mkdir "$work/$target"
    cp "$root/fuzz/$seeds"/* "$work/$target/"
    "$build/fuzz/$target" \
        -max_total_time="$share" \
        -max_len=65536 \
        -timeout=10 \
        -rss_limit_mb=2048 \
        "${extra[@]}" \
        -artifact_prefix="$build/artifacts/$target-" \
        -print_final_stats=1 \
        "$work/$target"
done
