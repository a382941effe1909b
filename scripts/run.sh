#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh run
./scripts/build.sh
exec "${PELLIDOR_BUILD_DIR:-build}/bin/Pellidor SysEx Conversion Tool"
