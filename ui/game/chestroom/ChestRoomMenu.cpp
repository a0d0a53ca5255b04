/*
 * Runs a visit to the chest room from the first key to the restart of the scene. OnShow rewinds
 * the screen, starts a session with the manager and wakes the keys. An accepted tap draws its
 * prize at once, parks it in pending_ under an id and leaves a routine to show and pay it when the
 * chest has opened. The third key's routine ends the turn, which leads to the refill offer or the
 * next button. Pay takes an entry out of pending_ before paying it, so the routine and the exits
 * that empty the list can't both pay one prize.
 */
#include "ui/game/chestroom/ChestRoomMenu.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/events/UiEvents.h"
#include "kernel/utils/QMath.h"
#include "kernel/utils/QSceneObject.h"
#include "metagame/chestroom/ChestRoomManager.h"
#include "metagame/skins/SkinsManager.h"
#include "progression/levels/LevelManager.h"
#include "ui/framework/panels/Ui.h"
#include "ui/game/chestroom/ChestRoomChestController.h"
#include "ui/game/chestroom/ChestRoomSpecialRewardController.h"
#include "ui/game/common/MenuServices.h"
#include "ui/game/common/MenuWidgets.h"

engine::Handle<ChestRoomMenu> ChestRoomMenu::instance;

namespace {

constexpr const char* TITLE_PATH = "Panel/TopBar/SpecialRewards/Title";
constexpr int GEMS_PER_PARTICLE = 3;

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetChildActive(const engine::Handle<engine::GameObject>& object, std::string_view child, bool active) {
  if (object) MenuWidgets::SetActive(*object, child, active);
}

engine::CanvasGroup* GroupOf(const engine::Handle<engine::GameObject>& object) {
  return object ? object->GetComponent<engine::CanvasGroup>() : nullptr;
}

void FadeIn(const engine::Handle<engine::GameObject>& button, bool appear) {
  if (!button) return;
  button->SetActive(true);
  if (engine::CanvasGroup* group = GroupOf(button)) Ui::FadeIn(*group, 1);
  // OnNextClicked turns clicks off on the way out, so a button shown again needs them back.
  if (auto* clickable = button->GetComponent<engine::Button>()) clickable->interactable = true;
  if (appear) Ui::PlayAppearAnimation(button->transform());
}

ChestRoomChestController* ChestOf(const engine::Handle<engine::GameObject>& block) {
  return block ? block->GetComponent<ChestRoomChestController>() : nullptr;
}

// The skin's template under `parent`, turned as the pack's menus show it, fitted to the sphere
// and centred on the parent, drawn by the interface camera.
engine::GameObject* PlaceSkinModel(const ChestRoom::SpecialReward& skin, engine::GameObject& parent,
                                   const engine::GameObject* scaleSphere) {
  SkinsManager* skins = SkinsManager::instance.Get();
  UnlockableSkin* found = skins ? skins->FindSkin(skin.skinType, skin.skinId) : nullptr;
  std::shared_ptr<const engine::Prefab> prefab = found ? found->GetSkinTemplate() : nullptr;
  engine::GameObject* model = prefab ? prefab->Instantiate(&parent) : nullptr;
  if (!model) {
    engine::Log::Error("No model for the skin \"" + skin.skinId + "\" of \"" + skin.skinType + "\"");
    return nullptr;
  }
  // A model implies a found skin, so skins is not null here. The order matters: the fit is
  // measured on the turned model, and the centre on the turned and scaled one.
  engine::Transform& t = model->transform();
  t.SetLocalEulerAngles(skins->GetSkinPackMenuRotation(skin.skinType));
  if (scaleSphere) t.SetLocalScale(Utils::QMath::GetFitScale(*model, *scaleSphere));
  t.SetPosition(Utils::QMath::GetCenteredPosition(*model, parent.transform().position()));
  Utils::QSceneObject::SetLayer(*model, "UI", true);
  return model;
}

// Destroys at once rather than later: the loop ends only because each call shortens the list, and
// Animate takes an Item's first child, which must be the new model.
void DestroyChildren(engine::GameObject& parent) {
  while (!parent.children().empty()) engine::GameObject::DestroyImmediate(parent.children().back().get());
}

}  // namespace

void ChestRoomMenu::LookUpSceneObjects() {
  engine::GameObject& menu = gameObject();
  panel = menu.Find("Panel");
  if (engine::GameObject* grid = menu.Find("Panel/ChestRect/Blocks"))
    for (const auto& child : grid->children()) blocks.emplace_back(child.get());
  if (engine::GameObject* row = menu.Find("Keys"))
    for (const auto& child : row->children()) keys.emplace_back(child.get());
  if (engine::GameObject* bar = menu.Find("Panel/TopBar/SpecialRewards"))
    for (ChestRoomSpecialRewardController* slot : bar->GetComponentsInChildren<ChestRoomSpecialRewardController>(true))
      specialRewards.emplace_back(slot);
  keyRefillButton = menu.Find("KeyRefillButton");
  noThanksButton = menu.Find("NoThanksButton");
  nextButton = menu.Find("NextButton");
  // A wrong count is only logged and the menu runs with what it found, so later code bounds its
  // indexes by the sizes of these lists.
  if (blocks.size() != CHEST_COUNT || keys.size() != KEY_COUNT || specialRewards.size() != SPECIAL_REWARD_SLOTS)
    engine::Log::Error("The chest room expects 9 chests, 3 keys and 2 best prizes; it found " +
                           std::to_string(blocks.size()) + ", " + std::to_string(keys.size()) + " and " +
                           std::to_string(specialRewards.size()),
                       ToString());
  // The position in the grid becomes the chest's index, the one Init, OpenChest and
  // clickedBlockIndexes use.
  for (size_t i = 0; i < blocks.size(); ++i)
    MenuWidgets::Bind(*blocks[i], "Button", [this, i] { OnChestClicked(static_cast<int>(i)); });
  if (keyRefillButton) MenuWidgets::Bind(*keyRefillButton, "", [this] { OnKeyRefillClicked(); });
  if (noThanksButton) MenuWidgets::Bind(*noThanksButton, "", [this] { OnNoThanksClicked(); });
  if (nextButton) MenuWidgets::Bind(*nextButton, "", [this] { OnNextClicked(); });
  initialized = true;
}

void ChestRoomMenu::OnShow() {
  instance = engine::Handle<ChestRoomMenu>(this);
  showing = true;
  if (!initialized) LookUpSceneObjects();
  // Routines stop first, so no opening left from an earlier visit wakes up in this one. Its prize
  // is then paid before ShowBestPrizes starts a new session.
  StopAllRoutines();
  PayPendingPrizes();
  ResetSpecialRewardGroup();
  ResetBlockGroup();
  ResetKeyGroup();
  keyUsed = 0;
  keyRefilled = 0;
  clickedBlockIndexes.clear();
  for (const auto& button : {keyRefillButton, noThanksButton, nextButton}) SetActive(button, false);
  for (size_t i = 0; i < blocks.size(); ++i)
    if (ChestRoomChestController* chest = ChestOf(blocks[i])) chest->Init(static_cast<int>(i));
  ShowBestPrizes();
  WakeUpKeys();
}

void ChestRoomMenu::ResetSpecialRewardGroup() {
  for (const auto& slot : specialRewards)
    if (slot) slot->gameObject().SetActive(false);
}

void ChestRoomMenu::ResetBlockGroup() {
  for (const auto& block : blocks) {
    SetChildActive(block, "Reward", false);
    SetChildActive(block, "Button", true);
  }
}

// Serves both a new visit and a refill: it undoes FadeOutKeys and gives each key its unspent look
// again.
void ChestRoomMenu::ResetKeyGroup() {
  for (const char* name : {"KeysText", "Keys"})
    if (engine::CanvasGroup* group = MenuWidgets::GroupAt(gameObject(), name)) {
      group->gameObject().SetActive(true);
      Ui::MakeVisible(*group);
    }
  for (const auto& key : keys) {
    SetChildActive(key, "Inactive", false);
    SetChildActive(key, "Active", true);
  }
}

void ChestRoomMenu::ShowBestPrizes() {
  ChestRoomManager* manager = ChestRoomManager::instance.Get();
  std::vector<ChestRoom::SpecialReward> prizes;
  if (manager) {
    manager->StartSession();
    prizes = manager->GetPossibleSpecialReward();
  } else {
    engine::Log::Error("No chest room manager: the chests hold nothing", ToString());
  }
  // The smallest of the prizes, the slots found and 2: three prizes with two slots give 2, one
  // prize gives 1.
  int count = static_cast<int>(std::min(prizes.size(), std::min<size_t>(SPECIAL_REWARD_SLOTS, specialRewards.size())));
  // The panel is held at scale 1 while the models are fitted and centred, so the scale it has at
  // this moment doesn't enter the measurements.
  glm::vec3 panelScale(1);
  if (panel) {
    panelScale = panel->transform().localScale();
    panel->transform().SetLocalScale(glm::vec3(1));
  }
  for (int i = 0; i < count; ++i) {
    engine::GameObject& slot = specialRewards[static_cast<size_t>(i)]->gameObject();
    engine::GameObject* item = slot.Find("Item");
    if (!item) continue;
    DestroyChildren(*item);
    PlaceSkinModel(prizes[static_cast<size_t>(i)], *item, slot.Find("ScaleSphere"));
    slot.SetActive(true);
    specialRewards[static_cast<size_t>(i)]->Animate(ChestRoomSpecialRewardController::ItemAnimation::SWAY, "Item");
  }
  if (panel) panel->transform().SetLocalScale(panelScale);
  SetSpecialRewardsText(count);
  MenuWidgets::SetActive(gameObject(), "Panel/TopBar", !prizes.empty());
}

// Only 1 and 2 have a title. Without prizes the old text stays, and ShowBestPrizes hides the bar.
void ChestRoomMenu::SetSpecialRewardsText(int count) {
  if (count == 2) MenuWidgets::SetText(gameObject(), TITLE_PATH, "BEST<size=46>\nPRIZES</size>");
  if (count == 1) MenuWidgets::SetText(gameObject(), TITLE_PATH, "BEST<size=55>\nPRIZES</size>");
}

void ChestRoomMenu::WakeUpKeys() { StartRoutine(KeyWakeUp()); }

// All keys turn invisible, then return one by one: with a step of 0.1 s, three keys pop in after
// about 0.1, 0.2 and 0.3 s.
engine::Routine ChestRoomMenu::KeyWakeUp() {
  for (const auto& key : keys)
    if (engine::CanvasGroup* group = GroupOf(key)) group->alpha = 0;
  co_await engine::WaitRealSeconds{KEY_STEP};
  for (const auto& key : keys) {
    if (!key) continue;
    if (engine::CanvasGroup* group = GroupOf(key)) group->alpha = 1;
    Ui::PlayAppearAnimation(key->transform());
    co_await engine::WaitRealSeconds{KEY_STEP};
  }
}

// Refuses a bad index, a tap with no key left and a chest already opened this visit. The key and
// the chest are booked before the routine starts, so several chests can be opening at the same
// time without sharing either.
void ChestRoomMenu::OnChestClicked(int index) {
  if (index < 0 || index >= static_cast<int>(blocks.size()) || keyUsed >= KEY_COUNT) return;
  if (std::ranges::find(clickedBlockIndexes, index) != clickedBlockIndexes.end()) return;
  ChestRoomManager* manager = ChestRoomManager::instance.Get();
  std::optional<ChestRoom::RewardToken> token = manager ? manager->GetReward() : std::nullopt;
  if (!token) {
    // Nothing left to win: the chest stays shut and its key unspent.
    engine::Log::Warning("No chest-room prize is left to draw", ToString());
    // Counting every key as spent makes the check at the top refuse further taps.
    keyUsed = KEY_COUNT;
    FadeOutKeys();
    ShowNextButton();
    return;
  }
  clickedBlockIndexes.push_back(index);
  int keyNumber = ++keyUsed;
  // Keys are spent from the end of the row: of three, the first tap takes keys[2], the second
  // keys[1], the third keys[0]. A row that is too short gives an empty handle, which
  // SetChildActive ignores.
  const auto& spent = keys.size() >= static_cast<size_t>(keyNumber) ? keys[keys.size() - static_cast<size_t>(keyNumber)]
                                                                      : engine::Handle<engine::GameObject>();
  SetChildActive(spent, "Inactive", true);
  SetChildActive(spent, "Active", false);
  ForEachOtherChest(index, &ChestRoomChestController::OnOtherClick);
  // Read now, because the token is moved into pending_ below. Opening ids are not reset between
  // visits, so an old id can't match a newer opening.
  bool special = std::holds_alternative<ChestRoom::SpecialReward>(*token);
  int openingId = ++nextOpeningId_;
  pending_.push_back({openingId, std::move(*token)});
  StartRoutine(OpenChest(index, keyNumber, openingId, special));
}

engine::Routine ChestRoomMenu::OpenChest(int index, int keyNumber, int openingId, bool special) {
  ChestRoomChestController* chest = ChestOf(blocks[static_cast<size_t>(index)]);
  // A block without a controller has nothing to play; it waits the gem time, 1.82 s, and its prize
  // is still shown and paid.
  float wait = chest ? chest->OnClick(special) : ChestRoomChestController::GEM_RESULT_TIME;
  co_await engine::WaitRealSeconds{wait};
  // Looked up only after the wait, since entries may have been erased meanwhile. No entry means
  // the prize was paid early, and it is then not shown.
  auto opening = std::ranges::find(pending_, openingId, &Opening::id);
  if (opening != pending_.end()) {
    ChestRoom::RewardToken token = opening->token;
    ShowPrize(index, token);
    Pay(openingId);
  }
  // keyNumber is fixed at the tap, so only the third key's chest ends the turn, even if keyUsed is
  // already 3 when the first chest finishes.
  if (keyNumber == KEY_COUNT) EndTurn();
  ForEachOtherChest(index, &ChestRoomChestController::OnOtherClickOver);
}

void ChestRoomMenu::ShowPrize(int index, const ChestRoom::RewardToken& token) {
  engine::GameObject* holder = blocks[static_cast<size_t>(index)] ? blocks[static_cast<size_t>(index)]->Find("Reward") : nullptr;
  if (!holder) return;
  // ShowSkin or ShowGems turns its own child back on, so a holder used before shows no earlier
  // prize.
  for (const auto& child : holder->children()) child->SetActive(false);
  if (const auto* skin = std::get_if<ChestRoom::SpecialReward>(&token))
    ShowSkin(*holder, *skin);
  else
    ShowGems(*holder, std::get<ChestRoom::CommonReward>(token).value);
  holder->SetActive(true);
}

void ChestRoomMenu::ShowSkin(engine::GameObject& holder, const ChestRoom::SpecialReward& skin) {
  engine::GameObject* special = holder.Find("Special");
  if (!special) return;
  special->SetActive(true);
  DestroyChildren(*special);
  // The controller sits on the model itself, so Animate gets no item name.
  if (engine::GameObject* model = PlaceSkinModel(skin, *special, holder.Find("ScaleSphere")))
    model->AddComponent<ChestRoomSpecialRewardController>().Animate(ChestRoomSpecialRewardController::ItemAnimation::SWAY);
}

void ChestRoomMenu::ShowGems(engine::GameObject& holder, int32_t gems) {
  engine::GameObject* gem = holder.Find("Gem");
  if (!gem) return;
  gem->SetActive(true);
  MenuWidgets::SetText(*gem, "Text", std::to_string(gems));
  // The division drops the remainder: 10 gems send 3 particles, 2 gems send 0.
  if (EventManager* events = EventManager::instance.Get())
    events->Call(Events::UI::AddGemParticlesWorld(gem->transform().position(), gems / GEMS_PER_PARTICLE));
}

bool ChestRoomMenu::Pay(int openingId) {
  auto opening = std::ranges::find(pending_, openingId, &Opening::id);
  if (opening == pending_.end()) return false;
  // The entry is gone before PayReward runs, so a call that comes back here during the payment
  // finds nothing to pay.
  ChestRoom::RewardToken token = std::move(opening->token);
  pending_.erase(opening);
  if (ChestRoomManager* manager = ChestRoomManager::instance.Get()) manager->PayReward(token);
  return true;
}

// Pays in the order of the taps and does nothing on an empty list, so several ways out may each
// call it. The loop ends because Pay erases the entry it is given.
void ChestRoomMenu::PayPendingPrizes() {
  while (!pending_.empty()) Pay(pending_.front().id);
}

// Chests already opened get the call too; only the one at index is left out.
void ChestRoomMenu::ForEachOtherChest(int index, void (ChestRoomChestController::*call)()) {
  for (size_t i = 0; i < blocks.size(); ++i)
    if (ChestRoomChestController* chest = ChestOf(blocks[i]); chest && static_cast<int>(i) != index) (chest->*call)();
}

void ChestRoomMenu::FadeOutKeys() {
  for (const char* name : {"KeysText", "Keys"})
    if (engine::CanvasGroup* group = MenuWidgets::GroupAt(gameObject(), name)) Ui::FadeOut(*group, 1);
}

// keyRefilled counts this visit's refills: at 0 and 1 another is offered if ads are on, at 2 only
// the next button comes. Two refills make 3 x 3 = 9 keys, one for each of nine chests.
void ChestRoomMenu::EndTurn() {
  FadeOutKeys();
  if (keyRefilled > 1)
    ShowNextButton();
  else if (MenuServices::AdsEnabled())
    ShowKeyRefillButtons();
  else
    ShowNextButton();
}

void ChestRoomMenu::ShowNextButton() {
  FadeIn(nextButton, true);
  for (const auto& key : keys) {
    SetChildActive(key, "Active", false);
    SetChildActive(key, "Inactive", false);
  }
}

// The id is kept so that a refill can stop the routine during its 3 s wait; otherwise the
// no-thanks button would appear in the new turn.
void ChestRoomMenu::ShowKeyRefillButtons() { refillRoutine_ = StartRoutine(KeyRefillButtons()); }

engine::Routine ChestRoomMenu::KeyRefillButtons() {
  FadeIn(keyRefillButton, true);
  co_await engine::WaitRealSeconds{NO_THANKS_DELAY};
  FadeIn(noThanksButton, false);
}

void ChestRoomMenu::OnKeyRefillClicked() {
  // The menu may be gone when the ad ends; the handle then tests false and the callback does
  // nothing.
  engine::Handle<ChestRoomMenu> self(this);
  MenuServices::ShowRewardedAd(REFILL_PLACEMENT, [self] {
    if (self) self->OnAdSeenSuccessfully();
  });
}

void ChestRoomMenu::OnAdSeenSuccessfully() {
  // The previous turn's keys are all paid before the manager holds three again.
  PayPendingPrizes();
  // clickedBlockIndexes is not cleared here, so chests opened in earlier turns still refuse taps.
  keyUsed = 0;
  keyRefilled += 1;
  ResetKeyGroup();
  if (refillRoutine_) StopRoutine(refillRoutine_);
  refillRoutine_ = {};
  SetActive(noThanksButton, false);
  SetActive(keyRefillButton, false);
  if (EventManager* events = EventManager::instance.Get()) events->Call(Events::ChestRoom::RefillKey());
  WakeUpKeys();
}

void ChestRoomMenu::OnNoThanksClicked() { Exit(); }

void ChestRoomMenu::OnNextClicked() {
  if (nextButton) {
    // Without this, a second tap during the disappear animation would call Exit again.
    if (auto* button = nextButton->GetComponent<engine::Button>()) button->interactable = false;
    Ui::PlayDisappearAnimation(nextButton->transform());
  }
  Exit();
}

void ChestRoomMenu::Exit() {
  showing = false;
  // Paid before the restart is asked for; OnHide and OnDestroy cover the ways out that don't pass
  // through here.
  PayPendingPrizes();
  if (LevelManager::instance) LevelManager::instance->OnChestRoomJustClosed();
  MenuServices::RestartGameScene();
}

void ChestRoomMenu::OnHide() {
  showing = false;
  PayPendingPrizes();
}

void ChestRoomMenu::OnDestroy() { PayPendingPrizes(); }
