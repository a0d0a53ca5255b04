#pragma once
// The simulated leaderboard's manager: the player's display name and total in
// "leaderboards.bin", the ranking pass the panel reads rival by rival (with each rival's name and
// flag from its walk rank), and the points that Events.Leaderboards.AddScore adds.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "leaderboard/manager/LeaderboardsFlagsConfig.h"
#include "leaderboard/ranking/LeaderboardsRanking.h"

class LeaderboardsManager : public engine::Component {
  COMPONENT_TYPE(LeaderboardsManager)

 public:
  static constexpr const char* SAVE_FILE_NAME = "leaderboards.bin";
  static constexpr int32_t SAVE_FILE_VERSION = 0;
  static constexpr const char* STEP_NAME = "LeaderboardsManager";

  static engine::Handle<LeaderboardsManager> instance;

  void Init();
  void Load();
  void InitFirstTime();
  void Save();
  void SetPlayerName(std::string name);

  void ResetIteration();
  // The next rival, named.
  void Iterate();
  // The next rival's seed, rank and score only: a row the panel reuses again within the same update
  // is never named, and the ones still shown are named from their seed afterwards.
  void IterateUnnamed();
  void SetCurrentIteration(int32_t seed, int32_t rank, int32_t score);
  // A rival's name and flag follow from its seed alone.
  static std::string RivalName(int32_t seed);
  std::string RivalFlag(int32_t seed) const;

  const std::string& GetPlayerName() const { return playerName; }
  int32_t GetPreviousRank() const { return playerPreviousRank; }
  int32_t GetCurrentRank() const { return playerCurrentRank; }
  int32_t GetPreviousScore() const { return playerPreviousScore; }
  int32_t GetCurrentScore() const { return playerCurrentScore; }
  int32_t GetCurrentIterationSeed() const { return currentIterationSeed; }
  int32_t GetCurrentIterationRank() const { return currentIterationRank; }
  int32_t GetCurrentIterationScore() const { return currentIterationScore; }
  const std::string& GetCurrentIterationName() const { return currentIterationName; }
  // A generated sprite's name; empty when no flag configuration loaded.
  const std::string& GetCurrentIterationFlag() const { return currentIterationFlag; }

  void ReadFields(engine::FieldReader& fields) override;

  std::string flagsConfigPath = LeaderboardsFlagsConfig::ASSET_PATH;
  std::optional<LeaderboardsFlagsConfig> flagsConfig;
  std::string playerName = "You";
  int32_t maxScore = 1000000;
  int32_t startingRank = 200000;
  int32_t playerPreviousScore = 0;
  int32_t playerCurrentScore = 0;
  int32_t playerPreviousRank = 0;
  int32_t playerCurrentRank = 0;
  int32_t currentIterationSeed = 0;
  int32_t currentIterationRank = 0;
  int32_t currentIterationScore = 0;
  std::string currentIterationName;
  std::string currentIterationFlag;
  std::vector<float> flagWeights;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void OnAddScore(int32_t score);

  LeaderboardsRanking ranking_;
};
