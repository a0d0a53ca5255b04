/*
 * Keeps one table of replaceable functions through which the menus reach other services. Get
 * builds the table from Defaults on first use and hands out a reference, so assigning a member
 * changes what later calls run, and Reset puts the whole default set back. The defaults look up
 * their managers when called, not when the table is built, so a manager created later is still
 * found. Where a manager is missing they log, do nothing or return a quiet value such as 0 or
 * false.
 */
#include "ui/game/common/MenuServices.h"

#include "engine/core/Log.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/audio/SfxManager.h"
#include "kernel/vibration/VibrationManager.h"
#include "metagame/chestroom/ChestRoomManager.h"
#include "metagame/skins/SkinsNotificationController.h"
#include "metagame/daily/Daily.h"
#include "metagame/daily/DailyMissionsManager.h"
#include "metagame/daily/DailyReward.h"
#include "metagame/roulette/Roulette.h"
#include "services/ads/AdManager.h"
#include "ui/game/challenges/ChallengesMenu.h"
#include "ui/game/challenges/ChallengesNotificationController.h"
#include "kernel/scenes/SceneTransitionManager.h"

namespace {

MenuServices Defaults() {
  MenuServices services;
  services.restartGameScene = [] {
    if (SceneTransitionManager::instance)
      SceneTransitionManager::instance->RestartGameScene();
    else
      engine::Log::Error("No scene transition manager: the game scene cannot restart");
  };
  services.areAdsEnabled = [] { return AdManager::AreAdsEnabled(); };
  services.isRewardedAdReady = [] { return AdManager::instance && AdManager::instance->IsRewardedAdReady(); };
  services.showRewardedAd = [](const std::string& placement, std::function<void()> success,
                               std::function<void()> failure) {
    if (AdManager::instance) {
      AdManager::instance->ShowRewardedAd(placement, std::move(success), std::move(failure));
      return;
    }
    engine::Log::Warning("No advertising scheduler: no rewarded video for \"" + placement + "\"");
    // With no ad manager the failure action runs at once, so the caller still gets its answer. It
    // may be empty, as it is by default in the static ShowRewardedAd, and calling an empty
    // std::function throws.
    if (failure) failure();
  };
  services.playSound = [](std::string_view set, std::string_view name, float pitch) {
    SfxManager* sfx = AudioManager::Sfx();
    if (!sfx) return;
    // The pitch is touched only when a sound really started and the wanted pitch differs from 1.
    if (auto playing = sfx->Play(set, name); playing && pitch != 1) playing->SetPitch(pitch);
  };
  services.vibrate = [](MenuServices::Vibration kind) {
    if (kind == MenuServices::Vibration::SELECTION)
      VibrationManager::Selection();
    else if (kind == MenuServices::Vibration::HEAVY)
      VibrationManager::Heavy();
    else
      VibrationManager::Medium();
  };
  services.openRatePage = [] { engine::Log::Message("The store's rating page would open here"); };
  // A body that does nothing is not the same as an unset member: callers can invoke this without a
  // check, while an unset std::function would throw std::bad_function_call.
  services.rateOfferAccepted = [] {};
  services.openUrl = [](const std::string& url) { engine::Log::Message("Would open " + url); };
  services.shareGame = [] { engine::Log::Message("The share sheet would open here"); };
  services.openInstagram = [] { engine::Log::Message("The game's Instagram page would open here"); };
  services.notificationPreferenceChanged = [] {};
  services.chestRoomKeyCount = [] { return ChestRoomManager::instance ? ChestRoomManager::instance->GetKeyCount() : 0; };
  services.isChestAvailable = [] { return ChestRoomManager::instance && ChestRoomManager::instance->IsChestAvailable(); };
  services.roadMapShouldBeVisible = [] { return false; };
  services.badgeCount = [](MenuServices::Badge badge) {
    // Challenges, roulette and the daily reward give a plain 0 or 1, while skins and missions give
    // a count. The lambda names no return type, so each return must yield the same integer type.
    if (badge == MenuServices::Badge::CHALLENGES) return ChallengesNotificationController::ShouldShow() ? 1 : 0;
    if (badge == MenuServices::Badge::SKINS) return SkinsNotificationController::GetCount();
    if (badge == MenuServices::Badge::ROULETTE) return Roulette::instance && Roulette::instance->IsReady() ? 1 : 0;
    if (badge == MenuServices::Badge::REWARD) return Daily::Reward() && Daily::Reward()->IsReady() ? 1 : 0;
    if (badge == MenuServices::Badge::MISSIONS)
      return Daily::Missions() ? Daily::Missions()->GetNotificationCount() : 0;
    return 0;
  };
  services.crossPromotionVisible = [](bool) {};
  services.refreshSignInButton = [] {};
  services.openChallengeCard = [](int32_t index) {
    // The screen is looked up at each call and takes the 0-based index; only the log counts from
    // 1, so index 4 is reported as #5.
    if (ChallengesMenu* menu = ChallengesMenu::Find())
      menu->ShowChallenge(index);
    else
      engine::Log::Error("No challenges screen: the box of challenge #" + std::to_string(index + 1) + " cannot open");
  };
  services.shouldShowInstagramOffer = [] { return false; };
  services.instagramOfferShown = [] {};
  services.instagramOfferAccepted = [] {};
  services.reportEarnedGems = [](int32_t, std::string_view) {};
  services.initLeaderboards = [](engine::GameObject&) { engine::Log::Warning("No leaderboard panel to fill"); };
  return services;
}

}  // namespace

MenuServices& MenuServices::Get() {
  static MenuServices services = Defaults();
  return services;
}

// Assigns into the existing object, so references taken from Get stay valid while the plugged-in
// functions are dropped.
void MenuServices::Reset() { Get() = Defaults(); }

void MenuServices::ShowRewardedAd(const std::string& placement, std::function<void()> success,
                                  std::function<void()> failure) {
  Get().showRewardedAd(placement, std::move(success), std::move(failure));
}
