#!/usr/bin/env bash
# Builds and runs the test suites under the sanitizers:
#   scripts/sanitize.sh address   AddressSanitizer + UndefinedBehaviorSanitizer, every suite
#   scripts/sanitize.sh thread    ThreadSanitizer, the suites that start threads
set -euo pipefail
cd "$(dirname "$0")/.."

kind=${1:-address}

case "$kind" in
    address)
        build_dir=${PELLIDOR_BUILD_DIR:-build-asan}
        option=-DPELLIDOR_SANITIZE=ON
        export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
        export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
        filter=${PELLIDOR_SANITIZE_TESTS:-}
        targets=()
        ;;
    thread)
        build_dir=${PELLIDOR_BUILD_DIR:-build-tsan}
        option=-DPELLIDOR_TSAN=ON
        export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
        filter=${PELLIDOR_SANITIZE_TESTS:-Concurrent|Thread|Worker|Closing|Job|DeletedTarget|CollectionExporterTest|HostileInput}
        targets=(--target pellidor_core_tests pellidor_gui_tests)
        ;;
    *)
        echo "usage: $0 address|thread" >&2
        exit 2
        ;;
esac

cmake -S . -B "$build_dir" -G Ninja "$option" -DPELLIDOR_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"

if [ -n "$filter" ]; then
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" -R "$filter"
else
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)"
fi
