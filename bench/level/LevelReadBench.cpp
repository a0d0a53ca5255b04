// Cost of turning the largest level file into its layout: liblzma decoding alone, and decoding
// with the bounds-checked stream read.

#include <benchmark/benchmark.h>

#include "gameplay/level/LevelStream.h"
#include "gameplay/level/LzmaAlone.h"
#include "tools/levelgen/core/LevelDesigner.h"
#include "tools/levelgen/core/LevelFileWriter.h"

namespace {

struct LargestLevel {
  std::vector<uint8_t> packed;
  size_t obstacles = 0;
};

const LargestLevel& Largest() {
  static const LargestLevel largest = [] {
    LargestLevel best;
    for (const levelgen::LevelId& id : levelgen::AllLevels()) {
      std::string error;
      auto layout = levelgen::DesignLevel(id, error);
      if (!layout || layout->ObstacleCount() <= best.obstacles) continue;
      best.obstacles = layout->ObstacleCount();
      best.packed = *levelgen::PackLevel(*layout, error);
    }
    return best;
  }();
  return largest;
}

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
