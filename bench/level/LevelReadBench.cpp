// Cost of turning the largest level file into its layout: liblzma decoding alone, and decoding
// with the bounds-checked stream read.

#include <benchmark/benchmark.h>

#include "bench/level/LargestLevel.h"
#include "gameplay/level/LevelStream.h"
#include "gameplay/level/LzmaAlone.h"

namespace {

void DecodeLargestLevel(benchmark::State& state) {
  const LargestLevel& level = Largest();
  std::string error;
  for (auto _ : state) benchmark::DoNotOptimize(gameplay::DecodeLzmaAlone(level.packed, error));
  state.counters["obstacles"] = static_cast<double>(level.obstacles);
  state.counters["fileBytes"] = static_cast<double>(level.packed.size());
}
BENCHMARK(DecodeLargestLevel)->Unit(benchmark::kMicrosecond);

void DecodeAndReadLargestLevel(benchmark::State& state) {
  const LargestLevel& level = Largest();
  std::string error;
  for (auto _ : state) {
    auto decoded = gameplay::DecodeLzmaAlone(level.packed, error);
    benchmark::DoNotOptimize(gameplay::ReadLevelStream(*decoded, error));
  }
  state.counters["obstacles"] = static_cast<double>(level.obstacles);
}
BENCHMARK(DecodeAndReadLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
