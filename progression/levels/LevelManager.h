#pragma once
// Decides at every game-scene start which level is played: the next common level, a bonus level
// after a few won common levels, or the challenge being tried, and announces it with
// Events.Progression.LoadLevel. Keeps "progress.bin" (common level number, best progress in it,
// bonus level number), answers "CommonLevel" and "IsBonusLevel", and offers the console
// commands of the namespace "progression".

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "kernel/events/LevelType.h"
#include "kernel/save/CounterLimit.h"
#include "progression/levels/ProgressionConfig.h"

namespace Events::Progression {
struct Fail;
}

class LevelManager : public engine::Component {
  COMPONENT_TYPE(LevelManager)

 public:
  using LevelType = ::LevelType;
  struct Level {
    bool isUnique = false;
  };

  static constexpr const char* SAVE_FILE_NAME = "progress.bin";
  static constexpr int32_t SAVE_FILE_VERSION = 0;
  static constexpr const char* STEP_NAME = "LevelManager";
  static constexpr int32_t NO_CHEST_ROOM_CLOSE = -1000;

  static engine::Handle<LevelManager> instance;

  int32_t GetCommonLevelNumber() const { return commonLevelNumber; }
  int32_t GetLevelNumber() const { return commonLevelNumber; }
  int32_t GetBonusLevelNumber() const { return bonusLevelNumber; }
  bool IsBonusLevel() const { return bonusActivated; }
  int32_t GetCurrentLevelMaxProgressPercent() const { return currentLevelMaxProgressPercent; }
  int32_t GetCommonLevelCount() const { return Config().commonLevelCount; }
  int32_t GetBonusLevelCount() const { return Config().bonusLevelCount; }
  int32_t GetRateOfferLevel() const { return Config().RateOfferLevel(); }
  int32_t GetRepeatableCommonLevelCount() const;
  int32_t GetPlaythroughIndex();
  // The chest room closes just before it restarts the game scene: no bonus level follows directly.
  void OnChestRoomJustClosed() { chestRoomLastCloseInitCount = initCount; }
  // The endless order, built at its first use.
  const std::vector<int32_t>& GetShuffledLevelNumbers();

  void Load();
  void Save();
  void InitFirstTime();

  // Persistent, in "progress.bin".
  int32_t commonLevelNumber = 1;
  int32_t currentLevelMaxProgressPercent = 0;
  int32_t bonusLevelNumber = 1;
  // Per process.
  int32_t currentLevelPerBonusCount = 0;
  int32_t commonLevelsPlayedInSequence = 0;
  bool bonusActivated = false;
  bool wasBonusLevel = false;
  bool isChallengeActivated = false;
  bool hasFailedLastLevel = false;
  std::vector<Level> levels;
  std::vector<int32_t> shuffledLevelNumbers;
  LevelType loadedLevelType = LevelType::COMMON;
  int32_t loadedLevelNumber = -1;
  int32_t loadedRetargetedLevelNumber = -1;
  int32_t initCount = 0;
  int32_t chestRoomLastCloseInitCount = NO_CHEST_ROOM_CLOSE;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  const ProgressionConfig& Config() const;
  void Initialize();
  void TakeConfig();
  void DrawLevelsPerBonus();
  void ChooseLevel();
  bool IsBonusDue() const;
  int32_t MapLevelNumber(LevelType type, int32_t number);
  void OnWin();
  void OnFail(const Events::Progression::Fail& fail);
  void RegisterConsoleCommands();
  void LoadLevelCommand(int32_t number);
  void LoadBonusCommand(int32_t number);
  void LoadChallengeCommand(int32_t index);
  void PreviousLevelCommand();
  void NextLevelCommand();

  std::shared_ptr<const ProgressionConfig> config_;
  bool shuffledLevelNumbersBuilt_ = false;
  CounterLimit commonLevelLimit_{"common level number"};
  CounterLimit bonusLevelLimit_{"bonus level number"};
};
