#pragma once
// Owns the gem balance and "gems.bin". Everything that pays or charges gems raises
// Events.Progression.AddGems or SpendGems; every change is answered with GemCountChanged. Single
// gems picked up on the track are saved only when the level ends, so an abandoned run loses them;
// larger payments are saved at once.

#include <cstdint>

#include "engine/scene/Component.h"
#include "kernel/save/CounterLimit.h"

class GemManager : public engine::Component {
  COMPONENT_TYPE(GemManager)

 public:
  static constexpr const char* SAVE_FILE_NAME = "gems.bin";
  static constexpr int32_t SAVE_FILE_VERSION = 0;
  static constexpr const char* STEP_NAME = "GemManager";

  static engine::Handle<GemManager> instance;

  int32_t GetGemCount() const { return gemCount; }
  int32_t GetCurrentLevelCollectedGemCount() const { return currentLevelGemsCollected; }

  void Load();
  void Save();
  void InitFirstTime();

  int32_t gemCount = 0;
  int32_t currentLevelGemsCollected = 0;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void Initialize();
  void OnAddGems(int32_t count);
  void OnSpendGems(int32_t count);
  void SaveAndAnnounce();
  void AnnounceGemCount();
  void RegisterConsoleCommands();
  void SetGemsCommand(int32_t target);
  void AddGemsCommand(int32_t count);
  void SpendGemsCommand(int32_t count);

  CounterLimit gemCountLimit_{"gem count"};
};
