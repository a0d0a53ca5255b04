/*
 * Keeps the player's saved name and total and steps through the simulated rivals for whoever
 * displays them. The first frame queues Init, which loads the save, starts listening for added
 * points and copies the ranking settings. A reader then calls ResetIteration once to fix the
 * player's ranks for the pass, and Iterate or IterateUnnamed once per rival. Each step overwrites
 * the same current-iteration fields, so they must be read before the next one.
 */
#include "leaderboard/manager/LeaderboardsManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/data/ConfigAsset.h"
#include "kernel/app/Singleton.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/random/QRandom.h"
#include "kernel/save/GameSave.h"
#include "leaderboard/names/LeaderboardsNameGenerator.h"
#include "ui/game/common/CommonUi.h"

engine::Handle<LeaderboardsManager> LeaderboardsManager::instance;

namespace {

constexpr const char* CONSOLE_NAMESPACE = "leaderboards";

// Clamps to the 32-bit range instead of wrapping: 2147483647 plus 10 stays 2147483647.
int32_t Saturated(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

void LeaderboardsManager::ReadFields(engine::FieldReader& fields) { fields.Read("flagsConfig", flagsConfigPath); }

// Runs before Init, which takes the flag weights from this configuration.
void LeaderboardsManager::OnCreate() { flagsConfig = engine::LoadConfigAsset<LeaderboardsFlagsConfig>(flagsConfigPath); }

void LeaderboardsManager::OnFirstFrame() {
  Singleton::SetInstance(this, instance);
  // The queued step may run after this component is gone, so it holds a handle and checks it
  // rather than capturing a bare pointer.
  engine::Handle<LeaderboardsManager> self(this);
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([self] { if (self) self->Init(); }, STEP_NAME, false);
}

void LeaderboardsManager::Init() {
  // The save is loaded before the listener is added; points arriving earlier would be overwritten
  // by the loaded total.
  Load();
  if (EventManager* events = EventManager::instance.Get())
    events->AddListener<Events::Leaderboards::AddScore>(
        this, std::function<void(const Events::Leaderboards::AddScore&)>(
                  [this](const Events::Leaderboards::AddScore& data) { OnAddScore(data.score); }));
  flagWeights = flagsConfig ? flagsConfig->Weights() : std::vector<float>{};
  if (CommonUi* common = CommonUi::instance.Get()) {
    maxScore = common->Config().leaderboardsMaxScore;
    startingRank = common->Config().leaderboardsStartingRank;
  } else {
    engine::Log::Error("LeaderboardsManager: no CommonUi when loading; the ranking keeps starting rank " +
                       std::to_string(startingRank) + " and maximum score " + std::to_string(maxScore));
  }
  DebugConsole::AddCommand(
      "addscore", "Adds points to the player's leaderboard total",
      [](int32_t score) {
        // Goes through the event, so a console score takes the same path as any other: added, then
        // saved.
        if (EventManager* events = EventManager::instance.Get()) events->Call(Events::Leaderboards::AddScore(score));
      },
      CONSOLE_NAMESPACE);
}

void LeaderboardsManager::Load() {
  if (!GameSave::Exists(SAVE_FILE_NAME)) {
    InitFirstTime();
    return;
  }
  GameSave save(GameSave::Type::READ, -1);
  save.Load(SAVE_FILE_NAME);
  // Fields are read in the order Save writes them; change both together.
  playerName = save.ReadString("");
  playerCurrentScore = save.ReadInt(0);
  // Equal scores mean no gain is shown until points are added in this session.
  playerPreviousScore = playerCurrentScore;
}

void LeaderboardsManager::InitFirstTime() {
  playerName = "You";
  playerPreviousScore = 0;
  playerCurrentScore = 0;
  Save();
}

void LeaderboardsManager::Save() {
  GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
  save.WriteString(playerName);
  save.WriteInt(playerCurrentScore);
  save.Save(SAVE_FILE_NAME);
}

void LeaderboardsManager::SetPlayerName(std::string name) {
  playerName = std::move(name);
  Save();
}

// The old total must be kept before the sum replaces it: 100 plus 20 leaves previous 100 and
// current 120. The sum is made in 64 bits, so it can't overflow before it is clamped.
void LeaderboardsManager::OnAddScore(int32_t score) {
  playerPreviousScore = playerCurrentScore;
  playerCurrentScore = Saturated(static_cast<int64_t>(playerCurrentScore) + score);
  Save();
}

void LeaderboardsManager::ResetIteration() {
  ranking_.ResetIteration(startingRank, maxScore, playerPreviousScore, playerCurrentScore);
  playerPreviousRank = Saturated(ranking_.PreviousRank());
  playerCurrentRank = Saturated(ranking_.CurrentRank());
}

void LeaderboardsManager::Iterate() {
  IterateUnnamed();
  // Passes the fields just drawn back in, which leaves them unchanged and adds the name and flag
  // that follow from the seed.
  SetCurrentIteration(currentIterationSeed, currentIterationRank, currentIterationScore);
}

void LeaderboardsManager::IterateUnnamed() {
  RankedRival rival = ranking_.Iterate();
  currentIterationSeed = Saturated(rival.seed);
  currentIterationRank = Saturated(rival.rank);
  currentIterationScore = Saturated(rival.score);
  // Cleared so that the getters don't return the preceding rival's name and flag with this one's
  // rank.
  currentIterationName.clear();
  currentIterationFlag.clear();
}

void LeaderboardsManager::SetCurrentIteration(int32_t seed, int32_t rank, int32_t score) {
  currentIterationSeed = seed;
  currentIterationRank = rank;
  currentIterationScore = score;
  currentIterationName = RivalName(seed);
  currentIterationFlag = RivalFlag(seed);
}

std::string LeaderboardsManager::RivalName(int32_t seed) { return LeaderboardsNameGenerator::Generate(seed); }

std::string LeaderboardsManager::RivalFlag(int32_t seed) const {
  // The weights are filled only from a loaded configuration and in its order, so an index of 0 or
  // more implies that flagsConfig is set. A negative index gives an empty name.
  int32_t flag = Utils::QRandom::Index(flagWeights, seed);
  return flag >= 0 ? flagsConfig->flags[static_cast<size_t>(flag)].sprite : std::string();
}
