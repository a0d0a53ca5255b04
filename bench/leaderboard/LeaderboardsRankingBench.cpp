// The ranking pass at the shipped configuration: placing both totals among 174,342 ranks, at the
// bottom, a little way up and past rank 1.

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
