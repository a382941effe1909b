#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test.
# Fails when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
./scripts/build.sh
cmake --build "${PELLIDOR_BUILD_DIR:-build}" --target check-format
ctest --test-dir "${PELLIDOR_BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)"
