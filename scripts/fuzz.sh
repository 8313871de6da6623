#!/usr/bin/env bash
# Fuzzes the test file core: builds the libFuzzer targets with clang (the
# `fuzz` preset) and runs the reader's (fuzz_testfile) and the writer's
# (fuzz_writer) in turn, splitting the given number of seconds (60 by
# default) between them, each starting from the seed files in fuzz/corpus.
# Exits non-zero on any finding; the input that caused it is kept in
# build-fuzz/artifacts/.
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz" # the fuzz preset's folder

cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_testfile fuzz_writer

# The fuzzer adds every new input it finds to its corpus folder; keep that
# out of the source tree.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/artifacts"

half=$(( seconds / 2 ))
for target in fuzz_testfile fuzz_writer; do
    share=$half
    [ "$target" = fuzz_writer ] && share=$(( seconds - half ))
    [ "$share" -gt 0 ] || share=1
    mkdir "$work/$target"
    cp "$root"/fuzz/corpus/* "$work/$target/"
    "$build/fuzz/$target" \
        -max_total_time="$share" \
        -max_len=65536 \
        -timeout=10 \
        -artifact_prefix="$build/artifacts/$target-" \
        -print_final_stats=1 \
        "$work/$target"
done
