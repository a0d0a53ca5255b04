/*
 * Lays out the track's markings from its length and switches the how-to-play hint. OnFirstFrame
 * looks up the child objects and keeps handles to them, so OnInit has something to place only
 * after it has run. OnInit then sets the lines, the name and the hint for the new level, and later
 * the start event or a skin preview shows or hides the hint. A child that was not found is logged
 * and skipped, and the rest still work.
 */
#include "gameplay/scenery/MarkersController.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "progression/challenges/ChallengesManager.h"
#include "progression/levels/LevelManager.h"

namespace gameplay {

namespace {
void PlaceAt(engine::GameObject* line, float z) {
  if (line) line->transform().SetLocalPosition({0, 0, z});
}
}  // namespace

engine::GameObject* MarkersController::Part(const char* name) {
  engine::GameObject* part = gameObject().Find(name);
  if (!part) engine::Log::Error(std::string("The markers lack \"") + name + "\"", ToString());
  return part;
}

void MarkersController::OnFirstFrame() {
  line25 = Part("Line25");
  line50 = Part("Line50");
  line75 = Part("Line75");
  line100 = Part("Line100");
  bestLine = Part("BestLine");
  howToPlay = Part("HowToPlay");
  if (engine::GameObject* text = Part("LevelText")) levelText = text->GetComponent<engine::Text>();
  EventManager::instance->AddListener<Events::Progression::Start>(this, [this] { OnStart(); });
}

// An active challenge wins over the bonus flag, and both win over the number; without a level
// manager the name is "Level 1".
std::string MarkersController::LevelName() {
  ChallengesManager* challenges = ChallengesManager::instance.Get();
  if (challenges && challenges->activeChallenge)
    return "Challenge " + std::to_string(challenges->GetActiveChallengeNumber());
  LevelManager* levels = LevelManager::instance.Get();
  if (levels && levels->bonusActivated) return "Bonus";
  return "Level " + std::to_string(levels ? levels->commonLevelNumber : 1);
}

// On a track of 200 the lines stand at 50, 100, 150 and 200.5, and a best of 40 percent puts its
// line at 80. A best below 10 or an active challenge hides that line.
void MarkersController::OnInit(float trackLength) {
  PlaceAt(line25.Get(), 0.25f * trackLength);
  PlaceAt(line50.Get(), 0.5f * trackLength);
  PlaceAt(line75.Get(), 0.75f * trackLength);
  PlaceAt(line100.Get(), trackLength + END_LINE_BEYOND_TRACK);
  if (levelText) levelText->text = LevelName();
  ChallengesManager* challenges = ChallengesManager::instance.Get();
  int32_t best = LevelManager::instance ? LevelManager::instance->currentLevelMaxProgressPercent : 0;
  bool showBest = !(challenges && challenges->activeChallenge) && best >= BEST_LINE_MIN_PERCENT;
  if (bestLine) {
    bestLine->SetActive(showBest);
    if (showBest) PlaceAt(bestLine.Get(), trackLength * static_cast<float>(best) / 100);
  }
  InitHowToPlay();
}

void MarkersController::InitHowToPlay() {
  if (!howToPlay) return;
  howToPlay->SetActive(true);
  // The old sweep loops endlessly, so it is ended first; otherwise two tweens would pull at the
  // same icon.
  if (touchIconTweener.IsActive()) touchIconTweener.Kill();
  touchIconTweener = {};
  if (engine::GameObject* touch = howToPlay->Find("Touch")) {
    glm::vec3 position = touch->transform().position();
    // World coordinates, unlike the lines. The icon starts at -1.3 and reaches 1.3 in 0.75
    // seconds, so a round trip takes 1.5.
    touch->transform().SetPosition({-TOUCH_ICON_X, position.y, position.z});
    touchIconTweener = engine::Tween::MoveX(touch->transform(), TOUCH_ICON_X, TOUCH_ICON_SWEEP_TIME)
                           .SetEase(engine::Ease::InOutQuad)
                           .SetLoops(-1, engine::LoopType::Yoyo)
                           .SetUpdate(engine::TimeMode::Game);
  }
  if (engine::GameObject* arrows = howToPlay->Find("Arrows")) {
    int32_t level = LevelManager::instance ? LevelManager::instance->commonLevelNumber : 1;
    arrows->SetActive(level <= LAST_LEVEL_WITH_ARROWS);
  }
}

void MarkersController::OnStart() {
  if (howToPlay) howToPlay->SetActive(false);
}

// The ball's preview needs a clear track; other packs keep the hint.
void MarkersController::OnSkinPreviewStart(const std::string& type) {
  // Setting the state for both cases brings the hint back when the preview moves from the ball to
  // another pack.
  if (howToPlay) howToPlay->SetActive(type != "ball");
}

void MarkersController::OnSkinPreviewEnd() {
  if (howToPlay) howToPlay->SetActive(true);
}

}  // namespace gameplay
