/*
 * Runs the daily missions screen. Opening it replaces a due series, finds the widgets, fills the
 * rows and starts two routines: one refreshes the countdown every second, the other polls each
 * frame for the next due series. A paid reset and a due series share one reshow routine, which
 * animates rows out, refills them and brings them back. The flags resetting, reshowing_ and
 * timerDue_ keep those paths apart, and OnShow clears them because a routine stopped by hiding
 * does not reach its own cleanup. A claim pays the prize chosen when the rewards were last filled.
 */
#include "ui/game/daily/DailyMissionsMenu.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/UiEvents.h"
#include "kernel/sessions/LocalDateTime.h"
#include "kernel/vibration/VibrationManager.h"
#include "metagame/daily/Countdown.h"
#include "metagame/daily/Daily.h"
#include "metagame/daily/DailyMissionsManager.h"
#include "metagame/daily/SkinPrizes.h"
#include "metagame/skins/SkinsManager.h"
#include "services/analytics/Analytics.h"
#include "ui/framework/animation/AnimatedUiElement.h"
#include "ui/framework/panels/Ui.h"
#include "ui/framework/panels/UiManagerBase.h"
#include "ui/game/common/MenuServices.h"
#include "ui/game/common/MenuWidgets.h"
#include "ui/game/daily/DailyClock.h"
#include "ui/game/daily/DailyMissionItem.h"
#include "ui/game/daily/SkinPrizeModel.h"

namespace {

// Real seconds between the starts of two neighbouring animations: with four rows the last one
// starts 0.3 s after the first.
constexpr float ROW_INTERVAL = 0.1f;

void Raise(auto event) {
  if (EventManager* events = EventManager::instance.Get()) events->Call(event);
}

// Tweens are killed before the scale is set, since a running one would overwrite the 1 on its next
// step.
void ResetAnimation(engine::GameObject& object) {
  if (auto* animated = object.GetComponent<AnimatedUiElement>()) engine::GameObject::DestroyImmediate(animated);
  engine::Tween::KillAll(&object.transform());
  object.transform().SetLocalScale(glm::vec3(1));
}

AnimatedUiElement& Animated(engine::GameObject& object) {
  auto* animated = object.GetComponent<AnimatedUiElement>();
  return animated ? *animated : object.AddComponent<AnimatedUiElement>();
}

}  // namespace

void DailyMissionsMenu::FindParts() {
  timeGroup = MenuWidgets::GroupAt(gameObject(), "Missions/Time");
  items = MenuWidgets::Child(gameObject(), "Missions/Items");
  resetGroup = MenuWidgets::GroupAt(gameObject(), "ResetButton");
  resetButton = MenuWidgets::Bind(gameObject(), "ResetButton", [this] { OnResetPressed(); });
  if (gameObject().Find("BackButton")) MenuWidgets::Bind(gameObject(), "BackButton", [this] { OnBackPressed(); });
}

// Gives raw pointers in child order, so use them at once or wrap them in handles before a wait.
// The list is empty when the items object is not found, and callers treat the last entry as the
// special mission.
std::vector<DailyMissionItem*> DailyMissionsMenu::Rows() const {
  std::vector<DailyMissionItem*> rows;
  if (engine::GameObject* list = items.Get())
    for (const auto& child : list->children())
      if (auto* row = child->GetComponent<DailyMissionItem>()) rows.push_back(row);
  return rows;
}

void DailyMissionsMenu::OnShow() {
  StopAllRoutines();
  resetting = false;
  reshowing_ = false;
  timerDue_ = false;
  DailyMissionsManager* missions = Daily::Missions();
  // Comes before InitRows, which would otherwise fill the rows from the series about to be
  // replaced.
  if (missions && missions->IsReady()) missions->ResetMissions(false);
  FindParts();
  // ReshowMissions enables the button again only at its end, so a reshow cut short by closing the
  // screen would leave it disabled.
  if (resetButton) resetButton->interactable = true;
  if (engine::CanvasGroup* block = MenuWidgets::GroupAt(gameObject(), "Missions");
      block && !block->gameObject().activeSelf()) {
    Ui::MakeVisible(*block);
    Ui::PlayAppearAnimation(block->transform());
  }
  // A reshow cut short by closing can leave rows and clock part way through an animation; this
  // puts them back at full scale before they are filled.
  ClearAnimations();
  InitRows();
  InitRewards(true);
  // Started after FindParts, because the clock routine picks up timeGroup once, at its start.
  StartRoutine(UpdateClock());
  StartRoutine(WaitForReady());
  if (missions) missions->OnSeenMissions();
}

void DailyMissionsMenu::OnHide() { StopAllRoutines(); }

bool DailyMissionsMenu::HandleBackButton() {
  OnBackPressed();
  return true;
}

void DailyMissionsMenu::OnBackPressed() {
  if (UiManagerBase::main) UiManagerBase::main->Invoke("HideDailyMissionsMenu");
}

void DailyMissionsMenu::ClearAnimations() {
  for (DailyMissionItem* row : Rows()) ResetAnimation(row->gameObject());
  if (timeGroup) ResetAnimation(timeGroup->gameObject());
}

void DailyMissionsMenu::InitRows() {
  engine::GameObject* list = items.Get();
  if (!list) return;
  int32_t i = 0;
  for (const auto& child : list->children()) {
    if (auto* row = child->GetComponent<DailyMissionItem>()) {
      // The back link is set before Init, so the row already knows its menu while it fills itself.
      row->menu = engine::Handle<DailyMissionsMenu>(this);
      row->Init(i);
    }
    ++i;
  }
}

// Decides whether the special row offers a skin or gems: a skin if the draw returns one, gems
// otherwise. The selection is cleared first, so every early return leaves no skin selected and a
// claim then takes the gem path. With resetSpecial false the model in the holder is left
// untouched, which lets a paid reset keep an unclaimed special row on screen.
void DailyMissionsMenu::InitRewards(bool resetSpecial) {
  selectedSkinPrizes.clear();
  DailyMissionsManager* missions = Daily::Missions();
  SkinsManager* skins = SkinsManager::instance.Get();
  availableSkinPrizes = skins && missions ? SkinPrizes::Draw(*skins, 1, missions->Config().PrioritizedSkins())
                                          : std::vector<SkinPrize>{};
  std::vector<DailyMissionItem*> rows = Rows();
  if (rows.empty() || !missions) return;
  DailyMissionItem& last = *rows.back();
  IDailyMission* special = last.Mission();
  if (!special) return;
  engine::GameObject& row = last.gameObject();
  const bool skinPrize = !availableSkinPrizes.empty();
  MenuWidgets::SetActive(row, "Prize", !skinPrize);
  engine::GameObject* holder = row.Find("Skin/Item");
  if (skinPrize) {
    // Cleared before the collected check, so a collected special mission does not keep an old
    // model on show.
    if (resetSpecial && holder) SkinPrizeModel::Clear(*holder);
    if (special->RewardCollected()) return;
    MenuWidgets::SetActive(row, "Skin", true);
    // Keyed by the row's index, the same key OnRewardClaimed looks up.
    selectedSkinPrizes[last.index] = availableSkinPrizes.front();
    if (resetSpecial && holder) {
      // The list and the row are passed as unscaled because an animation may hold either at
      // another scale while the model is measured.
      SkinPrizeModel::Build(*holder, gameObject().Find("Helpers/SkinScaleHelper"), availableSkinPrizes.front(),
                            {items ? &items->transform() : nullptr, &row.transform()});
      // The old swing loops forever, so it has to be killed or two tweens would turn the same
      // holder. The new one goes from -30 to 30 degrees in 4 s and back in another 4, and keeps
      // moving while game time is paused.
      engine::Tween::KillAll(&holder->transform());
      holder->transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(0, -30, 0))));
      engine::Tween::LocalRotate(holder->transform(), glm::vec3(0, 30, 0), 4)
          .SetEase(engine::Ease::InOutSine)
          .SetLoops(-1, engine::LoopType::Yoyo)
          .SetUpdate(engine::TimeMode::Unscaled);
    }
    return;
  }
  MenuWidgets::SetActive(row, "Skin", false);
  if (special->RewardCollected()) return;
  MenuWidgets::SetActive(row, "Prize/Gem", true);
  // A reward of 20 reads "+20". OnRewardClaimed computes its payment from the same GetReward call.
  MenuWidgets::SetText(row, "Prize/Count", "+" + std::to_string(special->GetReward(missions->Config().GemCountBase())));
}

void DailyMissionsMenu::OnRewardClaimed(int32_t index) {
  VibrationManager::Heavy();
  std::vector<DailyMissionItem*> rows = Rows();
  if (index < 0 || index >= static_cast<int32_t>(rows.size())) return;
  DailyMissionItem& row = *rows[static_cast<size_t>(index)];
  auto prize = selectedSkinPrizes.find(index);
  // The skin path needs both the last row and a stored selection, and it returns before the gem
  // payment, so a claim pays one or the other.
  if (index == static_cast<int32_t>(rows.size()) - 1 && prize != selectedSkinPrizes.end()) {
    if (SkinsManager* skins = SkinsManager::instance.Get())
      if (SampleSkinChallenge* challenge = skins->FindChallenge(prize->second.packId, prize->second.skin->GetId()))
        challenge->SetProgress(1);
    if (engine::GameObject* holder = row.gameObject().Find("Skin/Item")) SkinPrizeModel::Burst(gameObject(), *holder);
    return;
  }
  IDailyMission* mission = row.Mission();
  DailyMissionsManager* missions = Daily::Missions();
  if (!mission || !missions) return;
  const int32_t gems = mission->GetReward(missions->Config().GemCountBase());
  // The number of flying particles is fixed and does not follow the reward; the amount itself
  // travels in the AddGems event.
  Raise(Events::UI::AddGemParticlesWorld(row.GetGemPosition(), GEM_PARTICLES));
  Raise(Events::Progression::AddGems(gems));
  // The gem sources have no entry of their own for the daily features.
  Analytics::OnEarnGems(gems, Analytics::GemSource::ROULETTE);
}

void DailyMissionsMenu::OnResetPressed() {
  if (resetting || reshowing_) return;
  // The ad callback may run much later, when the screen is gone or another reshow has begun. It
  // therefore holds a handle instead of this, and repeats the checks made at the press.
  engine::Handle<DailyMissionsMenu> self(this);
  MenuServices::ShowRewardedAd(RESET_PLACEMENT, [self] {
    if (!self || self->resetting || self->reshowing_) return;
    DailyMissionsManager* missions = Daily::Missions();
    if (!missions) return;
    self->resetting = true;
    if (self->resetButton) self->resetButton->interactable = false;
    // The paid path replaces the series here, before the rows animate out, which is why
    // ReshowMissions(true) makes no reset of its own.
    missions->ResetMissions(true);
    self->StartRoutine(self->ReshowMissions(true));
  });
}

// Ends at once if there is no time group. The manager is fetched on each pass, and while it is
// absent the clock keeps its last text.
engine::Routine DailyMissionsMenu::UpdateClock() {
  engine::GameObject* time = timeGroup ? &timeGroup->gameObject() : nullptr;
  if (!time) co_return;
  DailyClock clock(*time);
  while (true) {
    DailyMissionsManager* missions = Daily::Missions();
    if (missions)
      clock.Show("New Missions In " + Countdown::Format(Countdown::Remaining(missions->NextTime(), LocalDateTime::Now())));
    co_await engine::WaitRealSeconds{1};
  }
}

engine::Routine DailyMissionsMenu::WaitForReady() {
  DailyMissionsManager* missions = Daily::Missions();
  // Starting from the current state means that only a change from not ready to ready counts.
  // Readiness over four frames of no, no, yes, yes marks the timer due once, on the third.
  bool wasReady = missions && missions->IsReady();
  while (true) {
    missions = Daily::Missions();
    bool ready = missions && missions->IsReady();
    if (ready && !wasReady) timerDue_ = true;
    // A due timer met during a reshow waits for its end, so two reshows never interleave.
    if (timerDue_ && !reshowing_) {
      timerDue_ = false;
      StartRoutine(ReshowMissions(false));
    }
    wasReady = ready;
    co_await engine::NextFrame{};
  }
}

// Hides the reset button, animates the elements out, refills them while they are hidden, animates
// them in and then removes the helper components. Waits lie between these steps, so elements are
// kept as handles and tested again before each use.
engine::Routine DailyMissionsMenu::ReshowMissions(bool ad) {
  reshowing_ = true;
  std::vector<DailyMissionItem*> rows = Rows();
  // Decided once, before the refill, and used for both halves, so whatever is animated out is also
  // animated back in. A due timer refreshes the special row; a paid reset does so only when that
  // row was collected.
  const bool refreshSpecial =
      !ad || (!rows.empty() && rows.back()->GetState() == DailyMissionItem::State::COLLECTED);
  if (resetGroup) Ui::PlayDisappearAnimation(resetGroup->transform());
  engine::Handle<engine::CanvasGroup> clock = timeGroup;
  if (refreshSpecial && clock) {
    Animated(clock->gameObject()).Disappear(true);
    co_await engine::WaitRealSeconds{ROW_INTERVAL};
  }
  std::vector<engine::Handle<AnimatedUiElement>> animated;
  // With four rows and an unclaimed special row on a paid reset, indices 0 to 2 pass and 3 fails,
  // as 4 < 4 is false.
  for (size_t i = 0; i < rows.size(); ++i)
    if (i + 1 < rows.size() || refreshSpecial) animated.emplace_back(&Animated(rows[i]->gameObject()));
  // Walks backwards, so the bottom row leaves first.
  for (auto it = animated.rbegin(); it != animated.rend(); ++it) {
    if (*it) (*it)->Disappear(true);
    co_await engine::WaitRealSeconds{ROW_INTERVAL};
  }
  co_await engine::WaitRealSeconds{0.2f};

  DailyMissionsManager* missions = Daily::Missions();
  if (!ad && missions) missions->ResetMissions(false);
  selectedSkinPrizes.clear();
  InitRows();
  InitRewards(refreshSpecial);

  if (refreshSpecial && clock) {
    Animated(clock->gameObject()).Appear(true);
    co_await engine::WaitRealSeconds{ROW_INTERVAL};
  }
  for (auto it = animated.rbegin(); it != animated.rend(); ++it) {
    if (*it) (*it)->Appear(true);
    co_await engine::WaitRealSeconds{ROW_INTERVAL};
  }
  // Fetched again, since the pointer taken earlier is several waits old.
  if ((missions = Daily::Missions())) missions->OnSeenMissions();
  // Gives the last row time to finish appearing before its animation component is destroyed.
  co_await engine::WaitRealSeconds{0.5f};

  for (auto& element : animated)
    if (element) engine::GameObject::DestroyImmediate(element.Get());
  if (clock)
    if (auto* element = clock->gameObject().GetComponent<AnimatedUiElement>()) engine::GameObject::DestroyImmediate(element);
  if (resetGroup) Ui::PlayAppearAnimation(resetGroup->transform());
  // The flags drop only at the very end; until then reset presses are ignored and a due timer
  // stays pending in WaitForReady.
  resetting = false;
  reshowing_ = false;
  if (resetButton) resetButton->interactable = true;
}
