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

echo "== fuzz the WAV reader, seeded with the synthesised sounds"
mkdir -p build/fuzz/wav-corpus
build/fuzz/wav_file_fuzz -max_total_time=10 -max_len=65536 -print_final_stats=1 \
  build/fuzz/wav-corpus build/test/packed-assets/sounds/default build/test/packed-assets/sounds/game \
  build/test/packed-assets/sounds/chest-room

echo "== fuzz the cloud bundle reader, seeded with test bundles"
mkdir -p build/fuzz/bundle-corpus
build/fuzz/bundle_fuzz -max_total_time=15 -max_len=65536 -print_final_stats=1 \
  build/fuzz/bundle-corpus fuzz/bundle/seeds

echo "== fuzz the cross-promotion's state file and configuration answer, seeded with a file and an answer"
mkdir -p build/fuzz/lumora-corpus
build/fuzz/lumora_fuzz -max_total_time=15 -max_len=65536 -print_final_stats=1 \
  build/fuzz/lumora-corpus fuzz/crosspromo/seeds

echo "== fuzz the save files through their managers (clang, libFuzzer), seeded with a first start and a played session"
cmake -S . -B build/fuzz-save -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_COMPILER=clang -DFUZZ=ON -DBUILD_TESTS=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/fuzz-save -j "$jobs" --target save_file_fuzz
seeds=build/fuzz-save/seeds
rm -rf "$seeds" build/fuzz-save/first-start build/fuzz-save/played
mkdir -p "$seeds" build/fuzz-save/corpus
build/test/app/tumbleball --headless --data-dir build/fuzz-save/first-start --frames 300 >/dev/null
build/test/app/tumbleball --headless --data-dir build/fuzz-save/played --frames 900 \
  --replay tests/data/replays/WinLevel1.txt >/dev/null
# A seed is the file's index in the fuzz target's SAVE_FILES, as one byte, then the file.
index=0
for name in progress.bin gems.bin score.bin challenges.bin skins.bin session.bin retention.bin chestroom.bin \
    roulette.bin daily-missions.bin daily-reward.bin notifications.bin offers.bin; do
  for run in first-start played; do
    file=build/fuzz-save/$run/Saves/$name
    if [ -f "$file" ]; then { printf "\\$(printf %03o "$index")"; cat "$file"; } >"$seeds/$run-$name"; fi
  done
  index=$((index + 1))
done
build/fuzz-save/fuzz/save/save_file_fuzz -max_total_time=30 -print_final_stats=1 build/fuzz-save/corpus "$seeds"
