// The skins screen's purchase (picks, then the winner unlocked) and its gems video.
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/host/Engine.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/events/UiEvents.h"
#include "kernel/random/QRandom.h"
#include "kernel/save/SaveGroup.h"
#include "kernel/vibration/VibrationManager.h"
#include "metagame/skins/SkinsManager.h"
#include "metagame/skins/SkinsMenuPagesManager.h"
#include "progression/gems/GemManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"

// The winner is drawn and paid for here, before anything moves; the routine started at the end
// only plays the picks and reveals the result. Every check that can refuse the purchase comes
// before the first change of state, so a refused press costs nothing.
void SkinsMenuPagesManager::OnBuyButtonPressed() {
  SkinsManager* skins = SkinsManager::instance.Get();
  GemManager* gems = GemManager::instance.Get();
  if (!skins || !gems || buyInProgress) return;
  int32_t price = skins->GetSkinPrice(currentSkinType, GetPageIndex());
  // A balance equal to the price is enough: at a price of 500, 500 gems go on and 499 return.
  if (price > gems->gemCount) return;
  std::vector<engine::GameObject*> locked;
  for (engine::GameObject* cell : PageCells(GetPageIndex()))
    if (UnlockableSkin* skin = skins->FindSkin(currentSkinType, cell->name()); skin && skin->locked) locked.push_back(cell);
  if (locked.empty()) return;
  UpdateBuyInProgress(true);
  std::vector<engine::GameObject*> picks = DrawPicks(locked);
  // Locked is not empty here, so there is a last pick. It is fixed as the winner now, and both the
  // save and the later unlock read it from purchase_.
  purchase_ = Purchase{currentSkinType, picks.back()->name()};
  SavePurchase(price, *purchase_);
  Analytics::OnSpendGems(price, Analytics::GemSink::SKIN);
  // The spend can leave other skins unaffordable, so the tabs and their badges are refreshed now
  // and not at the result.
  UpdateTabsStates();
  UpdateTabsNotifications(false);
  // The routine outlives this call and a cell may be destroyed while it waits, so it gets handles
  // and looks each one up again after a wait.
  std::vector<engine::Handle<engine::GameObject>> handles(picks.begin(), picks.end());
  StartRoutine(AnimateBuy(std::move(handles)));
}

// Needs at least one cell, since each draw is dereferenced. A single cell gives one pick; more
// give eight, redrawn until each differs from the one before, so the highlight visibly moves. With
// two cells A and B, a first pick of A runs A, B, A, B and so on, and the eighth, B, wins.
std::vector<engine::GameObject*> SkinsMenuPagesManager::DrawPicks(const std::vector<engine::GameObject*>& cells) {
  int32_t count = cells.size() == 1 ? 1 : PICK_COUNT;
  std::vector<engine::GameObject*> picks;
  for (int32_t i = 0; i < count; ++i) {
    engine::GameObject* pick = *Utils::QRandom::Random(cells);
    while (i > 0 && cells.size() >= 2 && pick == picks.back()) pick = *Utils::QRandom::Random(cells);
    picks.push_back(pick);
  }
  return picks;
}

// The gems spent and the skin they bought reach the disk together: the winner's challenge
// progress is written while the skin is still locked, which the next load turns into an unlock.
void SkinsMenuPagesManager::SavePurchase(int32_t price, const Purchase& purchase) {
  SkinsManager& skins = *SkinsManager::instance;
  SaveGroup group;
  if (EventManager::instance) EventManager::instance->Call(Events::Progression::SpendGems(price));
  // The progress has to be recorded before Save, which writes the value GetProgress returns at
  // that moment.
  if (SampleSkinChallenge* challenge = skins.FindChallenge(purchase.type, purchase.id)) challenge->RecordProgress(1);
  skins.Save();
}

// The steps keep to one timeline, so frame lengths do not add up over the picks.
engine::Routine SkinsMenuPagesManager::AnimateBuy(std::vector<engine::Handle<engine::GameObject>> picks) {
  const engine::Clock& clock = engine::Engine::Get().clock();
  const double start = clock.realtime();
  double at = 0;
  // The last pick is left out, as it is the winner and gets the effect instead of a highlight.
  // Eight picks make seven highlights; a single pick skips the loop and the delay below, so its
  // result shows at once.
  for (size_t i = 0; i + 1 < picks.size(); ++i) {
    VibrationManager::Selection();
    if (engine::GameObject* cell = picks[i].Get())
      engine::Tween::Scale(cell->transform(), glm::vec3(HIGHLIGHT_SCALE, HIGHLIGHT_SCALE, 1), HIGHLIGHT_DURATION);
    at += HIGHLIGHT_DURATION;
    // Waits only for what is left until the planned moment. A highlight takes 0.18 s and a gap
    // 0.024 s, so seven picks end at 1.428 s and the result is due at 1.528 s; a frame that runs
    // 0.01 s over shortens the next wait by as much.
    co_await engine::WaitRealSeconds{start + at - clock.realtime()};
    if (engine::GameObject* cell = picks[i].Get())
      engine::Tween::Scale(cell->transform(), glm::vec3(1), SHRINK_DURATION);
    // The gap is shorter than the 0.084 s shrink, so the next cell starts growing while this one
    // still shrinks.
    at += PICK_GAP;
    co_await engine::WaitRealSeconds{start + at - clock.realtime()};
  }
  if (picks.size() > 1) {
    at += RESULT_DELAY;
    co_await engine::WaitRealSeconds{start + at - clock.realtime()};
  }
  if (engine::GameObject* winner = picks.back().Get()) ShowPurchaseResult(*winner);
  // Kept outside the check above: the skin is unlocked even when the winner's cell no longer
  // exists.
  UnlockPurchased();
  at += AFTER_RESULT;
  co_await engine::WaitRealSeconds{start + at - clock.realtime()};
  // Until this point buyInProgress keeps further buy and video presses out. A disable during the
  // last wait finds the purchase already unlocked and merely clears it.
  purchase_.reset();
  UpdateBuyInProgress(false);
}

void SkinsMenuPagesManager::ShowPurchaseResult(engine::GameObject& winner) {
  engine::GameObject* effect = Find("Effects/BuyEffect");
  if (auto* particles = effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr) {
    glm::vec3 at = winner.transform().position();
    glm::vec3 position = effect->transform().position();
    // Moves the effect onto the winner in x and y but keeps its own z, so its depth does not
    // change.
    effect->transform().SetPosition({at.x, at.y, position.z});
    particles->Emit(BUY_PARTICLES);
  }
  VibrationManager::Heavy();
}

// Reached from both the routine and OnDisable. The flag is set before the progress, so a purchase
// is unlocked at most once, whichever comes first.
void SkinsMenuPagesManager::UnlockPurchased() {
  if (!purchase_ || purchase_->unlocked) return;
  purchase_->unlocked = true;
  if (SkinsManager* skins = SkinsManager::instance.Get())
    if (SampleSkinChallenge* challenge = skins->FindChallenge(purchase_->type, purchase_->id)) challenge->SetProgress(1);
}

// A purchase stopped before its result (the screen deactivated, a scene restart) still unlocks
// what was paid for.
void SkinsMenuPagesManager::OnDisable() {
  if (!purchase_) return;
  UnlockPurchased();
  purchase_.reset();
  UpdateBuyInProgress(false);
}

void SkinsMenuPagesManager::OnAdButtonPressed() {
  if (buyInProgress) return;
  if (!AdManager::instance) {
    engine::Log::Warning("No advertising scheduler: no rewarded video for \"" + std::string(AD_PLACEMENT) + "\"",
                         ToString());
    return;
  }
  // The video can finish after this component is gone, so the callback holds a handle and checks
  // it.
  engine::Handle<SkinsMenuPagesManager> self(this);
  AdManager::instance->ShowRewardedAd(AD_PLACEMENT, [self] {
    if (self) self->OnAdWatched();
  });
}

void SkinsMenuPagesManager::OnAdWatched() {
  if (EventManager* events = EventManager::instance.Get()) {
    events->Call(Events::Progression::AddGems(AD_GEMS));
    engine::GameObject* adButton = Find("Buttons/AdButton");
    glm::vec3 at = adButton ? adButton->transform().position() : transform().position();
    events->Call(Events::UI::AddGemParticlesWorld(at, AD_GEM_PARTICLES));
  }
  // Runs after the gems are added, because the new balance may now cover the page's price.
  UpdateButtons(GetPageIndex());
  Analytics::OnEarnGems(AD_GEMS, Analytics::GemSource::AD);
}
