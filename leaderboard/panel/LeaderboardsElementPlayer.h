#pragma once
// The player's row: the name field (a rename is saved at once) and the count-up of rank and score
// with a swell while the rank changes.
#include "engine/tween/Ease.h"
#include "leaderboard/panel/LeaderboardsElementBase.h"

namespace engine {
class InputField;
}

class LeaderboardsElementPlayer final : public LeaderboardsElementBase {
  COMPONENT_TYPE(LeaderboardsElementPlayer)
 public:
  static constexpr float ENLARGED_SIZE = 1.05f;

  void Init(int32_t rank, int32_t score, const std::string& name, const std::string& flagSprite) override;
  void OnRenameClicked();
  void OnNameChanged(const std::string& name);
  void Animate(int32_t newRank, int32_t newScore, float time, engine::Ease numberEase);

 private:
  engine::InputField* NameField();

  bool nameFieldBound_ = false;
};
