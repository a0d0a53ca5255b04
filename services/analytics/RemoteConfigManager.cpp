/*
 * Answers lookups of remote values and announces their arrival on the event bus.
 * ReceiveDesktopValues passes the values file to the service, whose listener starts
 * AnnounceAfterLoading, which holds the event back until loading is done.
 */
#include "services/analytics/RemoteConfigManager.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/DesktopRemoteValues.h"
#include "kernel/app/Singleton.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ServiceEvents.h"
#include "kernel/loading/ResourceManager.h"

engine::Handle<RemoteConfigManager> RemoteConfigManager::instance;

std::string RemoteConfigManager::GetConfig(std::string_view key, std::string_view defaultValue) {
  std::optional<std::string> value = engine::AnalyticsService::GetRemoteValue(key);
  return value ? *value : std::string(defaultValue);
}

void RemoteConfigManager::OnCreate() {
  Singleton::SetInstance(this, instance);
  // The listener is kept outside this component, so it checks a handle before calling back.
  engine::Handle<RemoteConfigManager> self(this);
  listenerId_ = engine::AnalyticsService::AddRemoteValuesListener([self] {
    if (self) self->OnRemoteValuesUpdated();
  });
}

void RemoteConfigManager::OnFirstFrame() { StartRoutine(ReceiveDesktopValues()); }

engine::Routine RemoteConfigManager::ReceiveDesktopValues() {
  auto started = [] { return engine::AnalyticsService::Current() != nullptr; };
  co_await engine::WaitUntil{started};
  co_await engine::WaitRealSeconds{DESKTOP_VALUES_DELAY_SECONDS};
  engine::AnalyticsService* service = engine::AnalyticsService::Current();
  std::optional<engine::AnalyticsService::RemoteValues> values =
      engine::DesktopRemoteValues::Read(engine::Paths::DataDir() / engine::DesktopRemoteValues::FILE_NAME);
  // The service is fetched after the delay and checked, since it may have gone during the wait. A
  // missing or empty file delivers nothing, and so causes no announcement from here.
  if (service && values && !values->empty()) service->ReceiveRemoteValues(std::move(*values));
}

void RemoteConfigManager::OnDestroy() { engine::AnalyticsService::RemoveRemoteValuesListener(listenerId_); }

void RemoteConfigManager::OnRemoteValuesUpdated() {
  // A second arrival during loading replaces the waiting announcement, so the two lead to one
  // event.
  StopRoutine(announcing_);
  announcing_ = StartRoutine(AnnounceAfterLoading());
}

engine::Routine RemoteConfigManager::AnnounceAfterLoading() {
  for (;;) {
    // Looked up again each frame, so a manager that appears late is still found; until one exists,
    // the routine keeps waiting.
    const ResourceManager* loading = ResourceManager::instance.Get();
    if (loading && loading->IsLoadingDone()) break;
    co_await engine::EndOfFrame{};
  }
  if (EventManager* bus = EventManager::instance.Get())
    bus->Call<Events::Analytics::RemoteConfigReceived>();
  else
    engine::Log::Error("No event bus: the arrival of remote values is not announced", ToString());
}
