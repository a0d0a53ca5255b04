#pragma once
// The cross-promotion's manager. Its loading step reads "lumora.bin" (or writes the defaults,
// copying the packed videos into the persistent folder "Lumora"), asks the configuration service
// once per run for the list of promoted ads and downloads the videos that are missing, one at a
// time. At every game-scene start it may draw one ad by weight among those whose video is here
// and show it on the start screen until play starts or the player taps it; a tap opens the
// game's store page. Readiness, impressions and taps go to analytics as design events.
//
// Requests are HTTPS only, redirects included, with bounded bodies; a video is streamed into a
// hidden file in "Lumora" and renamed into place only when whole. The list is replaced whole by
// a configuration answer; what the view and the routines hold is a copy, and a count or tap goes
// to the current record of the same ad id.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "crosspromo/data/LumoraAdChoice.h"
#include "crosspromo/data/LumoraState.h"
#include "crosspromo/manager/LumoraAd.h"
#include "crosspromo/manager/LumoraConfig.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class LumoraAdManager : public engine::Component {
  COMPONENT_TYPE(LumoraAdManager)

 public:
  using LumoraAdData = ::LumoraAdData;

  static constexpr const char* SAVE_FILE_NAME = "lumora.bin";
  static constexpr int32_t SAVE_FILE_VERSION = 2;
  static constexpr const char* STEP_NAME = "LumoraAdManager";
  static constexpr const char* AD_FOLDER = "Lumora";
  static constexpr float REFRESH_DATA_INTERVAL = 5;
  static constexpr float DOWNLOAD_ADS_INTERVAL = 7;
  static constexpr int32_t MAX_AD_SHOW_COUNT = ::MAX_AD_SHOW_COUNT;
  static constexpr float AD_DELAY = 0.25f;
  static constexpr float CHECK_ADS_EXIST_INTERVAL = 0.2f;
  static constexpr size_t MAX_CONFIG_BYTES = 256 * 1024;
  static constexpr size_t MAX_VIDEO_BYTES = 32 * 1024 * 1024;

  static engine::Handle<LumoraAdManager> instance;

  // The loading step: listeners, Load, and with `online` the two routines.
  void Init();
  void Load();
  void InitFirstTime();
  void Save();

  static bool IsAdFileExists(const std::string& adId);
  static void InitStreamingAd(const std::string& id);
  // The full path of the video to play: the packed one, else the persistent copy; none if neither.
  static std::optional<std::string> GetAdFileLocation(const std::string& adId);

  // The configuration address for the target store; empty: no request.
  std::string GetLumoraUrl() const;
  static std::string GetPlatform();
  static std::string GetGameId();

  // For the menus: the view's transparency, nothing else.
  void ShowAd();
  void HideAd();

  static void OnImpression(const LumoraAdData& lumoraAdData);
  // A tap on the view: the current record of that ad is marked and saved, the store page opens.
  void OnClick(const LumoraAdData& lumoraAdData);
  // The view's video could not be played: reported, and the ad is out of the choice for the run.
  void OnVideoFailed(const LumoraAdData& lumoraAdData, const std::string& reason);

  const LumoraState& state() const { return state_; }
  const LumoraConfig& config() const { return config_; }
  bool isDownloadHandlerActive() const { return isDownloadHandlerActive_; }
  int32_t initCount() const { return initCount_; }
  LumoraAd* view() const { return ad_.Get(); }

  // The settings asset's path in scene data.
  void ReadFields(engine::FieldReader& fields) override;
  // Tests replace the settings before the first frame.
  void SetConfig(LumoraConfig config) { config_ = std::move(config); }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void OnInit();
  void OnStart();
  engine::Routine OnInitInternal();
  engine::Routine ShowGameAd(LumoraAdData lumoraAdData);
  int32_t GetNextAdForShow();
  bool IsGatePassed() const;
  void HideView();
  // Reports a video that cannot be played and leaves its ad out for the run.
  void PassOver(const LumoraAdData& lumoraAdData, const std::string& reason);
  LumoraAd* FindView() const;
  LumoraAdData* CurrentRecord(std::string_view adId);

  // Configuration and downloads (LumoraAdDownloads.cpp).
  engine::Routine RefreshData();
  engine::Routine DownloadAds();
  engine::net::HttpRequest MakeRequest(std::string url, size_t maxBodyBytes) const;
  engine::Routine WaitForAnswer(engine::net::HttpClient::RequestId id);
  void ApplyConfiguration(const engine::net::HttpResponse& response);
  void StartDownloadsIfIdle();
  void OnVideoAnswer(const std::string& adId, const engine::net::HttpResponse& response);

  std::string configPath_ = LumoraConfig::ASSET_PATH;
  LumoraConfig config_;
  bool isEnabled_ = false;
  bool isOnline_ = false;
  bool initialised_ = false;
  LumoraState state_;
  engine::net::HttpClient http_;
  float downloadHandlerRemainingTimeForLoop_ = -1;
  bool isDownloadHandlerActive_ = false;
  // Ads left out for the rest of the run: their video failed to download or to play.
  PassedOverAds passedOver_;
  engine::Handle<LumoraAd> ad_;
  float timePassedFromInit_ = 0;
  int32_t initCount_ = 0;
  engine::RoutineId initRoutine_;
  engine::RoutineId showRoutine_;
};
