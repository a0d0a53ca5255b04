/*
 * Runs the daily reward screen. Opening it fixes the next reward time, fills the day cells and
 * their prizes, then starts a clock routine and a routine that watches for the next day becoming
 * ready. A claim, from the button or from today's cell, pays the day's skin or gems, hands
 * nextTime to the calendar and closes the screen after a delay. The claimed count in the calendar
 * is the shared index: it picks the cell, the configured day and the selected skin, so DayLeft has
 * to hold before it is used.
 */
#include "ui/game/daily/DailyRewardMenu.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/events/UiEvents.h"
#include "kernel/save/SaveGroup.h"
#include "kernel/sessions/LocalDateTime.h"
#include "kernel/vibration/VibrationManager.h"
#include "metagame/daily/Countdown.h"
#include "metagame/daily/Daily.h"
#include "metagame/daily/DailyReward.h"
#include "metagame/daily/SkinPrizes.h"
#include "metagame/skins/SkinsManager.h"
#include "services/analytics/Analytics.h"
#include "ui/framework/panels/Ui.h"
#include "ui/framework/panels/UiManagerBase.h"
#include "ui/game/common/MenuWidgets.h"
#include "ui/game/daily/DailyClock.h"
#include "ui/game/daily/DailyRewardItem.h"
#include "ui/game/daily/SkinPrizeModel.h"

namespace {

void Raise(auto event) {
  if (EventManager* events = EventManager::instance.Get()) events->Call(event);
}

bool IsReady() { return Daily::Reward() && Daily::Reward()->IsReady(); }

}  // namespace

// Children without the component stay in as null, so a position in the result is also the day's
// index. Callers test each entry before use.
std::vector<DailyRewardItem*> DailyRewardMenu::Cells() const {
  std::vector<DailyRewardItem*> cells;
  if (engine::GameObject* list = items.Get())
    for (const auto& child : list->children()) cells.push_back(child->GetComponent<DailyRewardItem>());
  return cells;
}

// The count must lie inside both the configured days and the cells on screen. With 7 of each, 0 to
// 6 pass, while 7 or a negative count fails.
bool DailyRewardMenu::DayLeft() const {
  DailyReward* calendar = Daily::Reward();
  if (!calendar) return false;
  const int32_t count = calendar->ClaimedRewardsCount();
  return count >= 0 && count < calendar->DayCount() && count < static_cast<int32_t>(Cells().size());
}

void DailyRewardMenu::OnShow() {
  // Comes before the clock routine starts, as that routine reads nextTime for its first text.
  SetNextTime();
  StopAllRoutines();
  InitElements();
  InitRewards();
  StartRoutine(UpdateClock());
  StartRoutine(WaitForReady());
}

void DailyRewardMenu::OnHide() { StopAllRoutines(); }

void DailyRewardMenu::Hide() {
  if (UiManagerBase::main) UiManagerBase::main->Invoke("HideDailyRewardMenu");
}

// While a day is pending, the clock shows the calendar's own time. Once a day is ready, the next
// one is counted as a full period from now, and this value goes to the calendar if the player
// claims.
void DailyRewardMenu::SetNextTime() {
  DailyReward* calendar = Daily::Reward();
  if (!calendar) return;
  if (!calendar->IsReady()) {
    nextTime = calendar->NextTime();
    return;
  }
  nextTime = LocalDateTime::Now() + calendar->Period();
  if (calendar->IsReadyAgain()) {
    calendar->OverrideSetReady();
    // Stored at once: else the late instant comes back at the next start and each opening
    // pushes the day a further period away.
    calendar->Save();
  }
}

void DailyRewardMenu::InitElements() {
  claimButton = MenuWidgets::GroupAt(gameObject(), "ClaimButton");
  timeGroup = MenuWidgets::GroupAt(gameObject(), "Rewards/Time");
  items = MenuWidgets::Child(gameObject(), "Rewards/Items");
  MenuWidgets::Bind(gameObject(), "ClaimButton", [this] { OnClaimPressed(); });
  if (gameObject().Find("BackButton")) MenuWidgets::Bind(gameObject(), "BackButton", [this] { OnBackPressed(); });
  // With every day claimed (or a damaged count past them) nothing is left to claim or wait for.
  const bool dayLeft = DayLeft();
  for (engine::CanvasGroup* group : {claimButton.Get(), timeGroup.Get()})
    if (group) dayLeft ? Ui::MakeVisible(*group) : Ui::MakeInvisible(*group);
  InitParts();
  SetClaimButton(IsReady());
}

void DailyRewardMenu::InitParts() {
  std::vector<DailyRewardItem*> cells = Cells();
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i]) continue;
    cells[i]->menu = engine::Handle<DailyRewardMenu>(this);
    cells[i]->Init(static_cast<int32_t>(i));
  }
}

// Switches the button and its two looks together: the overlay covers it while inactive and the
// light plays while active.
void DailyRewardMenu::SetClaimButton(bool active) {
  engine::CanvasGroup* group = claimButton.Get();
  if (!group) return;
  if (auto* button = group->gameObject().GetComponent<engine::Button>()) button->interactable = active;
  MenuWidgets::SetActive(group->gameObject(), "Overlay", !active);
  MenuWidgets::SetActive(group->gameObject(), "LightMask", active);
}

// Sets the gem cells on each call, then draws skins and builds their models. A repeat call while
// no day is ready stops after the gem part, so the models and selections already drawn stay in
// place.
void DailyRewardMenu::InitRewards() {
  DailyReward* calendar = Daily::Reward();
  engine::GameObject* list = items.Get();
  if (!calendar || !list) return;
  const auto& days = calendar->Config().Rewards();
  const auto& cells = list->children();
  auto cellAt = [&](size_t i) { return i < cells.size() ? cells[i].get() : nullptr; };
  for (size_t i = 0; i < days.size(); ++i) {
    engine::GameObject* cell = cellAt(i);
    if (!cell) continue;
    MenuWidgets::SetActive(*cell, "Gem", days[i].type == DailyRewardType::GEM);
    if (days[i].type == DailyRewardType::GEM) MenuWidgets::SetText(*cell, "Gem/Count", std::to_string(days[i].count));
  }
  if (prizesDrawn_ && !calendar->IsReady()) return;

  selectedSkinPrizes.clear();
  // One skin is requested per skin day; the draw can return fewer, and the loop below handles the
  // shortfall.
  int32_t skinDays = 0;
  for (const auto& day : days) skinDays += day.type == DailyRewardType::SKIN ? 1 : 0;
  SkinsManager* skins = SkinsManager::instance.Get();
  availableSkinPrizes =
      skins && skinDays > 0 ? SkinPrizes::Draw(*skins, skinDays, calendar->Config().PrioritizedSkins())
                            : std::vector<SkinPrize>{};
  prizesDrawn_ = true;

  // j counts skin days while i counts all days: with skins on days 2 and 6, those take prizes 0
  // and 1.
  size_t j = 0;
  engine::Transform* measured = list->transform().parent();
  const engine::GameObject* sizeReference = gameObject().Find("Helpers/SkinScaleHelper");
  for (size_t i = 0; i < days.size(); ++i) {
    if (days[i].type != DailyRewardType::SKIN) continue;
    engine::GameObject* cell = cellAt(i);
    // Advances even when the cell is missing, so later skin days keep their own prize.
    const size_t skinDay = j++;
    if (!cell) continue;
    if (skinDay < availableSkinPrizes.size()) {
      MenuWidgets::SetActive(*cell, "Gem", false);
      MenuWidgets::SetActive(*cell, "Skin", true);
      if (engine::GameObject* holder = MenuWidgets::Child(*cell, "Skin/Item"))
        SkinPrizeModel::Build(*holder, sizeReference, availableSkinPrizes[skinDay], {measured});
      selectedSkinPrizes[static_cast<int32_t>(i)] = availableSkinPrizes[skinDay];
    } else {
      // No skin was drawn for this day, so it shows gems. OnClaimPressed finds no selection for it
      // and pays the same day count.
      MenuWidgets::SetActive(*cell, "Gem", true);
      MenuWidgets::SetActive(*cell, "Skin", false);
      MenuWidgets::SetText(*cell, "Gem/Count", std::to_string(days[i].count));
    }
  }
}

void DailyRewardMenu::OnClaimPressed() {
  DailyReward* calendar = Daily::Reward();
  // The button keeps its state when the late rule applied while the screen was open, and a
  // stored count may lie outside the days.
  if (!calendar || !calendar->IsReady() || !DayLeft()) return;
  // Read before OnClaim, so throughout this method it means the day being claimed.
  const int32_t i = calendar->ClaimedRewardsCount();
  DailyRewardItem* cell = Cells()[static_cast<size_t>(i)];
  // Disabled before anything is paid, so the button cannot start a second claim.
  SetClaimButton(false);
  if (cell) cell->OnSelected();
  const DailyRewardData& day = calendar->Config().Rewards()[static_cast<size_t>(i)];
  VibrationManager::Heavy();
  {
    // The claim and what it pays reach the disk together.
    SaveGroup group;
    auto prize = selectedSkinPrizes.find(i);
    SkinsManager* skins = SkinsManager::instance.Get();
    // A skin day without a selection or without a skins manager falls through to the gem payment.
    if (day.type == DailyRewardType::SKIN && prize != selectedSkinPrizes.end() && skins) {
      const std::string& skinId = prize->second.skin->GetId();
      if (SampleSkinChallenge* challenge = skins->FindChallenge(prize->second.packId, skinId)) challenge->SetProgress(1);
      skins->SetCurrentSkin(prize->second.packId, skinId);
      // The skin is already granted and worn by this point; a missing cell or holder costs only
      // the particles.
      if (engine::GameObject* holder = cell ? cell->gameObject().Find("Skin/Item") : nullptr)
        SkinPrizeModel::Burst(gameObject(), *holder);
    } else {
      const int32_t amount = day.count;
      // One particle stands for three gems, rounded down: 50 gems send 16. The full amount is
      // added by the next event.
      Raise(Events::UI::AddGemParticlesWorld(cell ? cell->GetGemPosition() : glm::vec3(0), amount / 3));
      Raise(Events::Progression::AddGems(amount));
      // The gem sources have no entry of their own for the daily features.
      Analytics::OnEarnGems(amount, Analytics::GemSource::ROULETTE);
    }
    calendar->OnClaim(nextTime);
  }
  // After the last cell there is no further day to count down to, so the clock fades out.
  if (i == static_cast<int32_t>(Cells().size()) - 1 && timeGroup) Ui::Hide(*timeGroup, false, true, 1);
  StartRoutine(HideAfterDelay());
}

engine::Routine DailyRewardMenu::HideAfterDelay() {
  co_await engine::WaitRealSeconds{HIDE_DELAY};
  Hide();
}

// Reads nextTime on each pass, so a change made by SetNextTime shows within a second.
engine::Routine DailyRewardMenu::UpdateClock() {
  engine::GameObject* time = timeGroup ? &timeGroup->gameObject() : nullptr;
  if (!time) co_return;
  DailyClock clock(*time);
  while (true) {
    clock.Show("Next Reward In " + Countdown::Format(Countdown::Remaining(nextTime, LocalDateTime::Now())));
    co_await engine::WaitRealSeconds{1};
  }
}

// Watches readiness each frame. A day that was already ready only has its late case checked; a day
// that turns ready while the screen is open hides the rewards, redraws them and shows them again.
engine::Routine DailyRewardMenu::WaitForReady() {
  bool wasReady = IsReady();
  while (true) {
    DailyReward* calendar = Daily::Reward();
    const bool ready = IsReady();
    if (wasReady && ready) {
      if (calendar->IsReadyAgain()) SetNextTime();
    } else if (ready) {
      engine::CanvasGroup* rewards = MenuWidgets::GroupAt(gameObject(), "Rewards");
      if (rewards) Ui::Hide(*rewards, false, true, 1);
      if (claimButton && claimButton->gameObject().activeSelf()) Ui::Hide(*claimButton, false, true, 1);
      // Lets the fade-out run before the cells change under it. The calendar is fetched again
      // afterwards because its pointer predates the wait.
      co_await engine::WaitRealSeconds{REDRAW_DELAY};
      if ((calendar = Daily::Reward())) calendar->Save();
      prizesDrawn_ = false;
      InitParts();
      InitRewards();
      if (rewards) Ui::Show(*rewards, false, true, 1);
      if (DayLeft() && claimButton) {
        Ui::Show(*claimButton, false, true, 1);
        SetClaimButton(true);
      }
      // The new day is ready now, so this moves nextTime from the moment just reached to a full
      // period ahead.
      SetNextTime();
      wasReady = IsReady();
    } else {
      wasReady = ready;
    }
    co_await engine::NextFrame{};
  }
}
