/*
 * Defines the events by which a run's start, outcome and counters travel over the bus. Input
 * follows three of them: Start sets its timer to zero, and Win or Fail ends a recording in
 * progress. The classes only store what they are given and check no ranges, so a raiser must pass
 * sensible values.
 */
#pragma once
// The run's outcome and the level, gem and score traffic of progression.

#include <cstdint>

#include "kernel/events/IGameEvent.h"
#include "kernel/events/LevelType.h"

namespace Events::Progression {

// Has no fields, so Input can raise it without an object when it begins a recording or a replay.
struct Start : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Progression.Start";
};
struct Win : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Progression.Win";
  // The two rewards are kept apart and not summed here. Both are stored even when perfect is
  // false, so a listener must look at the flag itself.
  Win(int32_t reward, bool perfect, int32_t perfectReward)
      : reward(reward), perfect(perfect), perfectReward(perfectReward) {}
  int32_t reward;
  bool perfect;
  int32_t perfectReward;
};
struct Fail : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Progression.Fail";
  Fail(int32_t progressPercent, bool canRevive) : progressPercent(progressPercent), canRevive(canRevive) {}
  // An integer, unlike the fraction in LevelProgressChanged: as a percentage, half a level is 50
  // here and 0.5 there.
  int32_t progressPercent;
  bool canRevive;
};
// The level chosen for the next run; the number is already mapped onto an existing level file.
struct LoadLevel : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Progression.LoadLevel";
  LoadLevel(LevelType levelType, int32_t levelNumber) : levelType(levelType), levelNumber(levelNumber) {}
  LevelType levelType;
  int32_t levelNumber;
};
struct Revive : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Progression.Revive";
};
struct SkipLevel : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Progression.SkipLevel";
};
struct Restart : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Progression.Restart";
};
struct LevelProgressChanged : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Progression.LevelProgressChanged";
  explicit LevelProgressChanged(float progress) : progress(progress) {}
  float progress;  // 0 to 1
};
struct AddGems : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Progression.AddGems";
  explicit AddGems(int32_t count) : count(count) {}
  int32_t count;
};
struct SpendGems : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Progression.SpendGems";
  // The sign is not checked: a negative count reaches the listeners as it is.
  explicit SpendGems(int32_t count) : count(count) {}
  int32_t count;
};
struct GemCountChanged : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Progression.GemCountChanged";
  explicit GemCountChanged(int32_t gemCount) : gemCount(gemCount) {}
  int32_t gemCount;
};
// Shares its short name with Events::Leaderboards::AddScore, so code that uses both namespaces
// must qualify it.
struct AddScore : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Progression.AddScore";
  explicit AddScore(int32_t count) : count(count) {}
  int32_t count;
};
struct ScoreChanged : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Progression.ScoreChanged";
  explicit ScoreChanged(int32_t score) : score(score) {}
  int32_t score;
};

}  // namespace Events::Progression
