#pragma once
// Times two requests to the player, both kept in "offers.bin": the store's rating flow, asked for
// once in the life of the installation at the first game-scene start from the configured level
// with no interstitial due; and the win menu's Instagram follow offer, first at level 6, then 21,
// then every 50 levels, until the player accepts it.

#include <cstdint>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class OfferManager : public engine::Component {
  COMPONENT_TYPE(OfferManager)

 public:
  static constexpr int32_t SAVE_FILE_VERSION = 2;
  static constexpr const char* SAVE_FILE_NAME = "offers.bin";
  static constexpr const char* STEP_NAME = "OfferManager";
  static constexpr int32_t INSTAGRAM_OFFER_FIRST_LEVEL = 6;
  static constexpr int32_t INSTAGRAM_OFFER_SECOND_LEVEL = 21;
  static constexpr int32_t INSTAGRAM_OFFER_LONG_TERM_INTERVAL = 50;
  static constexpr int32_t RATE_OFFER_SECOND_LEVEL_DISTANCE = 21;
  static constexpr int32_t RATE_OFFER_LONG_TERM_INTERVAL = 50;
  static constexpr double RATE_OFFER_DELAY = 0.3;

  static engine::Handle<OfferManager> instance;

  bool shouldTryToShowRateOffer = true;
  int32_t nextRateOfferTryLevel = 4;
  bool shouldTryToShowInstagramOffer = true;
  int32_t nextInstagramOfferTryLevel = INSTAGRAM_OFFER_FIRST_LEVEL;
  int32_t skinOfferCooldown = 0;

  bool ShouldShowRateOffer(int32_t currentLevel) const;
  void OnRateOfferShown();
  void OnRateOfferAccepted();
  bool ShouldShowInstagramOffer() const;
  void OnShowInstagramOffer();
  void OnInstagramOfferAccepted();
  bool ShouldShowSkinOffer() const { return false; }
  void OnShowSkinOffer() { skinOfferCooldown = 3; }

  void Load();
  void InitFirstTime();
  void Save();

 protected:
  void OnFirstFrame() override;

 private:
  void OnInit();
  void StopRateOffer();
  engine::Routine RateRoutine();
  static int32_t CommonLevel();

  // Written back as read; a new file holds true and 50.
  bool reservedFlag_ = true;
  int32_t reservedLevel_ = 50;
};
