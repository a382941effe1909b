#!/usr/bin/env bash
# Installs the Debian packages that are missing, with sudo when not run as root.
#   scripts/setup.sh        what building and every test need (the default)
#   scripts/setup.sh run    only what building and running the program need
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    juce-modules-source zlib1g-dev
    libfreetype-dev libfontconfig1-dev libx11-dev libxext-dev libxrandr-dev libxinerama-dev libxcursor-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
)

if [ "${1:-test}" = test ]; then
    # Locales for the decimal-comma tests, a window system for the window's test,
    # clang's fuzzing runtime, and the measuring tools of the benchmarks.
    packages+=(locales-all xvfb xdotool imagemagick openbox x11-utils procps clang libclang-rt-14-dev valgrind time)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
