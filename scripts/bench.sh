#!/usr/bin/env bash
# Builds the benchmarks in Release into build-bench/ (or $PELLIDOR_BENCH_DIR) and
# prints every figure:
#   1. the engine benchmarks, five runs each, with mean, median and spread;
#   2. the same with the allocator keeping freed memory, which leaves out the cost
#      of faulting in fresh pages for the 24 MB of presets a bank renders to;
#   3. with valgrind installed, the instructions of one SyxToXml::convert of a bank
#      of 100 singles and 100 Pellidor multis: the figure that does not vary
#      between runs on a shared machine.
# Extra arguments go to the benchmark program, e.g. --benchmark_filter=convert.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

build_dir=${PELLIDOR_BENCH_DIR:-build-bench}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELLIDOR_BUILD_GUI=OFF > /dev/null
cmake --build "$build_dir" --target pellidor_bench

bench="$build_dir/bench/pellidor_bench"
runs=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)

echo
echo "== Engine benchmarks"
"$bench" "${runs[@]}" "$@"

echo
echo "== Engine benchmarks, freed memory kept by the allocator (no page faults)"
MALLOC_TRIM_THRESHOLD_=4294967295 MALLOC_MMAP_THRESHOLD_=33554432 MALLOC_TOP_PAD_=268435456 \
    "$bench" "${runs[@]}" "$@"

echo
echo "== Instructions of one convert of a bank (100 singles, 100 Pellidor multis)"
if command -v valgrind > /dev/null; then
    out=$(mktemp)
    trap 'rm -f "$out"' EXIT
    # One iteration: the benchmark builds the template before it starts timing,
    # so only the convert call itself is counted.
    valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='SyxToXml::convert(*' \
        "$bench" --benchmark_filter='convertBank/200$' --benchmark_min_time=0.000001 > /dev/null 2> "$out"
    instructions=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$out")
    echo "convert: $instructions instructions, $((instructions / 200)) per patch"
else
    echo "valgrind is not installed: no instruction count"
fi
