#pragma once
// The standard contexts: each proposes one delivery time for the planning pass, which asks them in
// table order and adds every accepted time to the taken list before asking the next.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kernel/app/AppStore.h"
#include "services/notifications/NotificationTimes.h"

// What a context may look at: the clock read once per pass, the saved session starts, the store.
struct NotificationPlanInput {
  int64_t now = 0;
  std::span<const int64_t> sessionStarts;
  AppStore store = AppStore::UNDEFINED;
};

struct NotificationProposal {
  int64_t dateTime = 0;
  std::string contextId;
};

class StandardContext {
 public:
  virtual ~StandardContext() = default;
  // The raw time when it keeps the limit and the policies against the taken times.
  virtual std::optional<NotificationProposal> GetData(const NotificationPlanInput& input, const NotificationLimit& limit,
                                                      std::span<const int64_t> taken) const;
  virtual std::optional<int64_t> GetDateTime(const NotificationPlanInput& input) const = 0;
  virtual std::string GetContextId(const NotificationPlanInput& input) const = 0;
};

// `hour` hours (plus `day` days) after now.
class ReminderContext : public StandardContext {
 public:
  ReminderContext(int32_t day, int32_t hour) : day_(day), hour_(hour) {}
  std::optional<int64_t> GetDateTime(const NotificationPlanInput& input) const override;
  std::string GetContextId(const NotificationPlanInput& input) const override;

 private:
  int32_t day_;
  int32_t hour_;
};

// Within an hour of `hour`:00 on the current notification day's date plus `day`; at least 2 h ahead.
class DailyHotSpotContext : public StandardContext {
 public:
  DailyHotSpotContext(int32_t day, int32_t hour) : day_(day), hour_(hour) {}
  std::optional<int64_t> GetDateTime(const NotificationPlanInput& input) const override;
  std::string GetContextId(const NotificationPlanInput& input) const override;

 private:
  int32_t day_;
  int32_t hour_;
};

// Within an hour of `hour`:00 on the next `dayOfWeek` (Sunday 0), never today, plus `week` weeks.
class WeeklyHotSpotContext : public StandardContext {
 public:
  WeeklyHotSpotContext(int32_t week, int32_t dayOfWeek, int32_t hour) : week_(week), dayOfWeek_(dayOfWeek), hour_(hour) {}
  std::optional<int64_t> GetDateTime(const NotificationPlanInput& input) const override;
  std::string GetContextId(const NotificationPlanInput& input) const override;
  // The stores whose week ends on Friday shift the weekday two days back.
  static int32_t GetLocalizedEquivalent(int32_t dayOfWeek, AppStore store);

 private:
  int32_t week_;
  int32_t dayOfWeek_;
  int32_t hour_;
};

// Inside the three-hour bucket the player most often starts a session in, `day` days on.
class UserHotSpotContext : public StandardContext {
 public:
  static constexpr int32_t BUCKET_HOURS = 3;
  static constexpr int32_t BUCKET_COUNT = 24 / BUCKET_HOURS;
  static constexpr int32_t MIN_BUCKET_COUNT = 2;

  explicit UserHotSpotContext(int32_t day) : day_(day) {}
  std::optional<int64_t> GetDateTime(const NotificationPlanInput& input) const override;
  std::string GetContextId(const NotificationPlanInput& input) const override;
  // Bucket 0 holds starts from 23:00 to 02:00, bucket 7 from 20:00 to 23:00.
  static std::vector<int32_t> GetBuckets(std::span<const int64_t> sessionStarts);

 private:
  int32_t day_;
};

// The first member that proposes a time.
class MixedContext : public StandardContext {
 public:
  explicit MixedContext(std::vector<std::shared_ptr<const StandardContext>> contexts) : contexts_(std::move(contexts)) {}
  std::optional<NotificationProposal> GetData(const NotificationPlanInput& input, const NotificationLimit& limit,
                                              std::span<const int64_t> taken) const override;
  std::optional<int64_t> GetDateTime(const NotificationPlanInput&) const override { return std::nullopt; }
  std::string GetContextId(const NotificationPlanInput&) const override { return {}; }

 private:
  std::vector<std::shared_ptr<const StandardContext>> contexts_;
};

class NotificationTables {
 public:
  static constexpr int32_t LIMIT_ROWS = 8;
  static const std::vector<std::shared_ptr<const StandardContext>>& StandardContexts();
  static const NotificationLimit& Limit(int32_t row);
  // The number of leading thresholds the level has reached, at most the last row.
  static int32_t GetLimitIndex(std::span<const int32_t> levelThresholds, int32_t level);
};
