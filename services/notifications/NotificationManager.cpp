/*
 * Keeps the saved notification list in step with what the phone has pending. The loading step
 * reads the save, applies the player's switch, reports what was delivered or tapped since the last
 * run, then drops passed entries and plans the standard ones anew. Until it sets loaded_, the
 * other entry points return early or skip their work. Later changes mostly set flags, and the
 * replanning they ask for waits for the next core Init event. Whatever changes the list afterwards
 * also writes the save file.
 */
#include "services/notifications/NotificationManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/ConfigAsset.h"
#include "engine/data/FieldReader.h"
#include "kernel/app/App.h"
#include "kernel/app/Singleton.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/preferences/Preferences.h"
#include "kernel/random/QRandom.h"
#include "kernel/save/GameSave.h"
#include "kernel/sessions/LocalDateTime.h"
#include "services/notifications/NotificationAnalytics.h"
#include "services/notifications/NotificationPlanner.h"
#include "services/notifications/NotificationTimes.h"

engine::Handle<NotificationManager> NotificationManager::instance;

namespace {
std::string NotificationTypeName(NotificationType type) { return type == NotificationType::CUSTOM ? "CUSTOM" : "STANDARD"; }

bool SwitchIsOn() {
  Preferences* preferences = Preferences::instance.Get();
  return preferences != nullptr && preferences->AreNotificationsOn();
}
}  // namespace

void NotificationManager::ReadFields(engine::FieldReader& fields) { fields.Read("config", configPath_); }

void NotificationManager::OnCreate() {
  // A config that fails to load leaves the default-constructed one in place.
  if (auto loaded = engine::LoadConfigAsset<NotificationConfig>(configPath_)) config = std::move(*loaded);
  Singleton::SetInstance(this, instance);
}

void NotificationManager::OnFirstFrame() {
  // The step runs later from the loading queue, so it holds a handle and checks it rather than
  // relying on this component still existing.
  engine::Handle<NotificationManager> self(this);
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([self] { if (self) self->Init(); }, STEP_NAME,
                               std::vector<std::string>{AFTER_STEP}, false);
  if (EventManager* events = EventManager::instance.Get()) {
    events->AddListener<Events::Core::Init>(this, [this] { OnInit(); });
    events->AddListener<Events::Core::SessionStart>(this, [this] { OnSessionStart(); });
  }
}

void NotificationManager::OnFrame() {
  if (loaded_) Internal::Poll();
}

// The order matters: the save must be read before the switch is compared with its old value, and
// InitData must report passed entries before CancelReceived erases them. Loaded_ comes last, so
// polling and outside calls start only on a complete state.
void NotificationManager::Init() {
  Load();
  Internal::Init();
  InitAuthorization();
  InitData();
  if (save.authorized) {
    CancelReceived();
    ReScheduleStandards();
  }
  Save();
  loaded_ = true;
}

void NotificationManager::Load() {
  if (!GameSave::Exists(SAVE_FILE_NAME)) {
    InitFirstTime();
    return;
  }
  GameSave file(GameSave::Type::READ, -1);
  file.Load(SAVE_FILE_NAME);
  save.Read(file);
  // Switching off empties the list, so entries beside "off" are damage; kept, they would be
  // reported and counted again at every start.
  if (!save.authorized && !save.notifications.empty()) {
    engine::Log::Error("notifications.bin lists " + std::to_string(save.notifications.size()) +
                           " notifications while they are off: dropped",
                       "Notifications");
    save.notifications.clear();
  }
}

void NotificationManager::InitFirstTime() {
  save = NotificationSave{};
  // Without this flag InitAuthorization would return before sending any authorisation analytics.
  save.authorizationRequested = true;
  save.authorizationFirstTimeAnalyticsSent = false;
  save.authorized = false;
  save.contentIndex = 0;
  // Drawn once and saved: with an unchanged config the same seed gives the same shuffled order at
  // each start, so contentIndex keeps its meaning between runs.
  save.contentSeed = Utils::QRandom::Index(2147483647);
  Save();
}

void NotificationManager::Save() {
  GameSave file(GameSave::Type::WRITE, SAVE_FILE_VERSION);
  save.Write(file);
  file.Save(SAVE_FILE_NAME);
}

void NotificationManager::InitAuthorization() {
  // Read before UpdateAuthorization overwrites it; the "later" events below depend on the
  // difference. The first report ever sends the plain authorized or declined event instead,
  // whatever the old value was.
  bool was = save.authorized;
  UpdateAuthorization();
  if (!save.authorizationRequested) return;
  if (!save.authorizationFirstTimeAnalyticsSent) {
    if (save.authorized) {
      NotificationAnalytics::OnAuthorized();
    } else {
      NotificationAnalytics::OnDeclined();
    }
    save.authorizationFirstTimeAnalyticsSent = true;
    return;
  }
  if (was && !save.authorized) NotificationAnalytics::OnDeclinedLater();
  if (!was && save.authorized) NotificationAnalytics::OnAuthorizedLater();
}

void NotificationManager::UpdateAuthorization() {
  bool was = save.authorized;
  save.authorized = SwitchIsOn();
  // Only the change from on to off clears the phone and the list together, which keeps the rule
  // that a switched-off save holds no entries.
  if (was && !save.authorized) {
    Internal::CancelAll();
    save.notifications.clear();
  }
}

void NotificationManager::InitData() {
  int32_t delivered = ReportReceived(LocalDateTime::Now());
  // The tapped entry is found in the saved list, so this must happen before CancelReceived, which
  // would erase it as already passed.
  if (const Notification* responded = GetResponded())
    NotificationAnalytics::OnResponded(GetAnalyticsContextId(*responded), GetAnalyticsContentId(*responded));
  AdvanceContentIndex(delivered);
}

int32_t NotificationManager::ReportReceived(int64_t now) {
  int32_t standards = 0;
  for (const Notification& entry : save.notifications) {
    // An entry counts as delivered once its time lies before now. With now at 1000 and entries at
    // 900 (standard), 950 (custom) and 1200 (standard), two are reported and 1 is returned,
    // because custom ones use up no configured text.
    if (entry.dateTime >= now) continue;
    NotificationAnalytics::OnReceived(GetAnalyticsContextId(entry), GetAnalyticsContentId(entry));
    if (entry.type == Type::STANDARD) ++standards;
  }
  return standards;
}

void NotificationManager::AdvanceContentIndex(int32_t delivered) {
  // Added in 64 bits so the sum cannot overflow before wrapping. With 8 contents, index 6 and 3
  // delivered, 9 wraps to 1.
  int64_t sum = int64_t{save.contentIndex} + delivered;
  int32_t count = config.GetStandardContentsLength();
  // Without contents the plain sum is kept; C++20 narrows it modulo 2^32.
  save.contentIndex = count > 0 ? NotificationPlanner::WrapContentIndex(sum, count) : static_cast<int32_t>(sum);
}

const NotificationManager::Notification* NotificationManager::GetResponded() const {
  int32_t id = Internal::GetRespondedId();
  // Scheduled ids start at 0, so the -1 that stands for no tap can't match an entry.
  if (id < 0) return nullptr;
  auto found = std::find_if(save.notifications.begin(), save.notifications.end(),
                            [id](const Notification& entry) { return entry.id == id; });
  return found == save.notifications.end() ? nullptr : &*found;
}

void NotificationManager::CancelReceived() {
  Internal::CancelAllReceived();
  int64_t now = LocalDateTime::Now();
  std::erase_if(save.notifications, [now](const Notification& entry) { return entry.dateTime < now; });
}

void NotificationManager::OnReceived(int32_t /*id*/) {
  if (!loaded_) return;
  // The delivered id isn't needed: every passed entry is reported here, then erased by
  // CancelReceived so that the next delivery doesn't report it again.
  AdvanceContentIndex(ReportReceived(LocalDateTime::Now()));
  CancelReceived();
  Save();
}

void NotificationManager::OnInit() {
  // The flags are cleared below even when no plan was made, so a change made while the switch is
  // off doesn't linger.
  if (loaded_ && save.authorized &&
      (customUpdatedJustNow || authorizedJustNow || config.GetLimitIndex() != lastLimitIndex)) {
    ReScheduleStandards();
    Save();
  }
  customUpdatedJustNow = false;
  authorizedJustNow = false;
}

void NotificationManager::OnSessionStart() {
  if (!loaded_) return;
  save.sessionStarts.push_back(LocalDateTime::Now());
  Save();
}

void NotificationManager::OnPreferenceChanged() {
  if (!loaded_) return;
  InitAuthorization();
  // Only marks the need for a plan; standard notifications return at the next OnInit, not at once.
  if (save.authorized) authorizedJustNow = true;
  Save();
}

void NotificationManager::CancelScheduled(Type type) {
  auto& list = save.notifications;
  if (list.empty()) return;
  int64_t now = LocalDateTime::Now();
  bool allStandard = std::all_of(list.begin(), list.end(), [](const Notification& e) { return e.type == Type::STANDARD; });
  // One call clears everything pending, which is allowed only while the list holds no custom
  // entry, as that would be cancelled too. Passed entries stay in the list.
  if (type == Type::STANDARD && allStandard) {
    Internal::CancelAllScheduled();
    std::erase_if(list, [now](const Notification& e) { return e.dateTime > now; });
    return;
  }
  // Walks backwards so that an erase shifts only entries already visited.
  for (size_t i = list.size(); i-- > 0;) {
    if (list[i].type != type || list[i].dateTime <= now) continue;
    Internal::CancelScheduled(list[i].id);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void NotificationManager::CancelScheduled(Type type, const std::string& contextId) {
  auto& list = save.notifications;
  int64_t now = LocalDateTime::Now();
  for (size_t i = list.size(); i-- > 0;) {
    if (list[i].type != type || list[i].contextId != contextId || list[i].dateTime <= now) continue;
    Internal::CancelScheduled(list[i].id);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool NotificationManager::IsScheduled(Type type, const std::string& contextId) const {
  int64_t now = LocalDateTime::Now();
  return std::any_of(save.notifications.begin(), save.notifications.end(), [&](const Notification& e) {
    return e.type == type && e.contextId == contextId && e.dateTime > now;
  });
}

void NotificationManager::ReScheduleStandards() {
  // Must precede the taken list, or the old plan's future times would block the new one. What
  // remains, custom and passed entries, still counts against the limit and policies.
  CancelScheduled(Type::STANDARD);
  lastLimitIndex = config.GetLimitIndex();
  const NotificationLimit& limit = NotificationTables::Limit(lastLimitIndex);
  std::vector<StandardContent> contents = config.GetStandardContents(save.contentSeed);
  std::vector<int64_t> taken;
  for (const Notification& entry : save.notifications) taken.push_back(entry.dateTime);

  NotificationPlanInput input;
  input.now = LocalDateTime::Now();
  input.sessionStarts = save.sessionStarts;
  input.store = App::GetTargetStore();
  // The saved content index is read but not advanced here, since only deliveries move it;
  // replanning therefore starts again from the same text.
  for (PlannedNotification& planned :
       NotificationPlanner::Plan(input, limit, std::move(taken), contents, save.contentIndex)) {
    int32_t id = Internal::Schedule(planned.dateTime, planned.content.title, planned.content.text,
                                    planned.content.color);
    save.notifications.push_back(
        {Type::STANDARD, id, planned.dateTime, std::move(planned.contextId), std::move(planned.content.id)});
  }
}

void NotificationManager::Schedule(const std::string& uniqueId, int64_t dateTime, std::string_view title,
                                   std::string_view text, Feel feel) {
  if (!loaded_ || !save.authorized) return;
  // Removes the future entry under this id first, so a repeated call replaces it instead of adding
  // a second.
  CancelScheduled(Type::CUSTOM, uniqueId);
  int64_t time = NotificationTimes::DelayOnNightTime(dateTime);
  NotificationContent content(uniqueId, title, text, feel);
  int32_t id = Internal::Schedule(time, content.title, content.text, content.color);
  if (id >= 0) save.notifications.insert(save.notifications.begin(), {Type::CUSTOM, id, time, uniqueId, uniqueId});
  // The standard plan was made around the old custom times, so it is rebuilt at the next OnInit.
  customUpdatedJustNow = true;
  Save();
}

void NotificationManager::Cancel(const std::string& uniqueId) {
  if (!loaded_ || !save.authorized) return;
  // Asked before cancelling, because afterwards the entry is gone and the answer would be false.
  bool wasScheduled = IsScheduled(Type::CUSTOM, uniqueId);
  CancelScheduled(Type::CUSTOM, uniqueId);
  // Only a real cancel asks for a new plan; a mark an earlier Schedule set stays.
  if (wasScheduled) customUpdatedJustNow = true;
  Save();
}

std::string NotificationManager::GetAnalyticsContextId(const Notification& notification) {
  return NotificationTypeName(notification.type) + "_" + notification.contextId;
}

std::string NotificationManager::GetAnalyticsContentId(const Notification& notification) {
  return NotificationTypeName(notification.type) + "_" + notification.contentId;
}
