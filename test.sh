#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test,
# then runs them again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_missing_packages
jobs=$(nproc)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

echo "== build (warnings as errors)"
configure_and_build build/test RelWithDebInfo -DWARNINGS_AS_ERRORS=ON
ctest --test-dir build/test --output-on-failure -j "$jobs" --timeout 300

echo "== build (address and undefined-behaviour sanitizers)"
configure_and_build build/sanitize Debug -DWARNINGS_AS_ERRORS=ON -DSANITIZE=ON -DBUILD_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize --output-on-failure -j "$jobs" --timeout 600

echo "== fuzz the level file reader (clang, libFuzzer), seeded with the generated levels"
cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build/fuzz -j "$jobs"
mkdir -p build/fuzz/corpus
build/fuzz/level_file_fuzz -max_total_time=20 -max_len=65536 -print_final_stats=1 \
  build/fuzz/corpus build/test/packed-assets/SerializedLevels build/test/packed-assets/SerializedChallenges
