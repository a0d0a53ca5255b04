// The ranking pass at the shipped configuration: placing the player walks up to 174,342 ranks twice.

#include <benchmark/benchmark.h>

#include "leaderboard/ranking/LeaderboardsRanking.h"

namespace {

void BM_ResetIterationAtTheDefaults(benchmark::State& state) {
  LeaderboardsRanking ranking;
  auto total = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    ranking.ResetIteration(174342, 700000, total, total);
    benchmark::DoNotOptimize(ranking.CurrentRank());
  }
}
BENCHMARK(BM_ResetIterationAtTheDefaults)->Arg(0)->Arg(1500)->Arg(2147483647)->Unit(benchmark::kMicrosecond);

}  // namespace
