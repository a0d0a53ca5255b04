/*
 * Probes several sites in parallel, round after round, and keeps the verdict in `connected`.
 * Monitor runs the rounds: CheckConnectivity starts one Probe routine per site, those raise the
 * shared counters, and the first success or the last failure settles the round. OnFrame pumps the
 * client so the transfers advance meanwhile. Independently, the Init event reads `connected`,
 * raises the overlay when ShouldShow agrees, and leaves a routine waiting to lower it.
 */
#include "services/connectivity/NoInternetOverlay.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/core/Log.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasGroupFade.h"
#include "kernel/app/App.h"
#include "kernel/app/Singleton.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/sessions/SessionManager.h"
#include "services/connectivity/HttpProbeClient.h"

engine::Handle<NoInternetOverlay> NoInternetOverlay::instance;

namespace {

// Stops its probe when the probe's routine ends or is stopped, so no transfer outlives its
// check. The client may be gone already when the engine drops the last routines at shutdown.
class ProbeStop {
 public:
  ProbeStop(std::weak_ptr<ProbeClient> client, ProbeClient::ProbeId id) : client_(std::move(client)), id_(id) {}
  ~ProbeStop() {
    if (auto client = client_.lock()) client->Stop(id_);
  }
  // A copy would stop the same probe when it was destroyed, while the original is still watching
  // it.
  ProbeStop(const ProbeStop&) = delete;
  ProbeStop& operator=(const ProbeStop&) = delete;

 private:
  std::weak_ptr<ProbeClient> client_;
  ProbeClient::ProbeId id_;
};

int32_t AskInt(const char* query, int32_t fallback) {
  MessageManager* messages = MessageManager::instance.Get();
  return messages ? messages->AskInt(query, fallback) : fallback;
}

}  // namespace

void NoInternetOverlay::ReadFields(engine::FieldReader& fields) { fields.Read("config", configPath_); }

void NoInternetOverlay::OnCreate() {
  if (std::optional<ConnectivityConfig> loaded = engine::LoadConfigAsset<ConnectivityConfig>(configPath_))
    config_ = std::move(*loaded);
}

void NoInternetOverlay::OnFirstFrame() {
  Singleton::SetInstance(this, instance);
  connected = true;
  connectivityChecks.clear();
  engine::GameObject* elements = gameObject().Find(OVERLAY_PATH);
  overlay = elements ? elements->GetComponent<engine::CanvasGroup>() : nullptr;
  if (overlay) {
    overlay->alpha = 0;
    overlay->blocksRaycasts = false;
  } else {
    engine::Log::Error(std::string("The no-connection overlay has no canvas group at ") + OVERLAY_PATH, ToString());
  }
  // Builds without the requirement leave here with the overlay hidden and `monitoring_` false, so
  // OnFrame does not touch the client, which may be null.
  if (!App::RequireInternetConnection()) return;
  if (EventManager* events = EventManager::instance.Get())
    events->AddListener<Events::Core::Init>(this, std::function<void()>([this] { OnInit(); }));
  // A client set beforehand through SetProbeClient is kept.
  if (!client_) client_ = std::make_shared<HttpProbeClient>();
  // Set only once `client_` exists, because OnFrame uses it without a null check.
  monitoring_ = true;
  StartRoutine(Monitor());
}

void NoInternetOverlay::OnFrame() {
  if (monitoring_) client_->Pump();
}

bool NoInternetOverlay::CanStartGame() {
  const NoInternetOverlay* self = instance.Get();
  if (!self || !App::RequireInternetConnection() || self->connected) return true;
  const engine::CanvasGroup* group = self->overlay.Get();
  // Being offline is not enough to hold the game back: when ShouldShow skipped the overlay, or
  // there is no canvas group, the start is allowed.
  return !group || !group->blocksRaycasts;
}

// The result lies between 1 and 101, so it can be used with % without dividing by zero. A setting
// of 0 gives 1, which divides every number and so shows the overlay each time.
int32_t NoInternetOverlay::Divisor(int32_t x) { return std::clamp(x, 0, 100) + 1; }

void NoInternetOverlay::OnInit() {
  if (connected || !ShouldShow()) return;
  ShowOverlay();
  // Replaces the waiting routine of an earlier Init, so only one is left to hide the overlay.
  StopRoutine(waiting_);
  waiting_ = StartRoutine(WaitForConnection());
}

bool NoInternetOverlay::ShouldShow() const {
  const int32_t session = AskInt("NoInterentPopupSession", 0);
  const int32_t level = AskInt("NoInterentPopupLevel", 0);
  const int32_t commonLevel = AskInt("CommonLevel", 0);
  const SessionManager* sessions = SessionManager::instance.Get();
  const int32_t sessionNum = sessions ? sessions->sessionNum : 0;
  // Both counters must be multiples of their divisors. Settings of level 2 and session 1 give
  // divisors 3 and 2: common level 6 in session 4 shows the overlay, in session 5 it does not.
  return commonLevel % Divisor(level) == 0 && sessionNum % Divisor(session) == 0;
}

void NoInternetOverlay::ShowOverlay() {
  if (!overlay) return;
  // Touches are blocked at once, not when the fade ends; HideOverlay likewise releases them before
  // fading out.
  overlay->blocksRaycasts = true;
  FadeTo(1);
}

void NoInternetOverlay::HideOverlay() {
  if (!overlay) return;
  overlay->blocksRaycasts = false;
  FadeTo(0);
}

void NoInternetOverlay::FadeTo(float alpha) {
  engine::CanvasGroup& group = *overlay;
  engine::Tween::KillAll(&group);
  engine::FadeCanvasGroup(group, alpha, FADE_DURATION);
}

void NoInternetOverlay::CheckConnectivity() {
  resultCount = 0;
  successCount = 0;
  failCount = 0;
  std::string error = config_.websites.empty() ? "no address to probe" : "";
  for (const std::string& url : config_.websites) {
    const ProbeClient::ProbeId probe = client_->Start(url, config_.connectionTimeoutSeconds);
    const engine::RoutineId routine = probe ? StartRoutine(Probe(probe)) : engine::RoutineId{};
    if (!routine) {
      // No Probe routine took over this id, so no ProbeStop will end its transfer.
      client_->Stop(probe);
      error = "cannot probe " + url;
      break;
    }
    connectivityChecks.push_back(routine);
  }
  if (error.empty()) return;
  // A fault of the probing itself must never lock the player out.
  engine::Log::Error("The connectivity check did not start (" + error + "); taken as connected", ToString());
  StopChecks();
  // Makes the round look like a full success, 3 of 3 for three sites and 1 of 1 for none, so
  // Monitor leaves its wait at once with `connected` true. The checks are stopped first, so that
  // none of them can still change the counters.
  resultCount = std::max(ProbeCount(), 1);
  successCount = resultCount;
  failCount = 0;
}

void NoInternetOverlay::StopChecks() {
  for (engine::RoutineId routine : connectivityChecks) StopRoutine(routine);
  connectivityChecks.clear();
}

engine::Routine NoInternetOverlay::Monitor() {
  for (;;) {
    // With three sites the wait below ends at the first success, or at the third result when all
    // have failed.
    CheckConnectivity();
    while (successCount == 0 && resultCount < ProbeCount()) co_await engine::NextFrame{};
    connected = successCount > 0;
    // Stopping the slower routines also cancels their transfers through ProbeStop and keeps them
    // from counting into the next round.
    StopChecks();
    co_await engine::WaitRealSeconds{connected ? CONNECTED_MONITOR_INTERVAL : DISCONNECTED_RETRY_INTERVAL};
  }
}

engine::Routine NoInternetOverlay::Probe(ProbeClient::ProbeId id) {
  // Lives in the routine's frame, so it is destroyed both when the routine finishes and when
  // StopChecks drops it halfway.
  const ProbeStop stop(client_, id);
  while (client_->OutcomeOf(id) == ProbeClient::Outcome::Running) co_await engine::NextFrame{};
  if (client_->OutcomeOf(id) == ProbeClient::Outcome::ConnectionError)
    ++failCount;
  else
    ++successCount;
  ++resultCount;
}

engine::Routine NoInternetOverlay::WaitForConnection() {
  while (!connected) co_await engine::NextFrame{};
  HideOverlay();
}
