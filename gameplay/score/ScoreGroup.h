#pragma once
// The score panel at the top of the game screen, and the judge of verbal praise. It shows the
// run's score with a pulse on each change and the high score until the run starts. When the
// obstacles knocked within the last second of real time add up to enough, it shows a praise word
// of one of three tiers with its bonus as a popup, raises the bonus and announces the praise,
// which fills the fever meter and sends the ball's shockwave; the start of fever mode shows
// "FEVER!" with a bigger bonus. The top tier waits until a praise has come and gone in the level.
//
// Children by name: "Text" (the score), "HighscoreGroup" (a fading group with its own "Text"),
// "VerbalReward" (a text with an animated widget) and "AddedScore" (a fading group with the texts
// "Score" and "PlusSign" and an animated widget).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"
#include "ui/framework/panels/UiElement.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine
class AnimatedUiElement;

namespace gameplay {

class ScoreGroup : public UiElement {
  COMPONENT_TYPE(ScoreGroup)

 public:
  struct DisturbanceRecord {
    int32_t amount = 0;
    float time = 0;  // real time of the knock
  };

  static constexpr glm::vec3 ADD_SCORE_SCALE{1.3f, 1.3f, 1};
  static constexpr float ADD_SCORE_PULSE_SECONDS = 0.2f;
  static constexpr float VERBAL_REWARD_REQUIRED_TIME = 1;
  static constexpr float VERBAL_REWARD_DURATION = 1;
  static constexpr int32_t VERBAL_REWARD_REQUIRED_DISTURBANCE_TIER_1 = 50;
  static constexpr int32_t VERBAL_REWARD_REQUIRED_DISTURBANCE_TIER_2 = 90;
  static constexpr int32_t VERBAL_REWARD_REQUIRED_DISTURBANCE_TIER_3 = 140;
  static constexpr float VERBAL_REWARD_SCALE_TIER_1 = 1;
  static constexpr float VERBAL_REWARD_SCALE_TIER_2 = 1.1f;
  static constexpr float VERBAL_REWARD_SCALE_TIER_3 = 1.25f;
  static constexpr float VERBAL_REWARD_SCALE_FEVER = 1.4f;
  static constexpr float VERBAL_REWARD_DELAY = 0.1f;
  static constexpr glm::vec4 FEVER_MODE_VERBAL_REWARD_COLOR{1, 0, 0, 1};
  static constexpr int32_t FEVER_TIER = 4;
  static constexpr int32_t FEVER_BONUS = 150;
  static constexpr const char* FEVER_TEXT = "FEVER!";
  static constexpr float HIGHSCORE_FADE_SECONDS = 0.3f;
  static constexpr size_t DISTURBANCE_RECORD_CAPACITY = 420;

  static const std::array<std::string_view, 12> VERBAL_REWARDS_TIER_1;
  static const std::array<std::string_view, 17> VERBAL_REWARDS_TIER_2;
  static const std::array<std::string_view, 5> VERBAL_REWARDS_TIER_3;

  // The tier a sum of knocks earns (0: none); the top tier only once a praise has gone.
  static int32_t TierFor(int32_t sum, int32_t bestVerbalTierSeen);
  static int32_t BonusOf(int32_t tier);
  static float ScaleOf(int32_t tier);

  std::span<const DisturbanceRecord> Records() const { return {disturbanceRecords.data(), disturbanceRecordCount}; }
  const std::string& VerbalRewardText() const;

  engine::Handle<engine::Text> scoreText;
  int32_t score = 0;
  int32_t highscore = 0;
  glm::vec3 initialScale{1};
  std::optional<engine::Tween> scaleTweener;
  glm::vec4 defaultVerbalRewardColor{1};
  std::array<DisturbanceRecord, DISTURBANCE_RECORD_CAPACITY> disturbanceRecords{};
  size_t disturbanceRecordCount = 0;
  engine::Handle<engine::GameObject> verbalReward;
  bool verbalRewardActive = false;
  float verbalRewardEndTime = 0;
  int32_t lastVerbalRewardTier = -1;
  int32_t bestVerbalTierSeen = 0;
  int32_t lastTier1VerbalRewardTextIndex = -1;
  int32_t lastTier2VerbalRewardTextIndex = -1;
  int32_t lastTier3VerbalRewardTextIndex = -1;
  float initialVerbalRewardFontSize = 0;
  float initialSpecialAddedScoreFontSize = 0;
  engine::Handle<engine::CanvasGroup> highscoreGroup;
  engine::Handle<engine::CanvasGroup> specialAddedScoreGroup;
  glm::vec3 initialSpecialAddedScorePosition{0};
  bool scoreChanged = false;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void FindParts();
  void OnInit();
  void OnStart();
  void OnScoreChanged(int32_t newScore);
  void OnObstacleDisturbed(int32_t amount);
  void OnFeverModeActivated();
  void EndVerbalRewardWhenDue();
  void PulseScore();
  void DropExpiredRecords();
  void JudgeRecords();
  void ShowVerbalReward(int32_t tier);
  void ShowPraiseText(std::string_view text, float scale);
  void OnAddSpecialScore(int32_t shownScore, int32_t tier);
  std::string_view DrawPraiseText(int32_t tier);
  engine::Text* VerbalRewardTextComponent() const;
  engine::Text* AddedScoreText(std::string_view name) const;
  AnimatedUiElement* AnimatedChild(engine::GameObject* child) const;
  glm::vec4 PraiseColour() const;
};

}  // namespace gameplay
