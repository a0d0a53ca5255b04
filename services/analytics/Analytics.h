#pragma once
// The one gateway to the analytics service. Every component reports through the static senders;
// the component itself installs the desktop service at its loading step and reports each level's
// start, completion and failure under the level id cached at the start.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/AnalyticsLineSink.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/scene/Component.h"

class Analytics : public engine::Component {
  COMPONENT_TYPE(Analytics)

 public:
  enum class GemSource : int32_t {
    LEVEL_REWARD = 1,
    CHALLENGE_REWARD = 2,
    BONUS = 3,
    BONUS_AD = 4,
    AD = 5,
    CHEST = 6,
    SOCIAL = 7,
    ROULETTE = 8,
  };
  enum class GemSink : int32_t { SKIN = 0 };

  static constexpr const char* GEM_CURRENCY = "Gem";
  static constexpr const char* GEM_ITEM_TYPE = "Default";

  static void SendCustomEvent(std::string_view dimension1, float value = 1);
  static void SendCustomEvent(std::string_view dimension1, std::string_view dimension2, float value = 1);
  static void SendCustomEvent(std::string_view dimension1, std::string_view dimension2, std::string_view dimension3,
                              float value = 1);
  static void SendCustomEvent(std::string_view dimension1, std::string_view dimension2, std::string_view dimension3,
                              std::string_view dimension4, float value = 1);
  static void OnButtonPressed(std::string_view name);
  static void AddScreenTime(std::string_view name, float seconds);
  static void OnShare();
  static void OnInstagram();
  static void OnPreferenceChange(std::string_view preference, bool state);
  static void OnPreferenceChange(std::string_view preference, std::string_view value);
  static void OnRewardedAdRequest(std::string_view zoneName);
  static void OnRewardedAdLoad(std::string_view zoneName);
  static void OnRewardedAdStart(std::string_view zoneName);
  static void OnRewardedAdFinish(std::string_view zoneName);
  static void OnInterstitialAdRequest();
  static void OnInterstitialAdLoad();
  static void OnInterstitialAdStart();
  static void OnError(std::string_view message);
  // A source without an item id (0, negative, above 8) sends nothing.
  static void OnEarnGems(int32_t amount, GemSource source);
  static void OnSpendGems(int32_t amount, GemSink sink);
  // Slots 1 to 3.
  static void SetCustomDimension(int slot, std::string_view value);

  // The item id a gem source reports; none for a value that has none.
  static std::optional<std::string_view> GemSourceItemId(GemSource source);

  // A development build on a device reports nothing by itself; the desktop counts as the editor.
  static void SetRunningOnDevice(bool onDevice) { runningOnDevice_ = onDevice; }
  static bool IsDevelopmentBuildOnDevice();

  // Where the installed service writes; the data folder's "analytics.jsonl" unless tests say.
  using SinkFactory = std::function<std::unique_ptr<engine::AnalyticsLineSink>()>;
  static void SetSinkFactory(SinkFactory factory) { sinkFactory_ = std::move(factory); }

  static const std::string& currentLevelId() { return currentLevelId_; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void StartService();
  void Listen();
  static void ReportProgression(engine::ProgressionStatus status);
  static std::unique_ptr<engine::AnalyticsLineSink> MakeSink();

  static inline bool runningOnDevice_ = false;
  static inline SinkFactory sinkFactory_;
  static inline std::string currentLevelId_;
  bool installedService_ = false;
};
