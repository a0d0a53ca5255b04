#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_missing_packages
configure_and_build build/release Release -DBUILD_BENCHMARKS=OFF

headless=0
for arg in "$@"; do [ "$arg" = "--headless" ] && headless=1; done
if [ $headless -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: run ./run.sh --headless to play without a window." >&2
  exit 1
fi
exec build/release/app/tumbleball "$@"
