/*
 * Decides when the rating page and the Instagram offer may be put before the player. Each has a
 * flag for whether to ask at all and a level from which to ask; both pairs share one save file,
 * read in a loading-queue step and again when a cloud save arrives. The rating request is checked
 * at every Core Init event and ends for good once it starts, while the Instagram schedule moves on
 * through OnShowInstagramOffer.
 */
#include "progression/offers/OfferManager.h"

#include "kernel/app/Singleton.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/events/ServiceEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/save/GameSave.h"
#include "progression/levels/LevelManager.h"
#include "services/ads/AdManager.h"
#include "services/sharing/OS.h"

engine::Handle<OfferManager> OfferManager::instance;

void OfferManager::OnFirstFrame() {
  Singleton::SetInstance(this, instance);
  engine::Handle<OfferManager> self(this);
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([self] {
      if (!self) return;
      self->Load();
      self->skinOfferCooldown = 0;
    }, STEP_NAME, false);
  if (EventManager* events = EventManager::instance.Get()) {
    events->AddListener<Events::Core::Init>(this, [this] { OnInit(); });
    events->AddListener<Events::Progression::Start>(this, [this] { skinOfferCooldown -= 1; });
    events->AddListener<Events::DataStorage::CloudSaveLoaded>(this, [this] { Load(); });
  }
}

// The level sequence's common level number, through its named query.
int32_t OfferManager::CommonLevel() {
  MessageManager* messages = MessageManager::instance.Get();
  return messages ? messages->AskInt("CommonLevel", 0) : 0;
}

void OfferManager::Load() {
  if (!GameSave::Exists(SAVE_FILE_NAME)) {
    InitFirstTime();
    return;
  }
  GameSave save(GameSave::Type::READ, -1);
  save.Load(SAVE_FILE_NAME);
  int32_t version = save.GetVersion();
  shouldTryToShowRateOffer = save.ReadBool(false);
  nextRateOfferTryLevel = save.ReadInt(0);
  // The reads follow the order of the writes in Save. A version 0 file holds the rating pair alone
  // and a version 1 file adds the reserved pair, so absent values get the ones InitFirstTime would
  // write.
  reservedFlag_ = version >= 1 ? save.ReadBool(false) : true;
  reservedLevel_ = version >= 1 ? save.ReadInt(0) : 50;
  shouldTryToShowInstagramOffer = version >= 2 ? save.ReadBool(false) : true;
  nextInstagramOfferTryLevel = version >= 2 ? save.ReadInt(0) : INSTAGRAM_OFFER_FIRST_LEVEL;
}

void OfferManager::InitFirstTime() {
  LevelManager* levels = LevelManager::instance.Get();
  shouldTryToShowRateOffer = true;
  // Without a level manager the level is 4, the same as the configuration's default.
  nextRateOfferTryLevel = levels ? levels->GetRateOfferLevel() : 4;
  reservedFlag_ = true;
  reservedLevel_ = 50;
  shouldTryToShowInstagramOffer = true;
  nextInstagramOfferTryLevel = INSTAGRAM_OFFER_FIRST_LEVEL;
  Save();
}

void OfferManager::Save() {
  GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
  save.WriteBool(shouldTryToShowRateOffer);
  save.WriteInt(nextRateOfferTryLevel);
  save.WriteBool(reservedFlag_);
  save.WriteInt(reservedLevel_);
  save.WriteBool(shouldTryToShowInstagramOffer);
  save.WriteInt(nextInstagramOfferTryLevel);
  save.Save(SAVE_FILE_NAME);
}

bool OfferManager::ShouldShowRateOffer(int32_t currentLevel) const {
  AdManager* ads = AdManager::instance.Get();
  // An interstitial that is due goes first: the rating request stays pending and is checked again
  // at the next Init event.
  bool interstitialDue = ads != nullptr && ads->ShouldShowInterstitialAd();
  return shouldTryToShowRateOffer && !interstitialDue && currentLevel >= nextRateOfferTryLevel;
}

void OfferManager::StopRateOffer() {
  if (!shouldTryToShowRateOffer) return;
  shouldTryToShowRateOffer = false;
  Save();
}

void OfferManager::OnRateOfferShown() { StopRateOffer(); }
void OfferManager::OnRateOfferAccepted() { StopRateOffer(); }

void OfferManager::OnInit() {
  if (ShouldShowRateOffer(CommonLevel())) StartRoutine(RateRoutine());
}

engine::Routine OfferManager::RateRoutine() {
  // Saved as done before the wait, so neither quitting during the delay nor another Init event can
  // lead to a second request.
  StopRateOffer();
  co_await engine::WaitRealSeconds{RATE_OFFER_DELAY};
  Utils::OS::OpenRatePage(true);
}

bool OfferManager::ShouldShowInstagramOffer() const {
  return shouldTryToShowInstagramOffer && CommonLevel() >= nextInstagramOfferTryLevel;
}

void OfferManager::OnShowInstagramOffer() {
  if (!shouldTryToShowInstagramOffer) return;
  // Shown first at level 8, the offer comes next at 21; shown first at level 16 or later, it ends.
  // From 21 on each showing adds 50, giving 71, 121 and so on.
  if (nextInstagramOfferTryLevel == INSTAGRAM_OFFER_FIRST_LEVEL) {
    if (CommonLevel() > 15) {
      shouldTryToShowInstagramOffer = false;
    } else {
      nextInstagramOfferTryLevel = INSTAGRAM_OFFER_SECOND_LEVEL;
    }
  } else if (nextInstagramOfferTryLevel <= 20) {
    shouldTryToShowInstagramOffer = false;
  } else {
    nextInstagramOfferTryLevel += INSTAGRAM_OFFER_LONG_TERM_INTERVAL;
  }
  Save();
}

void OfferManager::OnInstagramOfferAccepted() {
  shouldTryToShowInstagramOffer = false;
  Save();
}
