#pragma once
// Keeps the run score, the best score and "score.bin". Points from Events.Progression.AddScore are
// multiplied by the multiplier of the common level. The score keeps growing over consecutive wins,
// falls to 0 at a fail, and a revive gives it back. Challenge levels leave the score alone.

#include <cstdint>

#include "engine/scene/Component.h"
#include "kernel/save/CounterLimit.h"

class ScoreManager : public engine::Component {
  COMPONENT_TYPE(ScoreManager)

 public:
  static constexpr const char* SAVE_FILE_NAME = "score.bin";
  static constexpr int32_t SAVE_FILE_VERSION = 0;
  static constexpr const char* STEP_NAME = "ScoreManager";

  static engine::Handle<ScoreManager> instance;

  int32_t GetScore() const { return score; }
  int32_t GetHighscore() const { return highscore; }
  int32_t GetScoreMultiplier() const { return scoreMultiplier; }
  // The score lost at the last fail is a new best; the fail menu shows it.
  bool IsHighscore() const { return scoreBeforeFail > 0 && scoreBeforeFail >= highscore; }
  static int32_t CalculateScoreMultiplier(int32_t levelNumber);
  static int32_t GetAddedScoreMultiplierForRange(int32_t levelNumber, int32_t rangeStart, int32_t rangeEnd,
                                                 int32_t interval);
  void UpdateHighscore();

  void Load();
  void Save();
  void InitFirstTime();

  int32_t score = 0;
  int32_t highscore = 0;
  int32_t scoreBeforeFail = 0;
  int32_t scoreMultiplier = 1;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  static bool IsChallengeActive();
  void OnStart();
  void OnAddScore(int32_t count);
  void OnWin();
  void OnFail();
  void OnRevive();

  CounterLimit scoreLimit_{"score"};
};
