/*
 * Runs the prize wheel screen from opening to payout. Showing it finds the widgets, draws the
 * faces and starts two routines: one keeps the clock text, the other watches for the free spin
 * becoming ready. A press goes through Spin into SpinInternal, which draws the winner first, then
 * plays the turn towards it, and at the end Settle marks and pays it. The drawn sector waits in
 * `pendingWinner_` in between, so a hide in mid-turn can still pay it. `spinning` holds back
 * presses, the back button, the clock text and the refresh while the wheel turns. Prizes, weights
 * and the timer belong to Roulette; gems are paid through events.
 */
#include "ui/game/roulette/RouletteMenu.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/data/Prefab.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/events/UiEvents.h"
#include "kernel/random/QRandom.h"
#include "kernel/save/SaveGroup.h"
#include "kernel/sessions/LocalDateTime.h"
#include "kernel/utils/QMath.h"
#include "kernel/utils/QSceneObject.h"
#include "kernel/vibration/VibrationManager.h"
#include "metagame/roulette/Roulette.h"
#include "metagame/skins/RandomLockedSkins.h"
#include "metagame/skins/SkinsManager.h"
#include "services/analytics/Analytics.h"
#include "ui/framework/panels/Ui.h"
#include "ui/framework/panels/UiManagerBase.h"
#include "ui/game/common/MenuServices.h"
#include "ui/game/common/MenuWidgets.h"
#include "ui/game/roulette/RoulettePart.h"

namespace {

constexpr glm::vec4 RED{1, 0, 0, 1};
constexpr glm::vec4 WHITE{1, 1, 1, 1};

Roulette* Wheel() { return Roulette::instance.Get(); }

// Without an EventManager the event is dropped.
void Raise(auto event) {
  if (EventManager* events = EventManager::instance.Get()) events->Call(event);
}

// Shown at once with the appear animation of its widgets.
void ShowAnimated(engine::CanvasGroup* group) {
  if (group) Ui::Show(*group, false, true);
}
void HideAnimated(engine::CanvasGroup* group) {
  if (group) Ui::Hide(*group, false, true);
}
// Takes the group away at once, with no hide animation, for buttons that should not be there when
// the screen opens.
void Deactivate(engine::CanvasGroup* group) {
  if (group) group->gameObject().SetActive(false);
}

// The tween holds a handle rather than the reference, so a group destroyed midway is neither read
// nor written. The group is also set as the target, which is what lets KillAll on the group find
// this tween.
engine::Tween AlphaTo(engine::CanvasGroup& group, float end, float duration) {
  engine::Handle<engine::CanvasGroup> handle(&group);
  return engine::Tween::To<float>([handle] { return handle ? handle->alpha : 0.0f; },
                                  [handle](float alpha) { if (handle) handle->alpha = alpha; }, end, duration)
      .SetUpdate(engine::TimeMode::Unscaled)
      .SetTarget(&group)
      .SetLink(engine::Handle<engine::GameObject>(&group.gameObject()));
}

// Compares with a tolerance: a squared distance under 1e-10 means the colours lie less than
// 0.00001 apart.
bool IsRed(glm::vec4 colour) {
  glm::vec4 d = colour - RED;
  return glm::dot(d, d) < 1e-10f;
}

}  // namespace

void RouletteMenu::OnCreate() { FindElements(); }

// The names are those of the child objects in the menu's layout, the same ones FindElements looks
// up; renaming one there means changing both places.
void RouletteMenu::OnFirstFrame() {
  MenuWidgets::Bind(gameObject(), "SpinButton", [this] { OnSpinPressed(); });
  MenuWidgets::Bind(gameObject(), "ExtraSpinButton", [this] { OnExtraSpinPressed(); });
  MenuWidgets::Bind(gameObject(), "BackButton", [this] { OnBackPressed(); });
}

// ---- Showing and hiding ----

void RouletteMenu::OnShow() {
  // Showing the menu again would otherwise leave a second clock and a second watcher running
  // beside the first.
  StopAllRoutines();
  // Must come before InitRewards and the halo call: it finds `rotary`, frees the sectors of a
  // finished period and stores the halo's own rate.
  InitElements();
  InitRewards();
  spinning = false;
  StartRoutine(UpdateClock());
  SetHaloParticlesEmission(true);
  StartRoutine(WaitForReady());
}

void RouletteMenu::InitElements() {
  FindElements();
  ShowAnimated(backButton.Get());
  ShowAnimated(timeGroup.Get());
  Roulette* wheel = Wheel();
  // The period ran out while the screen was closed. The reset has to precede InitParts, because
  // the sectors read there whether they are won.
  if (wheel && wheel->GetUsedRewardsCount() > 0 && wheel->IsReady()) wheel->ResetRewards();
  InitParts();
  // A negative rate means it has not been read yet. It is read once, before the first switch-off
  // writes 0 into the particle system; read later, that 0 would be taken for the normal rate.
  if (haloParticles && initialHaloParticlesRate < 0) {
    initialHaloParticlesRate = haloParticles->rateOverTime;
    haloParticlesCache.resize(HALO_BUFFER);
  }
  InitButtons();
}

void RouletteMenu::FindElements() {
  engine::GameObject& menu = gameObject();
  spinButton = MenuWidgets::GroupAt(menu, "SpinButton");
  extraSpinButton = MenuWidgets::GroupAt(menu, "ExtraSpinButton");
  backButton = MenuWidgets::GroupAt(menu, "BackButton");
  timeGroup = MenuWidgets::GroupAt(menu, "Time");
  rouletteGroup = MenuWidgets::GroupAt(menu, "Roulette");
  rotary = MenuWidgets::Child(menu, "Roulette/Parts");
  engine::GameObject* halo = MenuWidgets::Child(menu, "Roulette/Base/ParticleSystem");
  haloParticles = halo ? halo->GetComponent<engine::ParticleSystem>() : nullptr;
}

// A spin is offered only while it can find a sector: ready, nothing won and something drawable
// for the free spin; something won, no more than `maxAdSpins`, something drawable for an extra one.
void RouletteMenu::InitButtons() {
  // The free spin needs a ready wheel and the extra spin one that is not ready, so at most one of
  // the two buttons shows.
  Roulette* wheel = Wheel();
  bool ready = wheel && wheel->IsReady();
  if (ready && wheel->CanSpinFree())
    ShowAnimated(spinButton.Get());
  else
    Deactivate(spinButton.Get());
  if (!ready && wheel && wheel->CanSpinExtra() && MenuServices::AdsEnabled())
    ShowAnimated(extraSpinButton.Get());
  else
    Deactivate(extraSpinButton.Get());
}

void RouletteMenu::OnHide() {
  // Stopping the routines also stops SpinInternal before it can reach its own Settle, so a winner
  // still pending has to be settled here.
  StopAllRoutines();
  // A spin cut short by the hide still ends won and paid: its timer is already taken.
  if (pendingWinner_ >= 0) Settle();
  spinning = false;
  SetHaloParticlesEmission(false);
  // The blinking is a tween sequence, not a routine, so StopAllRoutines leaves it running.
  StopBlinking(MenuWidgets::TextAt(gameObject(), "Time/Text"));
}

bool RouletteMenu::HandleBackButton() {
  if (!spinning) Hide();
  return true;
}

// Asks the UI manager by event name instead of hiding itself; the clean-up is done in OnHide.
void RouletteMenu::Hide() {
  if (UiManagerBase::main) UiManagerBase::main->Invoke("HideRouletteMenu");
}

// ---- Sectors, faces and skin prizes ----

RoulettePart* RouletteMenu::Part(int32_t index) const {
  engine::GameObject* sector = rotary ? rotary->Child(static_cast<size_t>(index)) : nullptr;
  return sector ? sector->GetComponent<RoulettePart>() : nullptr;
}

// Sets the resting angle once per mark: while `lastWaitCycleRotationSet` equals the period count,
// the wheel stays where it stands. The period count is the seed, so the same period gives the same
// angle again.
void RouletteMenu::InitParts() {
  Roulette* wheel = Wheel();
  if (!rotary || !wheel) return;
  if (lastWaitCycleRotationSet != wheel->WaitCycleCount()) {
    Utils::QRandom::Generator random(wheel->WaitCycleCount());
    int32_t rest = random.Next(0, RouletteConfig::SECTOR_COUNT);
    // The half sector puts the rest between two stopping angles of a spin: a rest of 3 gives 3 *
    // 45 + 22.5 = 157.5 degrees, while winner 3 stops at 135.
    rotary->transform().SetLocalEulerAngles({0, 0, SECTOR_DEGREES * static_cast<float>(rest) + SECTOR_DEGREES / 2});
    lastWaitCycleRotationSet = wheel->WaitCycleCount();
  }
  // The child's position is its sector index, and elsewhere Child(i) is taken as sector i.
  // "Effects" lies under the same parent, so it has to stand after the sectors or the indexes
  // shift.
  for (size_t i = 0; i < rotary->children().size(); ++i)
    if (RoulettePart* part = rotary->children()[i]->GetComponent<RoulettePart>()) part->Init(static_cast<int32_t>(i));
  rotationEffects = MenuWidgets::GroupAt(*rotary, "Effects");
  if (rotationEffects) {
    engine::Tween::KillAll(rotationEffects.Get());
    rotationEffects->alpha = 0;
  }
}

// May return fewer prizes than asked for, and none without a SkinsManager; InitRewards gives the
// sectors left over a gem face. The leading :: calls the free function, as the plain name would
// find this method.
std::vector<RouletteMenu::SkinPrize> RouletteMenu::GetRandomLockedSkins(int32_t count, int32_t seed) {
  std::vector<SkinPrize> prizes;
  if (!SkinsManager::instance) return prizes;
  for (LockedSkinPick& pick : ::GetRandomLockedSkins(*SkinsManager::instance, count, seed))
    prizes.emplace_back(std::move(pick.packId), pick.skin);
  return prizes;
}

// First sets the faces by prize type and counts the skin sectors, then draws that many locked
// skins and hands them out in sector order. `selectedSkinPrizes` ends up holding just the sectors
// that got a skin, and Pay relies on that.
void RouletteMenu::InitRewards() {
  Roulette* wheel = Wheel();
  if (!rotary || !wheel) return;
  int32_t skinSectors = 0;
  for (int32_t i = 0; i < RouletteConfig::SECTOR_COUNT; ++i) {
    const Roulette::PrizeData* prize = wheel->PrizeAt(i);
    bool skin = prize && prize->type == Roulette::PrizeType::SKIN;
    skinSectors += skin;
    if (engine::GameObject* sector = rotary->Child(static_cast<size_t>(i))) ShowGemFace(*sector, i, !skin);
  }
  // Kept while the period runs, unless a prize skin still to be won was unlocked elsewhere.
  bool ready = wheel->IsReady();
  if (skinPrizesDrawn_ && !ready) {
    bool stale = false;
    // A sector already won does not count as stale: its skin is unlocked because the wheel paid
    // it.
    for (const auto& [index, prize] : selectedSkinPrizes)
      stale |= wheel->IsRewardAvailable(index) && !prize.skin->IsLocked();
    if (!stale) return;
  }
  selectedSkinPrizes.clear();
  // A free spin moves the period count on, so one is taken off while waiting. A wheel ready at
  // count 7 draws with seed 7; after the spin the count is 8 and the seed is still 7.
  availableSkinPrizes = GetRandomLockedSkins(skinSectors, ready ? wheel->WaitCycleCount() : wheel->WaitCycleCount() - 1);
  skinPrizesDrawn_ = true;
  size_t next = 0;
  for (int32_t i = 0; i < RouletteConfig::SECTOR_COUNT; ++i) {
    const Roulette::PrizeData* prize = wheel->PrizeAt(i);
    engine::GameObject* sector = rotary->Child(static_cast<size_t>(i));
    if (!prize || prize->type != Roulette::PrizeType::SKIN || !sector) continue;
    if (next < availableSkinPrizes.size()) {
      const SkinPrize& skin = availableSkinPrizes[next++];
      selectedSkinPrizes.emplace(i, skin);
      ShowSkinModel(*sector, skin);
    } else {
      ShowGemFace(*sector, i, true);
    }
  }
}

void RouletteMenu::ShowGemFace(engine::GameObject& sector, int32_t index, bool gem) {
  MenuWidgets::SetActive(sector, "Gem", gem);
  MenuWidgets::SetActive(sector, "Skin", !gem);
  const Roulette::PrizeData* prize = Wheel() ? Wheel()->PrizeAt(index) : nullptr;
  if (gem && prize) MenuWidgets::SetText(sector, "Gem/Count", std::to_string(prize->count));
}

// Replaces the sector's model with a fresh instance, fitted to the helper object's size and
// centred on the item. Without the item or the helper the skin side shows but gets no new model.
void RouletteMenu::ShowSkinModel(engine::GameObject& sector, const SkinPrize& prize) {
  MenuWidgets::SetActive(sector, "Gem", false);
  MenuWidgets::SetActive(sector, "Skin", true);
  engine::GameObject* item = MenuWidgets::Child(sector, "Skin/Item");
  engine::GameObject* helper = MenuWidgets::Child(gameObject(), "Helpers/SkinScaleHelper");
  if (!item || !helper) return;
  while (!item->children().empty()) engine::GameObject::DestroyImmediate(item->children().back().get());
  std::shared_ptr<const engine::Prefab> skinTemplate = prize.skin->GetSkinTemplate();
  engine::GameObject* model = skinTemplate ? skinTemplate->Instantiate(item) : nullptr;
  if (!model) return;
  Utils::QSceneObject::SetLayer(*model, "UI", true);
  engine::Transform& wheel = rouletteGroup ? rouletteGroup->transform() : gameObject().transform();
  glm::vec3 wheelScale = wheel.localScale();
  // The model is measured with the wheel at scale 1 and the old scale is put back afterwards, so a
  // wheel caught at another scale does not distort the fit. Rotation, scale and position are set
  // in this order because each later step measures the model as the earlier ones left it.
  wheel.SetLocalScale(glm::vec3(1));
  model->transform().SetLocalEulerAngles(SkinsManager::instance->GetSkinPackMenuRotation(prize.packId));
  model->transform().SetLocalScale(Utils::QMath::GetFitScale(*model, *helper));
  model->transform().SetPosition(Utils::QMath::GetCenteredPosition(*model, item->transform().position()));
  wheel.SetLocalScale(wheelScale);
}

// ---- Spinning ----

void RouletteMenu::OnSpinPressed() {
  Roulette* wheel = Wheel();
  if (spinning || !wheel || !wheel->CanSpinFree()) return;
  Spin();
  HideAnimated(spinButton.Get());
  // Relies on StartRoutine having run SpinInternal up to its first wait, so the winner is known
  // here. A draw that found no sector leaves -1, and the free spin's timer is not taken.
  if (pendingWinner_ >= 0) wheel->OnNormalSpin();
}

void RouletteMenu::OnExtraSpinPressed() {
  Roulette* wheel = Wheel();
  if (spinning || !wheel || !wheel->CanSpinExtra()) return;
  // The menu may be destroyed while the video plays, hence the handle. The conditions are checked
  // again in the callback because a spin may have started or the period may have changed
  // meanwhile.
  engine::Handle<RouletteMenu> self(this);
  MenuServices::ShowRewardedAd(VIDEO_PLACEMENT, [self] {
    if (!self || self->spinning || !Wheel() || !Wheel()->CanSpinExtra()) return;
    HideAnimated(self->extraSpinButton.Get());
    self->Spin();
  });
}

void RouletteMenu::Spin() {
  Raise(Events::Roulette::Spin{});
  StartRoutine(SpinInternal());
}

// The winner is drawn before the wheel moves, and the turn only leads up to it. The error path
// calls OnSpinEnd too, otherwise `spinning` would stay true and lock the screen.
engine::Routine RouletteMenu::SpinInternal() {
  // With mark and period count both 4, a free spin makes both 5 and the angle is kept; an extra
  // spin then makes the mark 6 against 5, so the next opening sets the seeded angle.
  lastWaitCycleRotationSet += 1;
  OnSpinStart();
  Roulette* wheel = Wheel();
  std::vector<int32_t> weights = wheel ? wheel->SectorWeights() : std::vector<int32_t>{};
  int32_t winner = Utils::QRandom::Index(std::span<const int32_t>(weights));
  if (winner < 0 || !rotary) {
    engine::Log::Error("The prize wheel has no sector to draw; the spin ends unpaid", ToString());
    OnSpinEnd();
    co_return;
  }
  pendingWinner_ = winner;
  engine::Tween::KillAll(&rotary->transform());
  // Winner 3 ends at 135 - 1080 = -945 degrees, which is the same position as 135 after the whole
  // turns. FastBeyond360 keeps those turns instead of taking the short way.
  engine::Tween::LocalRotate(rotary->transform(),
                             {0, 0, SECTOR_DEGREES * static_cast<float>(winner) - SPIN_TURNS_DEGREES}, SPIN_SECONDS,
                             engine::RotateMode::FastBeyond360)
      .SetEase(engine::Ease::InOutQuart)
      .SetUpdate(engine::TimeMode::Unscaled);
  StartRotationEffects();
  // Real seconds match the tween's unscaled time, so turn and payout stay together when game time
  // is slowed or paused.
  co_await engine::WaitRealSeconds{SPIN_SECONDS};
  Settle();
  co_await engine::WaitRealSeconds{SPIN_END_PAUSE};
  OnSpinEnd();
}

void RouletteMenu::StartRotationEffects() {
  engine::CanvasGroup* effects = rotationEffects.Get();
  if (!effects) return;
  engine::Tween::KillAll(effects);
  effects->alpha = 0;
  // 5 / 2 - 1 = 1.5 s: the effects start to appear at 1 s, are full at 2.5 s, halfway through the
  // turn, and are gone at 4 s, before the wheel stops.
  float fade = SPIN_SECONDS / 2 - EFFECTS_DELAY;
  engine::Handle<engine::CanvasGroup> handle(effects);
  AlphaTo(*effects, 1, fade).SetDelay(EFFECTS_DELAY).SetEase(engine::Ease::InQuart).OnComplete([handle, fade] {
    if (handle) AlphaTo(*handle, 0, fade).SetEase(engine::Ease::OutQuart);
  });
}

void RouletteMenu::OnSpinStart() {
  spinning = true;
  HideAnimated(backButton.Get());
  HideAnimated(timeGroup.Get());
}

void RouletteMenu::OnSpinEnd() {
  spinning = false;
  ShowAnimated(backButton.Get());
  ShowAnimated(timeGroup.Get());
  if (Wheel() && Wheel()->CanSpinExtra() && MenuServices::AdsEnabled()) ShowAnimated(extraSpinButton.Get());
}

void RouletteMenu::Settle() {
  int32_t winner = pendingWinner_;
  // Cleared before paying, so a later OnHide finds nothing pending and the sector is not paid
  // twice.
  pendingWinner_ = -1;
  Roulette* wheel = Wheel();
  if (!wheel) return;
  if (RoulettePart* part = Part(winner)) part->OnSelected();
  {
    // The won mark and the payment both happen inside this scope, so they belong to one save
    // group, which closes before the vibration.
    SaveGroup group;
    wheel->OnSelected(winner);
    Pay(winner);
  }
  VibrationManager::Heavy();
}

// A prize skin unlocked elsewhere meanwhile pays the sector's gems, as a sector without a skin does.
void RouletteMenu::Pay(int32_t winner) {
  const Roulette::PrizeData* prize = Wheel()->PrizeAt(winner);
  auto skin = selectedSkinPrizes.find(winner);
  if (prize && prize->type == Roulette::PrizeType::SKIN && skin != selectedSkinPrizes.end() &&
      skin->second.skin->IsLocked()) {
    PaySkin(winner, skin->second);
    return;
  }
  PayGems(winner, prize ? prize->count : 0);
}

void RouletteMenu::PaySkin(int32_t winner, const SkinPrize& prize) {
  // The unlock comes before the lookups for the effect, so a missing effect object or sector costs
  // only the particles.
  if (SkinsManager* skins = SkinsManager::instance.Get())
    if (SampleSkinChallenge* challenge = skins->FindChallenge(prize.packId, prize.skin->GetId()))
      challenge->SetProgress(1);
  engine::GameObject* burst = MenuWidgets::Child(gameObject(), "Effects/SkinEffect");
  engine::GameObject* sector = rotary ? rotary->Child(static_cast<size_t>(winner)) : nullptr;
  engine::GameObject* item = sector ? MenuWidgets::Child(*sector, "Skin/Item") : nullptr;
  auto* particles = burst ? burst->GetComponent<engine::ParticleSystem>() : nullptr;
  if (!particles || !item) return;
  glm::vec3 at = item->transform().position();
  glm::vec3 own = burst->transform().position();
  // Moves the burst in x and y only; it keeps its own depth.
  burst->transform().SetPosition({at.x, at.y, own.z});
  particles->Emit(SKIN_BURST_PARTICLES);
}

void RouletteMenu::PayGems(int32_t winner, int32_t amount) {
  RoulettePart* part = Part(winner);
  glm::vec3 from = part ? part->GetGemPosition() : gameObject().transform().position();
  // The particle count is a third of the gems, rounded down: 50 gems send 16 particles, 2 send
  // none. The amount paid is the full one.
  Raise(Events::UI::AddGemParticlesWorld(from, amount / 3));
  Raise(Events::Progression::AddGems(amount));
  Analytics::OnEarnGems(amount, Analytics::GemSource::ROULETTE);
}

// ---- The clock and the ready watcher ----

std::string RouletteMenu::FormatTimeLeft(int64_t ticks) {
  // Time already past counts as zero. Hours wrap at a day: 90061 s, or 25 h 1 min 1 s, reads
  // "01:01:01".
  int64_t seconds = std::max<int64_t>(ticks, 0) / LocalDateTime::TICKS_PER_SECOND;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

engine::Routine RouletteMenu::UpdateClock() {
  engine::Handle<engine::Text> text(MenuWidgets::TextAt(gameObject(), "Time/Text"));
  if (engine::GameObject* hand = MenuWidgets::Child(gameObject(), "Time/Clock/Hand")) {
    // The hand's tween loops for ever and outlives the routine, so the one from an earlier showing
    // is killed first. Each loop adds a quarter turn to the last, which makes four seconds a full
    // round.
    engine::Tween::KillAll(&hand->transform());
    hand->transform().SetLocalEulerAngles({0, 0, 0});
    engine::Tween::LocalRotate(hand->transform(), {0, 0, -90}, 1, engine::RotateMode::LocalAxisAdd)
        .SetEase(engine::Ease::OutElastic, 1.075f)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetUpdate(engine::TimeMode::Unscaled);
  }
  StopBlinking(text.Get());
  while (text) {
    Roulette* wheel = Wheel();
    if (!wheel) co_return;
    if (wheel->IsReady()) {
      text->text = READY_CLOCK_TEXT;
      // This branch runs once a second; without the check it would start another sequence each
      // time.
      if (!clockColorSequence.IsActive()) StartBlinking(*text);
    } else {
      auto idle = [this] { return !spinning; };
      // The text is left alone during a spin. The menu's text or the wheel may be gone after the
      // wait, so both are checked again.
      co_await engine::WaitUntil{idle};
      if (!text || !Wheel()) co_return;
      StopBlinking(text.Get());
      text->text = FormatTimeLeft(Wheel()->NextTime() - LocalDateTime::Now());
    }
    co_await engine::WaitRealSeconds{1};
  }
}

void RouletteMenu::StartBlinking(engine::Text& text) {
  engine::Handle<engine::Text> handle(&text);
  clockColorSequence = engine::Sequence::Create();
  clockColorSequence.AppendInterval(BLINK_SECONDS)
      .AppendCallback([handle] {
        if (handle) handle->color = IsRed(handle->color) ? WHITE : RED;
      })
      .SetLoops(-1)
      .SetUpdate(engine::TimeMode::Unscaled)
      .SetLink(engine::Handle<engine::GameObject>(&text.gameObject()));
}

void RouletteMenu::StopBlinking(engine::Text* text) {
  clockColorSequence.Kill();
  // Emptied so that IsActive is false and the clock can start blinking afresh; the text goes back
  // to white because the kill may catch it red.
  clockColorSequence = {};
  if (text) text->color = WHITE;
}

// Acts on the change from not ready to ready, so a screen opened with a ready wheel, already set
// up by OnShow, is not refreshed again. Awaiting Refresh keeps a second one from starting
// meanwhile.
engine::Routine RouletteMenu::WaitForReady() {
  bool wasReady = Wheel() && Wheel()->IsReady();
  while (true) {
    co_await engine::NextFrame{};
    bool ready = Wheel() && Wheel()->IsReady();
    if (ready && !wasReady) co_await Refresh();
    wasReady = ready;
  }
}

// The timer ran out while the screen shows: a fresh period with all sectors free.
engine::Routine RouletteMenu::Refresh() {
  // The period can end during an extra spin. Waiting lets that spin be paid with the old prizes
  // before the reset and the new draw replace them.
  if (spinning) {
    auto idle = [this] { return !spinning; };
    co_await engine::WaitUntil{idle};
    co_await engine::WaitRealSeconds{SPIN_END_PAUSE};
  }
  HideAnimated(rouletteGroup.Get());
  for (engine::CanvasGroup* button : {spinButton.Get(), extraSpinButton.Get()})
    if (button && button->gameObject().activeSelf()) HideAnimated(button);
  co_await engine::WaitRealSeconds{REFRESH_HIDE_SECONDS};
  Roulette* wheel = Wheel();
  if (!wheel) co_return;
  wheel->ResetRewards();
  lastWaitCycleRotationSet -= 1;
  // Makes InitRewards draw new skins instead of keeping the finished period's set.
  skinPrizesDrawn_ = false;
  InitParts();
  InitRewards();
  ShowAnimated(rouletteGroup.Get());
  if (wheel->CanSpinFree()) ShowAnimated(spinButton.Get());
}

// ---- Halo ----

void RouletteMenu::SetHaloParticlesEmission(bool on) {
  engine::ParticleSystem* halo = haloParticles.Get();
  if (!halo || initialHaloParticlesRate < 0) return;
  if (on) {
    halo->rateOverTime = initialHaloParticlesRate;
    return;
  }
  // A rate of 0 only stops new particles. The live ones are copied out, cut to 0.1 s of life and
  // written back, so the halo fades quickly instead of lingering.
  halo->rateOverTime = 0;
  haloParticlesCache.resize(HALO_BUFFER);
  int count = halo->GetParticles(haloParticlesCache);
  for (int i = 0; i < count; ++i)
    haloParticlesCache[static_cast<size_t>(i)].remainingLifetime =
        HALO_FADE_LIFETIME;
  halo->SetParticles(std::span<const engine::Particle>(haloParticlesCache.data(), static_cast<size_t>(count)));
}
