#!/usr/bin/env bash
# Configures and builds everything into build/ (or $PELLIDOR_BUILD_DIR).
# Extra arguments go to CMake's configure step, e.g. -DPELLIDOR_SANITIZE=ON.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${PELLIDOR_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja "$@"
cmake --build "$build_dir" --parallel "$(nproc)"
