#pragma once
// One row of the leaderboard: rank, score, name and flag. The rank and score on display are kept
// so the panel can count them up and raise them as rivals pass.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LeaderboardsElementBase : public engine::Component {
 public:
  bool initialized = false;
  int32_t setRank = 0;
  int32_t setScore = 0;

  // `name` empty keeps the layout's name and flag; a rank of 0 or less (above the first) is hidden.
  virtual void Init(int32_t rank, int32_t score, const std::string& name, const std::string& flagSprite);
  // The name and flag on display; a flag that is not drawn shows none.
  void ShowName(const std::string& name, const std::string& flagSprite);
  void SetRank(int32_t rank);
  void SetScore(int32_t score);

  // Digits grouped by threes with commas, no decimals: 1234567 -> "1,234,567".
  static std::string FormatNumber(int32_t number);

 protected:
  LeaderboardsElementBase() = default;

  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<engine::Text> rankText, scoreText, nameText;
  engine::Handle<engine::Image> flag;
};
