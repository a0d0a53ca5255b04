#pragma once
// The phone's local-notification service as the game uses it: one channel, notifications with an
// explicit id handed over for a fire time (a UTC instant), cancelling pending ones, clearing the
// delivered ones from the tray, the id of the notification whose tap opened the app, and word of
// a notification delivered while the app runs. Nothing is current until the host installs a
// service; calls made meanwhile do nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <glm/vec4.hpp>

namespace engine {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int32_t importance = 0;  // 4: high
};

struct LocalNotification {
  int32_t id = 0;
  std::string title;
  std::string text;
  glm::vec4 color{1.0f};
  std::string smallIcon;
  std::string largeIcon;
  std::string channel;
  int64_t fireTimeUtc = 0;  // ticks of 100 ns since 0001-01-01 00:00 UTC
};

class LocalNotifications {
 public:
  using DeliveryListener = std::function<void(const LocalNotification&)>;

  virtual ~LocalNotifications() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // A pending notification with the same id is replaced.
  virtual void Send(const LocalNotification& notification) = 0;
  virtual void Cancel(int32_t id) = 0;
  virtual void CancelAllPending() = 0;
  virtual void ClearDelivered() = 0;
  // The id of the notification whose tap opened the app; -1 when it was opened otherwise.
  virtual int32_t RespondedId() const = 0;
  // Delivers what fell due before `utcNow`, telling every listener; main thread only, once per frame.
  virtual void Poll(int64_t utcNow) = 0;

  // Listeners hear of each notification delivered while the app runs; the id removes one.
  int AddDeliveryListener(DeliveryListener listener);
  void RemoveDeliveryListener(int id);

  // Not owned; null when none is installed.
  static LocalNotifications* Current();
  static void SetCurrent(LocalNotifications* service);

 protected:
  void TellDelivered(const LocalNotification& notification);

 private:
  std::map<int, DeliveryListener> listeners_;
  int nextListenerId_ = 1;
};

}  // namespace engine
