#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs each for a bounded time with a fixed seed, so that a run is repeatable.
# Fails on any finding. Usage: scripts/fuzz.sh [SECONDS_PER_TARGET] (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build_dir=${PELLIDOR_FUZZ_BUILD_DIR:-build-fuzz}
targets=(${PELLIDOR_FUZZ_TARGETS:-convert import inspect})

CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DPELLIDOR_FUZZ=ON -DPELLIDOR_BUILD_GUI=OFF \
    -DPELLIDOR_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)" --target make_fuzz_seeds $(printf 'fuzz_%s ' "${targets[@]}")

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for target in "${targets[@]}"; do
    corpus="$build_dir/corpus/$target"
    mkdir -p "$corpus" "$build_dir/findings/$target"
    "$build_dir/tests/fuzz/make_fuzz_seeds" "$corpus" "$target"
    echo "== fuzz_$target for ${seconds}s"
    "$build_dir/tests/fuzz/fuzz_$target" -seed=1 -max_total_time="$seconds" -max_len=65536 -timeout=10 \
        -rss_limit_mb=2048 -artifact_prefix="$build_dir/findings/$target/" -print_final_stats=1 "$corpus"
done
