/*
 * Drives a star-rating panel around one piece of state, selectedRating, where 0 means that no star
 * is chosen yet. Each show resets it, disables the rate button and hides the close button; the
 * first star press enables the former and a timer reveals the latter. Both buttons end in
 * OnCloseClicked, which asks the panel manager to hide the panel by its object's name.
 */
#include "ui/game/menus/RateOffer.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/framework/animation/AnimatedUiElement.h"
#include "ui/framework/panels/Ui.h"
#include "ui/framework/panels/UiManagerBase.h"
#include "ui/game/common/MenuServices.h"
#include "ui/game/common/MenuWidgets.h"

void RateOffer::OnFirstFrame() {
  for (int32_t i = 0; i < STAR_COUNT; ++i)
    MenuWidgets::Bind(gameObject(), "Box/Stars/Star" + std::to_string(i + 1), [this, i] { OnStarClicked(i); });
  MenuWidgets::Bind(gameObject(), "Box/RateButton", [this] { OnRateClicked(); });
  MenuWidgets::Bind(gameObject(), "Box/CloseButton", [this] { OnCloseClicked(); });
}

void RateOffer::OnShow() {
  selectedRating = 0;
  ShowStars(0);
  engine::GameObject* rate = MenuWidgets::Child(gameObject(), "Box/RateButton");
  if (auto* animated = rate ? rate->GetComponent<AnimatedUiElement>() : nullptr)
    animated->SetImportance(AnimatedUiElement::Importance::NORMAL);
  if (auto* button = rate ? rate->GetComponent<engine::Button>() : nullptr) button->interactable = false;
  MenuWidgets::SetActive(gameObject(), "Box/RateButton/LightMask", false);
  MenuWidgets::SetActive(gameObject(), "Box/CloseButton", false);
  // Drops the close-button timer of an earlier show, which could otherwise reveal the button
  // before this show's three seconds are over.
  StopAllRoutines();
  StartRoutine(ShowCloseButton());
}

engine::Routine RateOffer::ShowCloseButton() {
  co_await engine::WaitRealSeconds{CLOSE_BUTTON_DELAY};
  if (engine::CanvasGroup* close = MenuWidgets::GroupAt(gameObject(), "Box/CloseButton")) {
    close->alpha = 0;
    Ui::FadeIn(*close, 1);
  }
}

void RateOffer::ShowStars(int32_t activeCount) {
  engine::GameObject* stars = MenuWidgets::Child(gameObject(), "Box/Stars");
  if (!stars) return;
  // Stars are lit by child order while their clicks are bound by name, so Star1 to Star5 must
  // stand in that order. With activeCount 3, children 0 to 2 show Active and the rest Inactive.
  int32_t i = 0;
  for (const auto& star : stars->children()) {
    bool active = i++ < activeCount;
    if (engine::GameObject* on = star->Find("Active")) on->SetActive(active);
    if (engine::GameObject* off = star->Find("Inactive")) off->SetActive(!active);
  }
}

void RateOffer::OnStarClicked(int32_t index) {
  bool first = selectedRating == 0;
  selectedRating = index + 1;
  ShowStars(selectedRating);
  // Later presses only change the rating; the button is already enabled and raised to HIGH.
  if (!first) return;
  engine::GameObject* rate = MenuWidgets::Child(gameObject(), "Box/RateButton");
  if (auto* button = rate ? rate->GetComponent<engine::Button>() : nullptr) button->interactable = true;
  if (auto* animated = rate ? rate->GetComponent<AnimatedUiElement>() : nullptr)
    animated->SetImportance(AnimatedUiElement::Importance::HIGH);
  MenuWidgets::SetActive(gameObject(), "Box/RateButton/LightMask", true);
}

void RateOffer::OnRateClicked() {
  if (selectedRating == 0) return;
  MenuServices::Get().rateOfferAccepted();
  OnCloseClicked();
  // A rating of 3 still reports the offer as accepted and closes the panel, but opens no page.
  if (selectedRating >= 4) MenuServices::Get().openRatePage();
}

void RateOffer::OnCloseClicked() {
  if (UiManagerBase::main) UiManagerBase::main->Hide(gameObject().name(), false, true, 1);
}
