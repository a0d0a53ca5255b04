#pragma once
// Local notifications on the desktop: the channels and the pending and delivered ("tray")
// notifications live in a schedule file in the data folder, rewritten whole and atomically after
// each change, fire times as UTC instants. Opening it moves every notification whose time has
// passed to the tray, as the phone would have delivered it meanwhile; while the game runs, Poll
// delivers the due ones, logs a line and tells the listeners. The opening tap is given by the
// command line.

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/platform/LocalNotifications.h"

namespace engine {

class DesktopLocalNotifications : public LocalNotifications {
 public:
  static constexpr const char* FILE_NAME = "notification-schedule.json";

  // A missing file is an empty schedule; a damaged one is logged and replaced at the next change.
  DesktopLocalNotifications(std::filesystem::path file, int32_t respondedId, int64_t utcNow);

  void RegisterChannel(const NotificationChannel& channel) override;
  void Send(const LocalNotification& notification) override;
  void Cancel(int32_t id) override;
  void CancelAllPending() override;
  void ClearDelivered() override;
  int32_t RespondedId() const override { return respondedId_; }
  void Poll(int64_t utcNow) override;

  const std::vector<LocalNotification>& pending() const { return pending_; }
  const std::vector<LocalNotification>& delivered() const { return delivered_; }

 private:
  void Read();
  void Write() const;
  // Moves the due ones to the tray, earliest first; returns them.
  std::vector<LocalNotification> TakeDue(int64_t utcNow);

  std::filesystem::path file_;
  int32_t respondedId_;
  std::vector<NotificationChannel> channels_;
  std::vector<LocalNotification> pending_;
  std::vector<LocalNotification> delivered_;
};

}  // namespace engine
