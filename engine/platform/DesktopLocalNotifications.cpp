/*
 * Keeps channels, pending notifications and delivered ones in three lists that mirror one JSON
 * file. Each change to the lists is followed by a Write of the whole file, so the schedule
 * survives a restart. TakeDue is the one place where a notification moves from pending to
 * delivered; the constructor uses it to catch up and Poll uses it while running. Poll has to be
 * called regularly, as no timer runs here.
 */
#include "engine/platform/DesktopLocalNotifications.h"

#include <algorithm>
#include <ctime>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {
constexpr const char* LOG_CONTEXT = "Notifications";
constexpr int64_t TICKS_PER_SECOND = 10'000'000;
constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;  // 1970-01-01 00:00 UTC

// For people reading the file; the tick count is what is read back.
std::string UtcText(int64_t ticks) {
  // The division drops fractions of a second: 15,000,000 ticks after the epoch give 1 second and
  // the text 1970-01-01T00:00:01Z.
  int64_t seconds = (ticks - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND;
  auto time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  char text[32] = "";
  // A time that gmtime_r cannot represent leaves the text empty.
  if (gmtime_r(&time, &utc) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

nlohmann::json ToJson(const LocalNotification& n) {
  return {{"id", n.id},
          {"fireTime", n.fireTimeUtc},
          {"fireTimeText", UtcText(n.fireTimeUtc)},
          {"title", n.title},
          {"text", n.text},
          {"color", {n.color.r, n.color.g, n.color.b, n.color.a}},
          {"smallIcon", n.smallIcon},
          {"largeIcon", n.largeIcon},
          {"channel", n.channel}};
}

// The at() calls throw when a field is missing or too short, and Read catches that for the file as
// a whole. The icons and the channel are optional and default to empty.
LocalNotification FromJson(const nlohmann::json& j) {
  LocalNotification n;
  n.id = j.at("id").get<int32_t>();
  n.fireTimeUtc = j.at("fireTime").get<int64_t>();
  n.title = j.at("title").get<std::string>();
  n.text = j.at("text").get<std::string>();
  const auto& color = j.at("color");
  n.color = {color.at(0).get<float>(), color.at(1).get<float>(), color.at(2).get<float>(), color.at(3).get<float>()};
  n.smallIcon = j.value("smallIcon", "");
  n.largeIcon = j.value("largeIcon", "");
  n.channel = j.value("channel", "");
  return n;
}

void EraseId(std::vector<LocalNotification>& list, int32_t id) {
  std::erase_if(list, [id](const LocalNotification& n) { return n.id == id; });
}
}  // namespace

DesktopLocalNotifications::DesktopLocalNotifications(std::filesystem::path file, int32_t respondedId, int64_t utcNow)
    : file_(std::move(file)), respondedId_(respondedId) {
  Read();
  // What fell due while the program was not running moves to the delivered list without the log
  // line and the TellDelivered call that Poll makes. With nothing due the file is left untouched,
  // even one that was just found damaged.
  if (!TakeDue(utcNow).empty()) Write();
}

void DesktopLocalNotifications::Read() {
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;
  try {
    nlohmann::json root = nlohmann::json::parse(in);
    for (const auto& c : root.value("channels", nlohmann::json::array()))
      channels_.push_back({c.at("id").get<std::string>(), c.value("name", ""), c.value("description", ""),
                           c.value("importance", 0)});
    for (const auto& n : root.value("pending", nlohmann::json::array())) pending_.push_back(FromJson(n));
    for (const auto& n : root.value("delivered", nlohmann::json::array())) delivered_.push_back(FromJson(n));
  } catch (const std::exception& error) {
    Log::Error("The notification schedule " + file_.string() + " is damaged (" + error.what() + "): starting empty",
               LOG_CONTEXT);
    // The exception may come halfway through, after some entries were added, so all three lists
    // are emptied to avoid a partial schedule.
    channels_.clear();
    pending_.clear();
    delivered_.clear();
  }
}

void DesktopLocalNotifications::Write() const {
  nlohmann::json root = {{"channels", nlohmann::json::array()},
                         {"pending", nlohmann::json::array()},
                         {"delivered", nlohmann::json::array()}};
  for (const NotificationChannel& c : channels_)
    root["channels"].push_back(
        {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
  for (const LocalNotification& n : pending_) root["pending"].push_back(ToJson(n));
  for (const LocalNotification& n : delivered_) root["delivered"].push_back(ToJson(n));
  std::string text = root.dump(2) + "\n";
  FileResult result =
      WriteFileAtomically(file_, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  if (!result.ok) Log::Error("Cannot write the notification schedule: " + result.error, LOG_CONTEXT);
}

std::vector<LocalNotification> DesktopLocalNotifications::TakeDue(int64_t utcNow) {
  std::vector<LocalNotification> due;
  // The comparison is strict: a notification set for tick 100 is not due at 100 but is at 101. The
  // erase below has to use the same condition, or entries would be lost or delivered twice.
  for (const LocalNotification& n : pending_)
    if (n.fireTimeUtc < utcNow) due.push_back(n);
  if (due.empty()) return due;
  std::erase_if(pending_, [utcNow](const LocalNotification& n) { return n.fireTimeUtc < utcNow; });
  // Delivery goes by fire time, and notifications with equal times keep the order in which they
  // were sent.
  std::stable_sort(due.begin(), due.end(),
                   [](const LocalNotification& a, const LocalNotification& b) { return a.fireTimeUtc < b.fireTimeUtc; });
  delivered_.insert(delivered_.end(), due.begin(), due.end());
  return due;
}

void DesktopLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  auto same = std::find_if(channels_.begin(), channels_.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
  // A known id is updated in place, so each channel appears once and keeps its position.
  if (same != channels_.end()) {
    *same = channel;
  } else {
    channels_.push_back(channel);
  }
  Write();
}

void DesktopLocalNotifications::Send(const LocalNotification& notification) {
  // Sending an id that is still pending replaces the earlier notification, which is how one is
  // rescheduled. A delivered one with the same id stays in its list.
  EraseId(pending_, notification.id);
  pending_.push_back(notification);
  Write();
}

void DesktopLocalNotifications::Cancel(int32_t id) {
  // Only the pending list is searched, so cancelling an id that was already delivered leaves that
  // entry alone.
  EraseId(pending_, id);
  Write();
}

void DesktopLocalNotifications::CancelAllPending() {
  pending_.clear();
  Write();
}

void DesktopLocalNotifications::ClearDelivered() {
  delivered_.clear();
  Write();
}

void DesktopLocalNotifications::Poll(int64_t utcNow) {
  std::vector<LocalNotification> due = TakeDue(utcNow);
  if (due.empty()) return;
  // The move is stored before anyone is told, so a crash during the calls below does not deliver
  // the same notifications again at the next start. The loop runs over its own copy, which later
  // changes to the lists cannot disturb.
  Write();
  for (const LocalNotification& n : due) {
    Log::Message("Notification " + std::to_string(n.id) + " delivered: " + n.title + " / " + n.text, LOG_CONTEXT);
    TellDelivered(n);
  }
}

}  // namespace engine
