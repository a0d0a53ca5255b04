/*
 * Shows one daily mission and moves it through three states: in progress, completed and collected.
 * Init ties the row to an index, picks the state from the mission and sets the bar; progress
 * events then run UpdateProgress, which makes the step to completed. A normal row is claimed by a
 * button press, the special one by a rewarded video. The mission is looked up through the manager
 * on each use, not stored, and the video callbacks check that the row and its series are still the
 * ones that asked.
 */
#include "ui/game/daily/DailyMissionItem.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/save/SaveGroup.h"
#include "metagame/daily/Daily.h"
#include "metagame/daily/DailyMissionsManager.h"
#include "ui/framework/panels/Ui.h"
#include "ui/game/common/MenuServices.h"
#include "ui/game/common/MenuWidgets.h"
#include "ui/game/daily/DailyMissionsMenu.h"

namespace {

int32_t GemPrize(const IDailyMission& mission) {
  DailyMissionsManager* missions = Daily::Missions();
  return mission.GetReward(missions ? missions->Config().GemCountBase() : 0);
}

}  // namespace

IDailyMission* DailyMissionItem::Mission() const {
  // A fresh lookup each time means the same row follows a new series without holding a pointer
  // into the old one.
  DailyMissionsManager* missions = Daily::Missions();
  return missions ? missions->GetMissionByIndex(index) : nullptr;
}

void DailyMissionItem::FindParts() {
  const engine::GameObject& row = gameObject();
  if (engine::GameObject* fill = MenuWidgets::Child(row, "ProgressBar/Base/FillParent/Fill"))
    progressBarFill = fill->GetComponent<engine::Image>();
  progressBarText = MenuWidgets::TextAt(row, "ProgressBar/Text");
  progressBar = MenuWidgets::GroupAt(row, "ProgressBar");
  description = MenuWidgets::GroupAt(row, "Description");
  overlay = MenuWidgets::GroupAt(row, "Overlay");
  claimButton = MenuWidgets::GroupAt(row, "ClaimButton");
  adButton = MenuWidgets::GroupAt(row, "AdButton");
  checkMark = MenuWidgets::Child(row, "CheckMark");
  gem = MenuWidgets::Child(row, "Prize/Gem");
  MenuWidgets::Bind(row, "ClaimButton", [this] { OnClaimPressed(); });
  MenuWidgets::Bind(row, "AdButton", [this] { OnAdButtonPressed(); });
}

void DailyMissionItem::Init(int32_t rowIndex) {
  // Every opening and reshow sets the row up again; the bus keeps duplicates, so it hears once.
  if (!listening_) {
    if (EventManager* events = EventManager::instance.Get())
      events->AddListener<Events::Daily::Missions::MissionProgress>(this, [this] { UpdateProgress(false); });
    listening_ = true;
    FindParts();
  }
  index = rowIndex;
  DailyMissionsManager* missions = Daily::Missions();
  // Set before any state method runs, because SetReady, SetCompleted and SetCollected all branch
  // on it.
  special = missions && index == missions->GetSpecialMissionIndex();
  IDailyMission* mission = Mission();
  if (!mission) {
    engine::Log::Error("No daily mission for row " + std::to_string(index), ToString());
    return;
  }
  for (engine::CanvasGroup* group : {progressBar.Get(), description.Get()})
    if (group) group->alpha = 1;
  if (checkMark) checkMark->SetActive(false);
  for (engine::CanvasGroup* group : {overlay.Get(), claimButton.Get()})
    if (group) Ui::MakeInvisible(*group);
  // The gem is hidden only on the special row once its prize is taken; a collected normal row
  // keeps it.
  if (gem) gem->SetActive(!(special && mission->RewardCollected()));
  MenuWidgets::SetText(gameObject(), "Prize/Count", "+" + std::to_string(GemPrize(*mission)));
  if (description)
    if (auto* text = description->gameObject().GetComponent<engine::Text>()) text->text = mission->GetDescription();

  // Collected is tested first, since a collected mission can also report itself as completed and
  // would then offer its prize again.
  if (mission->RewardCollected())
    SetCollected();
  else if (!mission->IsCompleted())
    SetReady();
  else
    SetCompleted();
  // Runs after the state is chosen: a completed mission has already left IN_PROGRESS, so the check
  // at the end of UpdateProgress does not enter SetCompleted a second time.
  UpdateProgress(true);
}

void DailyMissionItem::PopIn(engine::CanvasGroup* group) {
  // Null is accepted here and in PopOut, so callers can pass a handle's Get result unchecked.
  if (group) Ui::Show(*group, false, true, 1);
}

void DailyMissionItem::PopOut(engine::CanvasGroup* group) {
  if (group) Ui::Hide(*group, false, true, 1);
}

void DailyMissionItem::SetReady() {
  currentState_ = State::IN_PROGRESS;
  if (overlay) Ui::MakeInvisible(*overlay);
  if (checkMark) checkMark->SetActive(false);
  PopOut(claimButton.Get());
  // The special row cannot be skipped, so it offers no video while in progress; a normal row shows
  // its skip video here.
  if (special) {
    PopOut(adButton.Get());
    for (engine::CanvasGroup* group : {progressBar.Get(), description.Get()})
      if (group) Ui::FadeIn(*group, 1);
  } else {
    PopIn(adButton.Get());
  }
}

void DailyMissionItem::SetCompleted() {
  currentState_ = State::COMPLETED;
  if (overlay) Ui::MakeInvisible(*overlay);
  if (checkMark) checkMark->SetActive(false);
  // On the special row the video button now serves as the claim and takes the place of the bar and
  // description. On a normal row the claim button replaces the skip video.
  if (special) {
    // A button that is already active is left alone, so the pop does not play again.
    if (adButton && !adButton->gameObject().activeSelf()) PopIn(adButton.Get());
    PopOut(claimButton.Get());
    for (engine::CanvasGroup* group : {progressBar.Get(), description.Get()})
      if (group) Ui::FadeOut(*group, 1);
  } else {
    if (adButton) Ui::MakeInvisible(*adButton);
    PopIn(claimButton.Get());
  }
}

void DailyMissionItem::SetCollected() {
  currentState_ = State::COLLECTED;
  if (checkMark) checkMark->SetActive(true);
  if (overlay) Ui::FadeIn(*overlay, 1);
  if (special) {
    if (adButton && adButton->gameObject().activeSelf()) PopOut(adButton.Get());
    for (engine::CanvasGroup* group : {progressBar.Get(), description.Get()})
      if (group) Ui::FadeIn(*group, 1);
    // Looked up with Find directly, so a row without a model holder does not log an error through
    // Child. Running tweens on each model are ended first, as they could fight the shrink to zero.
    if (engine::GameObject* holder = gameObject().Find("Skin/Item"))
      for (const auto& model : holder->children()) {
        engine::Tween::KillAll(&model->transform());
        engine::Tween::Scale(model->transform(), 0, 0.5f)
            .SetEase(engine::Ease::InOutQuad)
            .SetUpdate(engine::TimeMode::Unscaled);
      }
  } else {
    PopOut(claimButton.Get());
    if (adButton) Ui::MakeInvisible(*adButton);
  }
}

void DailyMissionItem::UpdateProgress(bool immediate) {
  IDailyMission* mission = Mission();
  if (!mission) return;
  // Progress 3 of 12 gives 0.25; a target of zero counts as a full bar and avoids the division.
  float fill = mission->Target() > 0 ? static_cast<float>(mission->Progress()) / static_cast<float>(mission->Target()) : 1;
  if (engine::Image* image = progressBarFill.Get()) {
    // Two progress events within 0.3 seconds would otherwise leave two tweens writing the same
    // fill. The new tween starts from the fill shown at that moment.
    fillTween_.Kill();
    if (immediate) {
      image->fillAmount = fill;
    } else {
      // The tween outlives this call, so its lambdas hold a handle they can test, not the raw
      // pointer.
      engine::Handle<engine::Image> target(image);
      fillTween_ = engine::Tween::To<float>([target] { return target ? target->fillAmount : 0.0f; },
                                            [target](float value) { if (target) target->fillAmount = value; }, fill, 0.3f)
                       .SetEase(engine::Ease::OutQuad)
                       .SetUpdate(engine::TimeMode::Unscaled)
                       .SetLink(engine::Handle<engine::GameObject>(&image->gameObject()));
    }
  }
  // The shown count stops at the target: 14 of 12 reads "12/12".
  if (engine::Text* text = progressBarText.Get())
    text->text = std::to_string(std::min(mission->Progress(), mission->Target())) + "/" + std::to_string(mission->Target());
  // Completion during play is noticed here. The skip video only sets the progress and does not
  // call SetCompleted itself, so the buttons change at the next refresh.
  if (currentState_ == State::IN_PROGRESS && mission->IsCompleted()) SetCompleted();
}

void DailyMissionItem::OnClaimPressed() {
  IDailyMission* mission = Mission();
  DailyMissionsManager* missions = Daily::Missions();
  // The special row is refused because its prize is paid only through the video.
  if (!mission || !missions || special) return;
  if (!mission->IsCompleted() && !watchedAd) return;
  // A second press while the button pops out must not pay again.
  if (mission->RewardCollected()) return;
  SetCollected();
  // The claim and its gems reach the disk together.
  SaveGroup group;
  missions->SetMissionRewardCollected(*mission);
  // The save group is still alive here, so the menu's reaction runs inside it too.
  if (menu) menu->OnRewardClaimed(index);
}

// A video asked for in series 4 that pays out in series 5 is refused. A true result also means
// Mission() is not null, which is why the callbacks use it without a check.
bool DailyMissionItem::StillAskedFor(int32_t series) const {
  DailyMissionsManager* missions = Daily::Missions();
  if (missions && missions->MissionsSeries() == series && Mission()) return true;
  engine::Log::Warning("A daily missions video paid out for series " + std::to_string(series) + ", row " +
                           std::to_string(index) + ", which a new series has replaced: nothing is changed",
                       ToString());
  return false;
}

void DailyMissionItem::OnAdButtonPressed() {
  IDailyMission* mission = Mission();
  DailyMissionsManager* missions = Daily::Missions();
  if (!mission || !missions) return;
  // Copied at the press and captured by value, so the payout can be compared with the series live
  // at that later time.
  const int32_t series = missions->MissionsSeries();
  // The row may be destroyed while the video plays; the handle then tests false and the callback
  // ends. No failure action is passed, so a failed video leaves the row as it was.
  engine::Handle<DailyMissionItem> self(this);
  if (!special) {
    if (mission->IsCompleted()) return;
    MenuServices::ShowRewardedAd(SKIP_PLACEMENT, [self, series] {
      if (!self || !self->StillAskedFor(series)) return;
      self->watchedAd = true;
      IDailyMission* asked = self->Mission();
      asked->SetProgress(asked->Target());
    });
    return;
  }
  if (mission->RewardCollected() || !mission->IsCompleted()) return;
  MenuServices::ShowRewardedAd(CLAIM_PLACEMENT, [self, series] {
    if (!self || !self->StillAskedFor(series)) return;
    IDailyMission* asked = self->Mission();
    DailyMissionsManager* manager = Daily::Missions();
    // Checked again at payout, because an earlier video may have claimed the prize since the
    // press.
    if (asked->RewardCollected() || !manager) return;
    self->watchedAd = true;
    SaveGroup group;
    manager->SetMissionRewardCollected(*asked);
    // The menu is told before SetCollected, so GetState does not yet give COLLECTED when
    // OnRewardClaimed is entered; in OnClaimPressed it already does.
    if (self->menu) self->menu->OnRewardClaimed(self->index);
    self->SetCollected();
  });
}

// Measured at the claim button, not at the gem object, with the row's own position when that
// button is missing.
glm::vec3 DailyMissionItem::GetGemPosition() const { return MenuWidgets::WorldPosition(gameObject(), "ClaimButton"); }
