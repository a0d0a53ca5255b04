/*
 * Turns each report into a JSON record and passes it to the sink as text. Every Send method
 * follows the same path: Record builds the common fields and adds the custom dimensions set so
 * far, the method adds its own fields, and Emit serializes the result. The dimensions are the only
 * state kept between reports, so setting one affects later records and not those already written.
 */
#include "engine/platform/DesktopAnalyticsService.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

#include "engine/core/Log.h"
#include "engine/host/Engine.h"

namespace engine {
namespace {
std::string WallTimeUtc() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  // The remainder keeps only the part below one second: 1700000000123 ms since the epoch gives
  // 123.
  auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[96];
  // tm_year counts from 1900 and tm_mon from 0, so the values 124 and 0 print as 2024-01.
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
  return text;
}

// Dimension keys as the service names them: "dimension01".
std::string DimensionKey(int slot) {
  char text[16];
  std::snprintf(text, sizeof text, "dimension%02d", slot);
  return text;
}
}  // namespace

DesktopAnalyticsService::DesktopAnalyticsService(std::unique_ptr<AnalyticsLineSink> sink) : sink_(std::move(sink)) {}

std::string_view DesktopAnalyticsService::StatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: return "fail";
  }
  // Reached only by a value outside the listed enumerators, for example one made by a cast.
  return "unknown";
}

std::string_view DesktopAnalyticsService::FlowName(ResourceFlow flow) {
  return flow == ResourceFlow::Source ? "source" : "sink";
}

std::string_view DesktopAnalyticsService::SeverityName(ErrorSeverity severity) {
  switch (severity) {
    case ErrorSeverity::Debug: return "debug";
    case ErrorSeverity::Info: return "info";
    case ErrorSeverity::Warning: return "warning";
    case ErrorSeverity::Error: return "error";
    case ErrorSeverity::Critical: return "critical";
  }
  return "unknown";
}

nlohmann::json DesktopAnalyticsService::Record(std::string_view kind) const {
  nlohmann::json record;
  // Reports can be made while no engine exists; their real time is then 0.
  record["real"] = Engine::Exists() ? Engine::Get().clock().realtime() : 0.0;
  record["wall"] = WallTimeUtc();
  record["kind"] = kind;
  // Slots count from 1 and the array from 0, so dimensions_[0] is written as "dimension01". Empty
  // slots are left out of the record altogether.
  for (int slot = 1; slot <= CUSTOM_DIMENSION_COUNT; ++slot)
    if (!dimensions_[slot - 1].empty()) record[DimensionKey(slot)] = dimensions_[slot - 1];
  return record;
}

void DesktopAnalyticsService::Emit(const nlohmann::json& record) {
  // Replacing broken UTF-8 keeps the writer from throwing; the escapes keep each record one line.
  sink_->Write(record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void DesktopAnalyticsService::SendDesignEvent(std::string_view eventId, float value) {
  nlohmann::json record = Record("design");
  record["id"] = eventId;
  record["value"] = value;
  Emit(record);
}

void DesktopAnalyticsService::SendProgressionEvent(ProgressionStatus status, std::string_view progressionId) {
  nlohmann::json record = Record("progression");
  record["status"] = StatusName(status);
  record["id"] = progressionId;
  Emit(record);
}

void DesktopAnalyticsService::SendResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                                std::string_view itemType, std::string_view itemId) {
  nlohmann::json record = Record("resource");
  record["flow"] = FlowName(flow);
  record["currency"] = currency;
  record["amount"] = amount;
  record["itemType"] = itemType;
  record["itemId"] = itemId;
  Emit(record);
}

void DesktopAnalyticsService::SendErrorEvent(ErrorSeverity severity, std::string_view message) {
  nlohmann::json record = Record("error");
  record["severity"] = SeverityName(severity);
  record["message"] = message;
  Emit(record);
}

void DesktopAnalyticsService::SetCustomDimension(int slot, std::string_view value) {
  // Checked before indexing, because slot 0 would otherwise address the element before the array.
  // A refused slot changes nothing.
  if (slot < 1 || slot > CUSTOM_DIMENSION_COUNT) {
    Log::Error("Analytics has no custom dimension " + std::to_string(slot));
    return;
  }
  // The text is copied, so the caller's buffer may go away. An empty value clears the slot, since
  // Record skips empty ones.
  dimensions_[slot - 1] = value;
}

}  // namespace engine
