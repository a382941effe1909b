#!/usr/bin/env bash
# Optional stress run at full size (not part of the test command): a dump of a few
# hundred MB of noise with patches buried in it, and a folder of thousands of small
# dumps, both through the command line's list and convert, with their peak memory.
# usage: scripts/stress.sh [MEGABYTES] [FILES]   (defaults 300 and 5000)
set -euo pipefail
cd "$(dirname "$0")/.."

megabytes=${1:-300}
files=${2:-5000}
build_dir=${PELLIDOR_BUILD_DIR:-build}
work="$build_dir/stress"
cli="$build_dir/bin/pellidor-sysex"

cmake --build "$build_dir" --target pellidor_cli make_fixture_dumps >/dev/null
rm -rf "$work" && mkdir -p "$work"

measure() {
    local label=$1
    shift
    /usr/bin/time -f "$label: %e s, peak %M KB" "$@"
}

"$build_dir/tests/make_fixture_dumps" --noise "$work/noise.syx" "$megabytes" 1000
measure "list, ${megabytes} MB of noise" "$cli" list "$work/noise.syx" >"$work/noise.list"
tail -n 1 "$work/noise.list"
grep -q "Added 1000 patch(es)" "$work/noise.list"
measure "convert, ${megabytes} MB of noise" "$cli" convert --name Noise --out "$work/noise.pellidorCol" "$work/noise.syx"
"$cli" inspect "$work/noise.pellidorCol" >"$work/noise.inspect"
grep -q "^patches: 1000$" "$work/noise.inspect"

"$build_dir/tests/make_fixture_dumps" --many "$work/many" "$files"
measure "list, $files files" "$cli" list "$work/many" >"$work/many.list"
tail -n 1 "$work/many.list"
measure "convert, $files files" "$cli" convert --name Many --out "$work/many.pellidorCol" "$work/many"
"$cli" inspect "$work/many.pellidorCol" >"$work/many.inspect"
grep -q "^patches: $files$" "$work/many.inspect"
echo "stress run passed"
