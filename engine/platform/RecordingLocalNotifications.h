/*
 * Send, Cancel and Poll work on public vectors that a test reads directly. A notification waits in
 * pending until it is cancelled, replaced or found due by Poll, which moves it to delivered and
 * tells the listeners. The sent and cancelled vectors only grow, so they still show calls whose
 * effect on pending is gone.
 */
#pragma once
// Local notifications for tests: keeps what was registered, sent, cancelled and cleared, delivers
// due ones from Poll like the phone would, and answers the opening tap as scripted.

#include <algorithm>
#include <vector>

#include "engine/platform/LocalNotifications.h"

namespace engine {

class RecordingLocalNotifications : public LocalNotifications {
 public:
  void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
  void Send(const LocalNotification& notification) override {
    // Replaces within pending only: after two sends with id 7, pending holds the later one and
    // sent holds both.
    std::erase_if(pending, [&](const LocalNotification& p) { return p.id == notification.id; });
    pending.push_back(notification);
    sent.push_back(notification);
  }
  void Cancel(int32_t id) override {
    // Recorded even when no pending notification has this id.
    cancelled.push_back(id);
    std::erase_if(pending, [&](const LocalNotification& p) { return p.id == id; });
  }
  void CancelAllPending() override {
    ++cancelAllPendingCalls;
    pending.clear();
  }
  void ClearDelivered() override {
    ++clearDeliveredCalls;
    delivered.clear();
  }
  int32_t RespondedId() const override { return respondedId; }
  void Poll(int64_t utcNow) override {
    std::vector<LocalNotification> due;
    // The comparison is strict: at utcNow 100 a fire time of 99 is due, while 100 waits for a
    // later Poll. Due ones keep their order in pending and are not sorted by fire time.
    for (const LocalNotification& p : pending)
      if (p.fireTimeUtc < utcNow) due.push_back(p);
    // They leave pending before any listener runs, so a listener may send or cancel while the loop
    // below walks its own copy.
    std::erase_if(pending, [&](const LocalNotification& p) { return p.fireTimeUtc < utcNow; });
    for (const LocalNotification& d : due) {
      delivered.push_back(d);
      TellDelivered(d);
    }
  }

  std::vector<NotificationChannel> channels;
  std::vector<LocalNotification> sent;
  std::vector<LocalNotification> pending;
  std::vector<LocalNotification> delivered;
  std::vector<int32_t> cancelled;
  int cancelAllPendingCalls = 0;
  int clearDeliveredCalls = 0;
  int32_t respondedId = -1;
};

}  // namespace engine
