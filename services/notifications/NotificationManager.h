#pragma once
// Keeps the game's local notifications on the phone. Standard ones bring the player back: a
// planning pass places them within limits that grow with the level and hands out the configured
// texts in delivery order. Custom ones are scheduled by other features under a unique id for a
// local time of their choosing (moved out of the night). Obeys the player's notifications switch,
// remembers what it scheduled in "notifications.bin", and reports authorisation, deliveries and
// openings to analytics.
//
// Inert until its loading step (after "LevelManager") has run: a Schedule before it is ignored.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "services/notifications/NotificationConfig.h"
#include "services/notifications/NotificationContent.h"
#include "services/notifications/NotificationInternal.h"
#include "services/notifications/NotificationSave.h"

class NotificationManager : public engine::Component {
  COMPONENT_TYPE(NotificationManager)

 public:
  using Type = NotificationType;
  using Notification = StoredNotification;
  using Feel = NotificationFeel;
  using Internal = NotificationInternal;

  static constexpr const char* SAVE_FILE_NAME = NotificationSave::SAVE_FILE_NAME;
  static constexpr int32_t SAVE_FILE_VERSION = NotificationSave::SAVE_FILE_VERSION;
  static constexpr const char* STEP_NAME = "NotificationManager";
  static constexpr const char* AFTER_STEP = "LevelManager";

  static engine::Handle<NotificationManager> instance;

  NotificationConfig config;
  NotificationSave save;
  bool customUpdatedJustNow = false;
  bool authorizedJustNow = false;
  int32_t lastLimitIndex = 0;

  // The loading step.
  void Init();
  // Every game-scene start: rebuilds the plan after a custom change, a switch change or a new limit row.
  void OnInit();
  void OnSessionStart();
  // The settings menu, after the notifications switch changed.
  void OnPreferenceChanged();
  // A custom notification at a local time (LocalDateTime ticks); replaces a future one of that id.
  void Schedule(const std::string& uniqueId, int64_t dateTime, std::string_view title, std::string_view text,
                Feel feel);
  void Cancel(const std::string& uniqueId);
  // Whether an entry of that type and context id lies after now.
  bool IsScheduled(Type type, const std::string& contextId) const;
  // A notification was delivered while the game runs: every delivered entry is reported and dropped.
  void OnReceived(int32_t id);

  bool IsLoaded() const { return loaded_; }
  int32_t GetContentSeed() const { return save.contentSeed; }
  const std::vector<int64_t>& GetSessionStarts() const { return save.sessionStarts; }
  static std::string GetAnalyticsContextId(const Notification& notification);
  static std::string GetAnalyticsContentId(const Notification& notification);

  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Load();
  void InitFirstTime();
  void Save();
  void InitAuthorization();
  void UpdateAuthorization();
  void InitData();
  // Sends the received pair of every entry before now; returns how many were standard.
  int32_t ReportReceived(int64_t now);
  void AdvanceContentIndex(int32_t delivered);
  void CancelReceived();
  void ReScheduleStandards();
  void CancelScheduled(Type type);
  void CancelScheduled(Type type, const std::string& contextId);
  const Notification* GetResponded() const;

  std::string configPath_ = NotificationConfig::ASSET_PATH;
  bool loaded_ = false;
};
