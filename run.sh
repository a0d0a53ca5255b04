#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_missing_packages
# Only the game, its tools and its assets: a player waits for one build, not the tests too.
configure_and_build build/release Release -DBUILD_TESTS=OFF -DBUILD_BENCHMARKS=OFF

headless=0
for arg in "$@"; do [ "$arg" = "--headless" ] && headless=1; done
if [ $headless -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "No display found: run ./run.sh --headless to play without a window." >&2
  exit 1
fi
exec build/release/app/tumbleball "$@"
