#!/usr/bin/env bash
# Builds the benchmarks in Release into build-bench/ (or $PELLIDOR_BENCH_DIR) and
# prints every figure:
#   1. the benchmarks, five runs each, with mean, median and spread: the engine,
#      the collection writer against zlib alone on the same tree bytes (the ratio
#      of the two is the figure of merit), and the import of 500 bank files;
#   2. the engine benchmarks with the allocator keeping freed memory, which leaves
#      out the cost of faulting in fresh pages for the 24 MB of presets a bank
#      renders to;
#   3. with valgrind installed, the instructions of one SyxToXml::convert of a bank
#      of 100 singles and 100 Pellidor multis: the figure that does not vary
#      between runs on a shared machine;
#   4. the peak memory of pellidor-sysex convert over 1, 10 and 20 bank files,
#      measured with /usr/bin/time;
#   5. a summary of the figures.
# Extra arguments go to the benchmark program, e.g. --benchmark_filter=convert.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

build_dir=${PELLIDOR_BENCH_DIR:-build-bench}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELLIDOR_BUILD_GUI=OFF > /dev/null
cmake --build "$build_dir" --target pellidor_bench pellidor_bench_banks pellidor_cli

bench="$build_dir/bench/pellidor_bench"
make_banks="$build_dir/bench/pellidor_bench_banks"
cli="$build_dir/bin/pellidor-sysex"
runs=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo
echo "== Benchmarks"
"$bench" "${runs[@]}" "$@" | tee "$work/benchmarks.txt"

echo
echo "== Engine benchmarks, freed memory kept by the allocator (no page faults)"
MALLOC_TRIM_THRESHOLD_=4294967295 MALLOC_MMAP_THRESHOLD_=33554432 MALLOC_TOP_PAD_=268435456 \
    "$bench" "${runs[@]}" --benchmark_filter='decode|convert' "$@"

echo
echo "== Instructions of one convert of a bank (100 singles, 100 Pellidor multis)"
if command -v valgrind > /dev/null; then
    # One iteration: the benchmark builds the template before it starts timing,
    # so only the convert call itself is counted.
    valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='SyxToXml::convert(*' \
        "$bench" --benchmark_filter='convertBank/200$' --benchmark_min_time=0.000001 > /dev/null 2> "$work/callgrind.txt"
    instructions=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/callgrind.txt")
    echo "convert: $instructions instructions, $((instructions / 200)) per patch"
else
    echo "valgrind is not installed: no instruction count"
fi

echo
echo "== Peak memory of pellidor-sysex convert (100 singles and 100 Pellidor multis per bank)"
for banks in 1 10 20; do
    "$make_banks" "$work/banks$banks" "$banks"
    /usr/bin/time -v -o "$work/time$banks.txt" \
        "$cli" convert --name Library --out "$work/Library$banks.pellidorCol" "$work/banks$banks" > /dev/null
    peak_kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time$banks.txt")
    wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time$banks.txt")
    printf '%2d banks (%4d presets): peak %5d MB, %s wall clock\n' "$banks" $((banks * 200)) $((peak_kb / 1024)) "$wall"
    echo "$banks $((peak_kb / 1024))" >> "$work/peaks.txt"
    rm -rf "$work/banks$banks" "$work/Library$banks.pellidorCol"
done

# The median line of a benchmark, and one of its figures.
median() { grep -E "^$1.*_median " "$work/benchmarks.txt" || true; }
counter() { sed -n "s/.* $1=\([0-9.]*\).*/\1/p" <<< "$2"; }
column() { awk '{ print $2, $3 }' <<< "$1"; }

echo
echo "== Summary"
writer=$(median 'collectionWriter/manual_time')
if [ -n "$writer" ]; then
    echo "collection writer (run 3):   $(column "$writer") median"
    echo "zlib alone (run 4):          $(counter zlib_ms "$writer") ms, in the same run"
    echo "ratio run 3 / run 4:         $(counter ratio "$writer")   (target 1.5, moonshot 1.2)"
fi
import=$(median 'importFolder')
if [ -n "$import" ]; then
    echo "import of 500 bank files:    $(column "$import") median"
fi
echo "peak memory of convert:      $(awk '{ printf "%s%d banks %d MB", (NR > 1 ? ", " : ""), $1, $2 }' "$work/peaks.txt")"
