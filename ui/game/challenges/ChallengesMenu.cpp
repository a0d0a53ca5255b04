/*
 * Each showing of the screen resets it: the routine of an earlier showing stops, both boxes close,
 * the buttons are recoloured from the current locks and results, and a routine makes them pop in.
 * Buttons and boxes are wired once, on the first showing. A click then leads to the challenge box,
 * to the video box or nowhere, depending on the locks. A button's position among the list's
 * children is its challenge index throughout.
 */
#include "ui/game/challenges/ChallengesMenu.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "progression/challenges/ChallengeLocks.h"
#include "progression/challenges/ChallengesManager.h"
#include "ui/framework/animation/AnimatedUiElement.h"
#include "ui/framework/panels/Ui.h"
#include "ui/framework/panels/UiManagerBase.h"
#include "ui/game/challenges/ChallengeBoxes.h"
#include "ui/game/challenges/ChallengeButtonColors.h"
#include "ui/game/common/MenuServices.h"
#include "ui/game/common/MenuWidgets.h"

namespace {

constexpr const char* LIST_PATH = "ScrollRect/ListParent/Challenges";

void HideChallengesMenuPanel() {
  if (UiManagerBase::main) UiManagerBase::main->Invoke("HideChallengesMenu");
}

// Passes null through, so callers can chain it to a lookup that may fail.
AnimatedUiElement* Animated(engine::GameObject* object) {
  return object ? object->GetComponent<AnimatedUiElement>() : nullptr;
}

// Shows or hides a sign of a button; a shown one pops in.
void ShowSign(engine::GameObject& button, std::string_view path, bool shown, bool animate) {
  engine::GameObject* sign = MenuWidgets::Child(button, path);
  if (!sign) return;
  sign->SetActive(shown);
  // The animation replays whenever a shown sign is refreshed, not just when it turns visible.
  if (shown && animate)
    if (AnimatedUiElement* animated = Animated(sign)) animated->Appear(false);
}

// Both flags count, and OnShow clears both, so a box left over from an earlier showing is not
// taken for open.
bool IsBoxOpen(const engine::CanvasGroup* group) {
  return group && group->gameObject().activeSelf() && group->blocksRaycasts;
}

}  // namespace

ChallengesMenu* ChallengesMenu::Find() {
  UiManagerBase* manager = UiManagerBase::main.Get();
  engine::GameObject* canvas = manager && manager->canvas ? &manager->canvas->gameObject() : nullptr;
  // The true argument is there to include inactive objects, as the screen may be hidden when it is
  // looked for.
  return canvas ? canvas->GetComponentInChildren<ChallengesMenu>(true) : nullptr;
}

bool ChallengesMenu::IsChallengeLocked(int32_t index) { return ChallengeLocks::IsChallengeLocked(index); }
bool ChallengesMenu::IsVideoLocked(int32_t index) { return ChallengeLocks::IsVideoLocked(index); }
bool ChallengesMenu::IsAnyChallengeVideoLocked() { return ChallengeLocks::IsAnyChallengeVideoLocked(); }

float ChallengesMenu::GetChallengeBrightness(int32_t index) {
  ChallengesManager* manager = ChallengesManager::instance.Get();
  const ChallengeWinLevel* challenge = manager ? manager->GetChallenge(index) : nullptr;
  // A missing manager or challenge counts as unfinished. The factor also scales alpha: a finished
  // first button becomes about {0, 0.49, 0.75, 0.75}.
  return challenge && challenge->IsFinishedOnce() ? FINISHED_BRIGHTNESS : 1;
}

void ChallengesMenu::Init() {
  FindBoxes();
  challenges = MenuWidgets::Child(gameObject(), LIST_PATH);
  if (engine::GameObject* list = challenges.Get()) {
    const auto& buttons = list->children();
    // A wrong count is logged but does not stop the setup: every button present is still bound.
    if (buttons.size() != static_cast<size_t>(ChallengesManager::CHALLENGE_COUNT))
      engine::Log::Error("The challenges list holds " + std::to_string(buttons.size()) + " buttons, not " +
                             std::to_string(ChallengesManager::CHALLENGE_COUNT),
                         ToString());
    for (size_t i = 0; i < buttons.size(); ++i) {
      auto index = static_cast<int32_t>(i);
      // The index is captured by value, so each handler keeps its own number after the loop ends.
      MenuWidgets::Bind(*buttons[i], "", [this, index] { OnChallengeClicked(index); });
    }
  }
  MenuWidgets::Bind(gameObject(), "BackButton", [this] { OnBackButtonPressed(); });
  MenuWidgets::Bind(gameObject(), "ChallengeBox/Box/Buttons/Cancel", [this] { OnChallengeBoxCancelPressed(); });
  // The box component is looked up at the press, through the group handle that FindBoxes may have
  // renewed since the binding.
  MenuWidgets::Bind(gameObject(), "VideoBox/Box/Buttons/Close", [this] {
    if (auto* box = videoBoxGroup ? videoBoxGroup->gameObject().GetComponent<ChallengesMenuVideoLockBox>() : nullptr)
      box->OnClosePressed();
  });
  // Keeps later showings from binding the buttons again. It is set even if the list was not found,
  // so `challenges` is not looked up a second time.
  initialized = true;
}

void ChallengesMenu::FindBoxes() {
  challengeBoxGroup = MenuWidgets::GroupAt(gameObject(), "ChallengeBox");
  videoBoxGroup = MenuWidgets::GroupAt(gameObject(), "VideoBox");
}

void ChallengesMenu::OnShow() {
  // An appearance routine still running from the last showing would otherwise go on popping
  // buttons in beside the new one.
  StopAllRoutines();
  if (!initialized) Init();
  if (engine::GameObject* view = MenuWidgets::Child(gameObject(), "ScrollRect"))
    if (auto* scroll = view->GetComponent<engine::ScrollRect>()) scroll->SetNormalizedPosition(glm::vec2(1, 1));
  FindBoxes();
  for (engine::CanvasGroup* group : {challengeBoxGroup.Get(), videoBoxGroup.Get()}) {
    if (!group) continue;
    // Closed at once, without the disappear animation that HideChallenge and HideVideoBox play.
    group->gameObject().SetActive(false);
    group->blocksRaycasts = false;
  }
  InitButtonsAppearance();
  StartRoutine(AppearRoutine());
}

// Hides all the buttons, then reveals them one by one. It works on its own list of handles because
// it is suspended between buttons, and the list's children may change meanwhile.
engine::Routine ChallengesMenu::AppearRoutine() {
  engine::GameObject* list = challenges.Get();
  if (!list) co_return;
  std::vector<engine::Handle<AnimatedUiElement>> buttons;
  for (const auto& button : list->children())
    if (AnimatedUiElement* animated = Animated(button.get())) buttons.emplace_back(animated);
  // No null check is needed: the handles were taken just above and the routine has not been
  // suspended yet.
  for (auto& button : buttons) button->SetInvisible(true);
  for (auto& button : buttons) {
    // After a wait the button may be gone, hence the check.
    if (button) button->Appear(true);
    // Read again for each button, as a box can open midway. Fifteen buttons take 0.45 s in all, or
    // 0.225 s with the box up throughout.
    bool boxUp = challengeBoxGroup && challengeBoxGroup->gameObject().activeSelf();
    co_await engine::WaitRealSeconds{boxUp ? APPEAR_INTERVAL_WITH_BOX : APPEAR_INTERVAL};
  }
}

// Can run at any time after Init, and also does so when a video has unlocked a challenge. It sets
// every sign both ways, so nothing of the former state remains.
void ChallengesMenu::InitButtonsAppearance() {
  engine::GameObject* list = challenges.Get();
  if (!list) return;
  const auto& buttons = list->children();
  // The colour ramps use the number of buttons actually present, not CHALLENGE_COUNT.
  const auto count = static_cast<int32_t>(buttons.size());
  for (int32_t i = 0; i < count; ++i) {
    engine::GameObject& button = *buttons[static_cast<size_t>(i)];
    const bool locked = IsChallengeLocked(i);
    if (engine::GameObject* face = MenuWidgets::Child(button, "Button"))
      if (auto* image = face->GetComponent<engine::Image>())
        image->color = locked ? ChallengeButtonColors::Locked(i, count)
                              : ChallengeButtonColors::Open(i, count, GetChallengeBrightness(i));
    MenuWidgets::SetActive(button, "Lock", locked);
    MenuWidgets::SetActive(button, "NumberLayout/Number", !locked);
    // The lock takes precedence: a locked button shows no video sign, even if a video is needed
    // later.
    ShowSign(button, "NumberLayout/Video", !locked && IsVideoLocked(i), true);
    ChallengesManager* manager = ChallengesManager::instance.Get();
    const ChallengeWinLevel* challenge = manager ? manager->GetChallenge(i) : nullptr;
    ShowSign(button, "CheckMark", challenge && challenge->IsFinishedOnce(), true);
  }
}

void ChallengesMenu::OnChallengeClicked(int32_t challengeIndex) {
  // Tested before the video lock, so a locked challenge never offers its video.
  if (IsChallengeLocked(challengeIndex)) return;
  if (IsVideoLocked(challengeIndex))
    ShowVideoBox(challengeIndex);
  else
    ShowChallenge(challengeIndex);
}

// Reached from a click and from the end of the unlocking video. It does not check the locks
// itself; OnChallengeClicked does that.
void ChallengesMenu::ShowChallenge(int32_t challengeIndex) {
  if (!challengeBoxGroup) FindBoxes();
  engine::CanvasGroup* group = challengeBoxGroup.Get();
  if (!group) return;
  Ui::FadeIn(*group, 1);
  Ui::PlayAppearAnimation(group->transform());
  // The index is handed over at each opening, as one box serves all the challenges.
  if (auto* box = group->gameObject().GetComponent<ChallengesMenuChallengeBox>()) box->OnOpen(challengeIndex);
}

void ChallengesMenu::HideChallenge() {
  if (engine::CanvasGroup* group = challengeBoxGroup.Get()) {
    Ui::FadeOut(*group, 1);
    Ui::PlayDisappearAnimation(group->transform());
  }
}

void ChallengesMenu::ShowVideoBox(int32_t challengeIndex) {
  if (!videoBoxGroup) FindBoxes();
  engine::CanvasGroup* group = videoBoxGroup.Get();
  if (!group) return;
  Ui::FadeIn(*group, 1);
  Ui::PlayAppearAnimation(group->transform());
  if (auto* box = group->gameObject().GetComponent<ChallengesMenuVideoLockBox>()) box->OnOpen(challengeIndex);
}

void ChallengesMenu::HideVideoBox() {
  if (engine::CanvasGroup* group = videoBoxGroup.Get()) {
    Ui::FadeOut(*group, 1);
    Ui::PlayDisappearAnimation(group->transform());
  }
}

bool ChallengesMenu::HandleBackButton() {
  // An open challenge box takes the press for itself, and the screen stays. Otherwise the whole
  // screen is hidden, and the result is true either way.
  if (IsBoxOpen(challengeBoxGroup.Get())) {
    HideChallenge();
    return true;
  }
  MenuServices::PlaySound("click");
  HideChallengesMenuPanel();
  return true;
}

void ChallengesMenu::OnBackButtonPressed() { HideChallengesMenuPanel(); }
