/*
 * Repeats whole tries of one level, carrying the furthest one forward as the input that later
 * tries begin with. Each new try draws a style and a cut point, and its result either ends the
 * search, replaces the best try or leaves it in place so that the next cut falls earlier.
 */
#include "tools/autoplay/core/LevelSearch.h"

#include <algorithm>
#include <random>
#include <sstream>

namespace autoplay {
namespace {

// Frames gone back from the fail of the furthest try, one more step each time it is not passed.
constexpr int64_t BACKTRACK[] = {40, 80, 140, 220, 330, 480, 700};

// The order of the draws matters: adding or moving one changes every later style for the same
// seed.
PilotStyle DrawStyle(std::mt19937& random) {
  auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  PilotStyle style;
  style.margin = uniform(0.04f, 0.3f);
  style.sideSpeed = uniform(8, 13.5f);
  style.lookAhead = uniform(6, 14);
  style.preferredX = uniform(-3.5f, 3.5f);
  // About one style in three pushes forward.
  style.forwardPush = random() % 3 == 0 ? uniform(1, 6) : 0;
  return style;
}

}  // namespace

std::string SearchResult::Describe(const LevelChoice& level) const {
  std::ostringstream text;
  text << level.Name() << ": ";
  if (won)
    text << "won on try " << tries << " at frame " << best.endFrame;
  else
    text << "not won in " << tries << " tries; the furthest " << OutcomeName(best.outcome) << " at z " << best.ballZ
         << " of " << best.trackLength << " (frame " << best.endFrame << ")";
  return text.str();
}

SearchResult SearchLevel(const LevelChoice& level, const SearchSettings& settings) {
  // Mixing in the level gives each its own sequence of styles, repeatable for the same seed.
  std::mt19937 random(static_cast<uint32_t>(settings.seed) * 7919u + static_cast<uint32_t>(level.kind * 1000 + level.number));
  SearchResult search;
  size_t backtrackStep = 0;
  for (int attempt = 0; attempt < settings.maxTries; ++attempt) {
    TrySetup setup;
    setup.level = level;
    setup.assetDir = settings.assetDir;
    setup.dataDir = settings.workDir / (level.Name() + "-try");
    setup.seed = settings.seed;
    setup.seekKnocks = settings.seekKnocks;
    setup.leadIn = settings.leadIn;
    if (attempt > 0) {
      setup.style = DrawStyle(random);
      const TryResult& best = search.best;
      // After a fail at frame 500 the cuts fall at 460, 420, 360, 280, 170, 20 and then 0. Past
      // the table's end the last step is used again.
      setup.prefixEnd = std::max<int64_t>(0, best.endFrame - BACKTRACK[std::min(backtrackStep, std::size(BACKTRACK) - 1)]);
      setup.prefix = best.events;
      ++backtrackStep;
    }
    TryResult result = RunTry(setup);
    search.tries = attempt + 1;
    // A broken try ends the search at once and replaces even a better earlier try, so the caller
    // sees that outcome.
    if (result.outcome == TryResult::Outcome::BROKEN) {
      search.best = result;
      return search;
    }
    if (result.outcome == TryResult::Outcome::WON) {
      search.won = true;
      search.best = std::move(result);
      return search;
    }
    // Half a unit more is needed to count as progress, so tiny gains do not reset the backtracking
    // at the same obstacle.
    if (attempt == 0 || result.ballZ > search.best.ballZ + 0.5f) {
      search.best = std::move(result);
      backtrackStep = 0;
    }
  }
  return search;
}

}  // namespace autoplay
