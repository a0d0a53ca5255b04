#pragma once
// Builds that require an internet connection keep probing a few web sites and, when a level
// starts while the device is offline, cover the screen with the "NoInternetCanvas/Elements"
// overlay that takes every touch until a probe reaches a server again. Other builds never probe
// and never show it. A lost connection during a level shows nothing until the next scene start.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "services/connectivity/ConnectivityConfig.h"
#include "services/connectivity/ProbeClient.h"

namespace engine {
class CanvasGroup;
}

class NoInternetOverlay : public engine::Component {
  COMPONENT_TYPE(NoInternetOverlay)

 public:
  static constexpr double DISCONNECTED_RETRY_INTERVAL = 1;
  static constexpr double CONNECTED_MONITOR_INTERVAL = 20;
  static constexpr float FADE_DURATION = 0.25f;
  static constexpr const char* OVERLAY_PATH = "NoInternetCanvas/Elements";

  static engine::Handle<NoInternetOverlay> instance;

  // The last finished check's result; true until a check says otherwise.
  bool connected = true;
  // Probes of the current check that finished, reached a server, ended in a connection error.
  int32_t resultCount = 0;
  int32_t successCount = 0;
  int32_t failCount = 0;
  std::vector<engine::RoutineId> connectivityChecks;
  engine::Handle<engine::CanvasGroup> overlay;

  // False only while the connection is required, missing, and the overlay takes input.
  static bool CanStartGame();
  // x clamped to 0 … 100, plus 1.
  static int32_t Divisor(int32_t x);

  void OnInit();
  bool ShouldShow() const;
  void ShowOverlay();
  void HideOverlay();
  void CheckConnectivity();

  // Before the first frame: the probes' settings and client (the game's are the asset's and
  // HTTPS through the engine).
  void SetConfig(ConnectivityConfig config) { config_ = std::move(config); }
  void SetProbeClient(std::shared_ptr<ProbeClient> client) { client_ = std::move(client); }

  // The asset path of `config` in scene data; the shipped asset when absent.
  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  engine::Routine Monitor();
  engine::Routine Probe(ProbeClient::ProbeId id);
  engine::Routine WaitForConnection();
  void StopChecks();
  void FadeTo(float alpha);
  int32_t ProbeCount() const { return static_cast<int32_t>(config_.websites.size()); }

  std::string configPath_ = ConnectivityConfig::ASSET_PATH;
  ConnectivityConfig config_;
  std::shared_ptr<ProbeClient> client_;
  engine::RoutineId waiting_;
  bool monitoring_ = false;
};
