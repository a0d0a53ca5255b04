#pragma once
// The leaderboard panel inside the win menu: the player's row fixed among rival rows, three
// rivals below and the rest above. When the total grew since the last showing it shows the gain,
// counts rank and score up and scrolls the rivals down past the player; each rival crossing the
// player's line gains a rank, and rows leaving at the bottom come back at the top for the next
// rivals. Rows are the layout's own and never made or destroyed. Everything runs on real time.
#include <cstdint>

#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "leaderboard/panel/LeaderboardsElementPlayer.h"
#include "leaderboard/panel/LeaderboardsElementRival.h"
#include "ui/framework/panels/UiElement.h"

class LeaderboardsManager;

class Leaderboards final : public UiElement {
  COMPONENT_TYPE(Leaderboards)
 public:
  static constexpr float MOVEMENT_PER_RANK = 45;
  static constexpr engine::Ease RANK_EASE = engine::Ease::InOutExpo;
  static constexpr float MOVEMENT_DURATION = 3;
  static constexpr int OPPONENTS_BELOW_PLAYER_COUNT = 3;
  static constexpr float GAIN_FADE_DELAY = 0.1f;
  static constexpr float GAIN_FADE_DURATION = 0.35f;
  static constexpr float PASS_SLIDE_DURATION = 0.25f;

  // Called by the win menu each time it shows the panel, after making its group visible.
  void Init();

  LeaderboardsElementPlayer* player() const { return playerElement.Get(); }
  engine::RectTransform* rows() const { return container.Get(); }

 private:
  bool FindParts();
  engine::Routine Animate();
  void ResetContainer();
  void AnimateContainer();
  // Reuses the rows that scrolled out at the bottom for the next rivals and raises the ones that
  // crossed the player; only the rivals still shown at the end are named.
  void OnContainerMove();
  // Puts a row above the top one with the next rival, whose name waits for the end of the update.
  void ReuseAtTop(engine::RectTransform& row, LeaderboardsElementRival& rival, LeaderboardsManager& manager);
  // Raises a rival that crossed the player's line by one rank and slides it one row lower.
  static void PassUnderPlayer(engine::RectTransform& row, LeaderboardsElementRival& rival);
  // Moves a row to its height in the container and lays it out so its world height is current.
  static void PlaceRow(engine::RectTransform& row, float y);
  LeaderboardsElementRival* RivalOf(engine::GameObject& row) const;

  engine::Handle<LeaderboardsElementPlayer> playerElement;
  engine::Handle<engine::RectTransform> container;
  engine::Handle<engine::RectTransform> topElement;
  engine::Handle<engine::RectTransform> recycleThreshold;
  engine::Handle<engine::GameObject> addedScoreGroup;
  engine::Handle<engine::Text> addedScoreText;
};
