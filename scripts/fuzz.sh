#!/usr/bin/env bash
# Fuzzes the test file reader: builds the libFuzzer target with clang in
# build-fuzz and runs it for the given number of seconds (60 by default),
# starting from the seed files in fuzz/corpus. Exits non-zero on any finding;
# the input that caused it is kept in build-fuzz/artifacts/.
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
    -DBRINTA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target fuzz_testfile

# The fuzzer adds every new input it finds to its corpus folder; keep that
# out of the source tree.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
cp "$root"/fuzz/corpus/* "$work/corpus/"
mkdir -p "$build/artifacts"

"$build/fuzz/fuzz_testfile" \
    -max_total_time="$seconds" \
    -max_len=65536 \
    -timeout=10 \
    -artifact_prefix="$build/artifacts/" \
    -print_final_stats=1 \
    "$work/corpus"
