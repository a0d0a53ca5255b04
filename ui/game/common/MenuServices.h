#pragma once
// What the menus ask of services that other parts of the game own: the scene restart, rewarded
// videos, sounds, vibration, store and web links, notifications, the chest room and the
// meta-game's badges. The defaults call the services that exist (the restart, rewarded videos,
// sounds, vibration, the chest room's keys); for the others the owner plugs its function in when
// it stands, and until then links are logged and no badge shows.
// Tests install fakes and call Reset afterwards.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

struct MenuServices {
  enum class Vibration { SELECTION, MEDIUM, HEAVY };
  enum class Badge { CHALLENGES, SKINS, ROULETTE, REWARD, MISSIONS };

  // Every way out of a finished level; the scene transition's restart.
  std::function<void()> restartGameScene;
  std::function<bool()> areAdsEnabled;
  std::function<bool()> isRewardedAdReady;
  // Exactly one of the two actions runs, later or at once.
  std::function<void(const std::string& placement, std::function<void()> success, std::function<void()> failure)>
      showRewardedAd;
  std::function<void(std::string_view set, std::string_view name, float pitch)> playSound;
  std::function<void(Vibration)> vibrate;
  std::function<void()> openRatePage;
  // The rate offer is taken and stops for good.
  std::function<void()> rateOfferAccepted;
  std::function<void(const std::string& url)> openUrl;
  std::function<void()> shareGame;
  std::function<void()> openInstagram;
  std::function<void()> notificationPreferenceChanged;
  std::function<int32_t()> chestRoomKeyCount;
  std::function<bool()> isChestAvailable;
  std::function<bool()> roadMapShouldBeVisible;
  std::function<int32_t(Badge)> badgeCount;
  std::function<void(bool visible)> crossPromotionVisible;
  std::function<void()> refreshSignInButton;
  // Opens the challenges screen's card of the challenge with this 0-based index.
  std::function<void(int32_t index)> openChallengeCard;
  // The win menu's Instagram follow offer.
  std::function<bool()> shouldShowInstagramOffer;
  std::function<void()> instagramOfferShown;
  std::function<void()> instagramOfferAccepted;
  // Gems earned through a menu, for analytics: amount and source ("BONUS_AD", "SOCIAL", ...).
  std::function<void(int32_t amount, std::string_view source)> reportEarnedGems;
  // Fills the win menu's leaderboard panel (on `panel`) from the current ranking and starts its animation.
  std::function<void(engine::GameObject& panel)> initLeaderboards;

  static MenuServices& Get();
  // Back to the defaults.
  static void Reset();

  // Convenience calls through the current functions.
  static void RestartGameScene() { Get().restartGameScene(); }
  static bool AdsEnabled() { return Get().areAdsEnabled(); }
  static bool RewardedAdReady() { return Get().isRewardedAdReady(); }
  static void ShowRewardedAd(const std::string& placement, std::function<void()> success,
                             std::function<void()> failure = {});
  static void PlaySound(std::string_view name, float pitch = 1) { Get().playSound("default", name, pitch); }
  static void PlaySound(std::string_view set, std::string_view name) { Get().playSound(set, name, 1); }
  static void Vibrate(Vibration kind) { Get().vibrate(kind); }
  static int32_t KeyCount() { return Get().chestRoomKeyCount(); }
};
