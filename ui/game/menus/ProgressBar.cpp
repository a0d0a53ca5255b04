/*
 * Drives the fill, the best-progress marker and the level labels from events. The init event
 * rewrites the labels and resets the bar, and each progress event sends the fill towards a new
 * value. Both components also write once on their first frame, so their labels are right even if
 * the init event came before they subscribed.
 */
#include "ui/game/menus/ProgressBar.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "progression/challenges/ChallengesManager.h"
#include "progression/levels/LevelManager.h"
#include "ui/game/common/LevelState.h"
#include "ui/game/common/MenuWidgets.h"

void ProgressBar::OnFirstFrame() {
  engine::GameObject* fillObject = MenuWidgets::Child(gameObject(), "Fill");
  engine::GameObject* marker = MenuWidgets::Child(gameObject(), "HighscoreMarker");
  // Any of these parts may be missing from the panel; its handle then stays empty, and the code
  // below tests it before use.
  fill = fillObject ? fillObject->GetComponent<engine::Image>() : nullptr;
  highscoreMarker = marker ? marker->GetComponent<engine::RectTransform>() : nullptr;
  highscorePercentage = marker ? MenuWidgets::TextAt(*marker, "Rectangle/Text") : nullptr;
  EventManager& bus = *EventManager::instance;
  bus.AddListener<Events::Core::Init>(this, [this] { Reset(); });
  bus.AddListener<Events::Progression::LevelProgressChanged>(
      this, [this](const Events::Progression::LevelProgressChanged& changed) { OnProgress(changed.progress); });
  Reset();
}

void ProgressBar::Reset() {
  if (fill) fill->fillAmount = 0;
  engine::CanvasGroup* markerGroup = MenuWidgets::GroupAt(gameObject(), "HighscoreMarker");
  int32_t current = 0;
  if (LevelState::IsChallengeActive()) {
    current = ChallengesManager::instance->GetActiveChallengeNumber();
    // A challenge has no best mark: the marker turns transparent and its position and text are
    // left as they were.
    highscore = 0;
    if (markerGroup) markerGroup->alpha = 0;
  } else {
    int32_t best = LevelManager::instance ? LevelManager::instance->GetCurrentLevelMaxProgressPercent() : 0;
    // A best of 9 is stored as 0 with the marker hidden; 10 is the first value that shows it.
    highscore = best >= MIN_MARKED_PERCENT ? best : 0;
    if (markerGroup) markerGroup->alpha = best >= MIN_MARKED_PERCENT ? 1.0f : 0.0f;
    if (highscoreMarker && fill) {
      float width = fill->rectTransform().rect().width;
      // The position is measured from the middle of the fill: with a width of 400, a best of 75
      // gives 300 - 200 = 100, and 0 gives -200, the left end.
      float x = static_cast<float>(best) / 100 * width - width / 2;
      engine::Handle<engine::RectTransform> marker = highscoreMarker;
      engine::Tween::To<float>([marker] { return marker ? marker->anchoredPosition.x : 0.0f; },
                               [marker](float value) {
                                 if (marker) marker->anchoredPosition.x = value;
                               },
                               x, 0.01f)
          .SetTarget(marker.Get())
          .SetLink(&marker->gameObject());
    }
    if (highscorePercentage) highscorePercentage->text = std::to_string(highscore) + "%";
    current = LevelState::CommonLevelNumber();
  }
  MenuWidgets::SetText(gameObject(), "CurrentLevel", std::to_string(current));
  MenuWidgets::SetText(gameObject(), "NextLevel", std::to_string(current + 1));
}

void ProgressBar::OnProgress(float progress) {
  // Two live tweens would both write the fill amount. The new one starts from the amount currently
  // shown, so the bar moves on from there without a jump.
  if (fillTweener.IsActive()) fillTweener.Kill();
  engine::Handle<engine::Image> image = fill;
  if (!image) return;
  // The progress is used directly as the fill amount, with no conversion from percent, unlike the
  // marker's value. Unscaled time keeps the fill moving at normal speed when the game is slowed.
  fillTweener = engine::Tween::To<float>([image] { return image ? image->fillAmount : 0.0f; },
                                         [image](float amount) {
                                           if (image) image->fillAmount = amount;
                                         },
                                         progress, FILL_DURATION)
                    .SetUpdate(engine::TimeMode::Unscaled)
                    .SetTarget(image.Get())
                    .SetLink(&image->gameObject());
}

void LevelNumberIndicator::OnFirstFrame() {
  EventManager::instance->AddListener<Events::Core::Init>(this, [this] { Write(); });
  Write();
}

void LevelNumberIndicator::Write() {
  // An active challenge takes precedence over the level: challenge 7 reads "Challenge #7", while
  // common level 12 reads "Level 12".
  std::string label = LevelState::IsChallengeActive()
                          ? "Challenge #" + std::to_string(ChallengesManager::instance->GetActiveChallengeNumber())
                          : "Level " + std::to_string(LevelState::CommonLevelNumber());
  MenuWidgets::SetText(gameObject(), "Text", std::move(label));
}
