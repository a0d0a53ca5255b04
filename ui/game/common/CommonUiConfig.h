#pragma once
// The common menus' configuration asset: the start menu's bottom bar, its start overlay, the
// in-game and win menus' switches and the simulated leaderboard's settings.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class FieldReader;
}

// The kinds of bottom button of the start menu, stored as a 32-bit integer.
enum class BottomButton : int32_t { RATE = 0, CHALLENGE = 1, SKINS = 2, IDLE = 3, ROULETTE = 4, REWARD = 5, MISSIONS = 6 };
constexpr int32_t BOTTOM_BUTTON_KIND_COUNT = 7;

struct BottomButtonData {
  BottomButton type = BottomButton::RATE;
  int32_t lockLevel = 0;  // locked while the common level number is below this
};

struct CommonUiConfig {
  static constexpr const char* ASSET_PATH = "config/CommonUiConfig.json";

  int32_t startMenuMinLevel = 3;
  std::vector<BottomButtonData> startMenuBottomButtons;
  bool hasStartOverlay = false;
  bool showRestartButton = true;
  bool showSkipLevelButton = true;
  bool showLevelRewardsMultiplier = true;
  bool showLeaderboards = false;
  std::string leaderboardsTitle = "Ranking - Total Points";
  int32_t leaderboardsStartingRank = 174342;
  int32_t leaderboardsMaxScore = 700000;
  std::string leaderboardsCustomScoreIcon;  // a sprite name; empty keeps the panel's own icon

  // An entry whose kind names no button is left out with a logged error naming file and key.
  void ReadFields(const engine::FieldReader& fields);
};
