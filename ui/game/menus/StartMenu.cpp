/*
 * Shows the start panel and its bar of buttons, whose list comes from CommonUi and whose templates
 * come from a StartMenuConfig asset. OnCreate loads the config, the first valid OnShow builds the
 * bar, and each valid show refreshes badges and locks and starts the routine that brings the bar
 * in. bottomButtons_ runs parallel to the configured entries, so one index serves both lists. Bar
 * movement goes through AnimateButtonsBar, which measures the resting position on its first call.
 */
#include "ui/game/menus/StartMenu.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/FieldReader.h"
#include "engine/data/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Screen.h"
#include "kernel/app/App.h"
#include "progression/levels/LevelManager.h"
#include "ui/framework/safearea/SafeAreaUiElement.h"
#include "ui/game/common/CommonUi.h"
#include "ui/game/common/LevelState.h"
#include "ui/game/common/MenuServices.h"
#include "ui/game/common/MenuWidgets.h"
#include "ui/framework/panels/UiManagerBase.h"

namespace {


const std::vector<BottomButtonData>& Entries() { return CommonUi::Current().startMenuBottomButtons; }

void InvokeMain(std::string_view operation) {
  if (UiManagerBase::main) UiManagerBase::main->Invoke(operation);
}

// The action of a kind of bottom button; IDLE has none.
std::function<void()> ActionOf(BottomButton type, StartMenu& menu) {
  switch (type) {
    // Captures the menu by reference, so the button holding this action must not outlive the menu;
    // the other actions capture nothing.
    case BottomButton::RATE: return [&menu] { menu.OnRateButtonPressed(); };
    case BottomButton::CHALLENGE: return [] { InvokeMain("ShowChallengesMenu"); };
    case BottomButton::SKINS: return [] { InvokeMain("ShowSkinsMenu"); };
    case BottomButton::ROULETTE: return [] { InvokeMain("ShowRouletteMenu"); };
    case BottomButton::REWARD: return [] { InvokeMain("ShowDailyRewardMenu"); };
    case BottomButton::MISSIONS: return [] { InvokeMain("ShowDailyMissionsMenu"); };
    case BottomButton::IDLE: break;
  }
  return {};
}

}  // namespace

void StartMenu::ReadFields(engine::FieldReader& fields) { fields.Read("config", configPath_); }

void StartMenu::OnCreate() {
  // If loading fails, config keeps its defaults, whose template paths are empty, and BuildBar then
  // logs an error for each entry.
  if (auto loaded = engine::LoadConfigAsset<StartMenuConfig>(configPath_)) config = std::move(*loaded);
}

void StartMenu::OnFirstFrame() {
  MenuWidgets::Bind(gameObject(), "SettingsButton", [this] { OnSettingsButtonPressed(); });
  if (gameObject().Find("ShareButton")) MenuWidgets::Bind(gameObject(), "ShareButton", [this] { OnShareButtonPressed(); });
  if (gameObject().Find("InstagramButton"))
    MenuWidgets::Bind(gameObject(), "InstagramButton", [this] { OnInstagramButtonClicked(); });
}

void StartMenu::OnShow(const UiData& data) {
  // The cast needs exactly a float: a double such as 0.5 or an int gives null and ends the show
  // here, before the bar is built or refreshed.
  const float* delay = std::any_cast<float>(&data);
  if (!delay) {
    engine::Log::Error("The start menu's data must be its bar delay in seconds", ToString());
    return;
  }
  // A hide during the rate delay stops GoToRatePageInMarket before it clears the flag; without
  // this reset the rate button would stay dead.
  rateInProgress = false;
  if (!buttonsBarCreated) {
    BuildBar();
    buttonsBarCreated = true;
  }
  // Both refreshes walk bottomButtons_, so they follow the build. They run on each show because
  // the level and badge counts may have changed.
  RefreshBadges();
  RefreshLocks();
  StartRoutine(ShowButtonsOnStart(*delay));
  if (CommonUi::Current().hasStartOverlay) MenuWidgets::SetActive(gameObject(), "StartOverlay", true);
}

void StartMenu::OnHide() {
  // Stopped first, or a show still waiting out its delay would slide the bar back in after the
  // hide.
  StopAllRoutines();
  AnimateButtonsBar(false, false);
}

engine::RectTransform* StartMenu::Bar() const {
  engine::GameObject* bar = gameObject().Find("ButtonsBar");
  return bar ? bar->GetComponent<engine::RectTransform>() : nullptr;
}

void StartMenu::BuildBar() {
  engine::GameObject* bar = gameObject().Find("ButtonsBar");
  if (!bar) {
    engine::Log::Error("The start menu has no \"ButtonsBar\"", ToString());
    return;
  }
  while (!bar->children().empty()) {
    engine::GameObject* child = bar->children().back().get();
    // The loop runs until the bar has no children, so each one is detached here rather than
    // relying on Destroy to take it out of the list.
    child->SetParent(nullptr, false);
    engine::GameObject::Destroy(child);
  }
  bottomButtons_.clear();
  const std::vector<BottomButtonData>& entries = Entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string& path = config.TemplateOf(entries[i].type);
    auto prefab = path.empty() ? nullptr : engine::Prefab::Load(path);
    engine::GameObject* button = prefab ? prefab->Instantiate(bar) : nullptr;
    if (!button) {
      // Refused, not guessed: the bar keeps its other buttons.
      engine::Log::Error(std::string(CommonUiConfig::ASSET_PATH) + ": startMenuBottomButtons[" + std::to_string(i) +
                             "].type: kind " + std::to_string(static_cast<int32_t>(entries[i].type)) +
                             " has no button template in " + configPath_,
                         ToString());
      // An empty handle holds the place: if entry 1 of 3 fails, entry 2 still sits at index 2,
      // where its lock level and badge are looked up.
      bottomButtons_.emplace_back();
      continue;
    }
    if (auto* control = button->GetComponent<engine::Button>()) {
      // Clears listeners that came with the template, so a kind without an action is left with
      // none.
      control->onClick.RemoveAllListeners();
      if (auto action = ActionOf(entries[i].type, *this)) control->onClick.AddListener(std::move(action));
    }
    bottomButtons_.emplace_back(button);
  }
}

engine::GameObject* StartMenu::BottomButtonAt(size_t index) const {
  return index < bottomButtons_.size() ? bottomButtons_[index].Get() : nullptr;
}

bool StartMenu::CanShowBottomButtons() const {
  return LevelState::CommonLevelNumber() >= CommonUi::Current().startMenuMinLevel && !Entries().empty();
}

bool StartMenu::IsBottomButtonLocked(size_t index) const {
  // The lock opens at lockLevel itself: with 5, level 4 is locked and level 5 is not. An index
  // past the list counts as unlocked.
  return index < Entries().size() && LevelState::CommonLevelNumber() < Entries()[index].lockLevel;
}

int32_t StartMenu::GetNotificationsCount(BottomButton type) {
  auto badge = [](MenuServices::Badge kind) { return MenuServices::Get().badgeCount(kind); };
  switch (type) {
    case BottomButton::CHALLENGE: return std::min(badge(MenuServices::Badge::CHALLENGES), 1);
    case BottomButton::SKINS: return badge(MenuServices::Badge::SKINS);
    case BottomButton::ROULETTE: return std::min(badge(MenuServices::Badge::ROULETTE), 1);
    case BottomButton::REWARD: return std::min(badge(MenuServices::Badge::REWARD), 1);
    case BottomButton::MISSIONS: return badge(MenuServices::Badge::MISSIONS);
    case BottomButton::RATE:
    case BottomButton::IDLE: break;
  }
  return 0;
}

void StartMenu::RefreshBadges() {
  for (size_t i = 0; i < bottomButtons_.size(); ++i) {
    engine::GameObject* button = bottomButtons_[i].Get();
    engine::GameObject* notifications = button ? button->Find("Notifications") : nullptr;
    if (!notifications) continue;
    int32_t count = IsBottomButtonLocked(i) ? 0 : GetNotificationsCount(Entries()[i].type);
    // Caps the count at one marker and at the number that exist: a count of 3 gives 1 with two
    // markers and 0 with none.
    count = std::min<int32_t>(std::min(count, 1), static_cast<int32_t>(notifications->children().size()));
    const auto& markers = notifications->children();
    int32_t shown = 0;
    // Walks from the last child to the first, so with a count of 1 the last marker is shown and
    // the others are switched off.
    for (size_t k = markers.size(); k-- > 0;) markers[k]->SetActive(shown++ < count);
  }
}

void StartMenu::RefreshLocks() {
  for (size_t i = 0; i < bottomButtons_.size(); ++i) {
    engine::GameObject* button = bottomButtons_[i].Get();
    if (!button) continue;
    bool locked = IsBottomButtonLocked(i);
    // Both materials are assigned explicitly because the buttons are kept between shows, and one
    // locked earlier must get its normal look back.
    for (engine::Graphic* graphic : button->GetComponentsInChildren<engine::Graphic>(true))
      graphic->material = locked ? config.GrayscaleUiMaterial : config.DefaultUiMaterial;
    if (auto* control = button->GetComponent<engine::Button>()) control->interactable = !locked;
    if (engine::GameObject* lock = button->Find("Lock")) {
      lock->SetActive(locked);
      if (locked) MenuWidgets::SetText(*lock, "Text", "Level " + std::to_string(Entries()[i].lockLevel));
    }
  }
}

engine::Routine StartMenu::ShowButtonsOnStart(float delay) {
  if (delay > 0) {
    AnimateButtonsBar(false, true);
    co_await engine::WaitRealSeconds{delay};
  }
  // An allowed bar slides in (true, false); otherwise it is put straight at its hidden place
  // (false, true).
  AnimateButtonsBar(CanShowBottomButtons(), !CanShowBottomButtons());
}

void StartMenu::AnimateButtonsBar(bool show, bool force) {
  engine::RectTransform* bar = Bar();
  if (!bar) return;
  // -1 marks the position as not yet measured. Measuring must come before the first move, since a
  // later read would take a hidden or moving bar's y as its resting place.
  if (buttonsBarInitialY == -1) {
    buttonsBarInitialY = bar->anchoredPosition.y;
    if (!App::AreAdsEnabled() || !App::AreBannerAdsEnabled()) {
      buttonsBarInitialY = NO_BANNER_BAR_Y;
      MenuWidgets::SetActive(gameObject(), "BottomBar", false);
    }
    buttonsBarInitialY += engine::Screen::safeArea().y * SafeAreaUiElement::CanvasScale(*bar);
    buttonsBarHeight = bar->rect().height;
  }
  float shown = buttonsBarInitialY;
  // With shown at 15 and a height of 100, hidden is 15 - 100 - 60 = -145.
  float hidden = shown - buttonsBarHeight - BAR_HIDE_OFFSET;
  // A slide still running would go on writing y against the new position.
  engine::Tween::KillAll(bar);
  engine::Handle<engine::RectTransform> handle(bar);
  auto moveTo = [handle](float end, engine::Ease ease) {
    engine::Tween::To<float>([handle] { return handle ? handle->anchoredPosition.y : 0.0f; },
                             [handle](float y) {
                               if (handle) handle->anchoredPosition.y = y;
                             },
                             end, BAR_MOVE_DURATION)
        .SetEase(ease)
        .SetUpdate(engine::TimeMode::Unscaled)
        .SetTarget(handle.Get())
        .SetLink(&handle->gameObject());
  };
  if (force) {
    bar->anchoredPosition.y = show ? shown : hidden;
  } else if (show) {
    bar->anchoredPosition.y = hidden;
    moveTo(shown, engine::Ease::OutQuad);
  } else {
    moveTo(hidden, engine::Ease::InQuad);
  }
}

void StartMenu::OnSettingsButtonPressed() { InvokeMain("ShowSettingsMenu"); }
void StartMenu::OnShareButtonPressed() { MenuServices::Get().shareGame(); }
void StartMenu::OnInstagramButtonClicked() { MenuServices::Get().openInstagram(); }

void StartMenu::OnRateButtonPressed() {
  // Ignores further presses while the routine is waiting to open the page.
  if (rateInProgress) return;
  StartRoutine(GoToRatePageInMarket());
}

engine::Routine StartMenu::GoToRatePageInMarket() {
  rateInProgress = true;
  co_await engine::WaitSeconds{RATE_DELAY};
  MenuServices::Get().openRatePage();
  rateInProgress = false;
}
