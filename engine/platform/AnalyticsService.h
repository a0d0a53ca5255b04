#pragma once
// The phone's analytics service as the game reports to it: design events (an id of ":"-joined
// dimensions and a value), progression, resource and error events, three custom dimensions that
// later events carry, and remote values the service received. Nothing is current until the
// game's analytics set-up installs a service; reports made meanwhile are not sent.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };
enum class ErrorSeverity { Debug, Info, Warning, Error, Critical };

class AnalyticsService {
 public:
  static constexpr int CUSTOM_DIMENSION_COUNT = 3;
  using RemoteValues = std::map<std::string, std::string, std::less<>>;

  virtual ~AnalyticsService() = default;
  virtual void SendDesignEvent(std::string_view eventId, float value) = 0;
  virtual void SendProgressionEvent(ProgressionStatus status, std::string_view progressionId) = 0;
  virtual void SendResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                 std::string_view itemType, std::string_view itemId) = 0;
  virtual void SendErrorEvent(ErrorSeverity severity, std::string_view message) = 0;
  // `slot` is 1 to CUSTOM_DIMENSION_COUNT; another slot is logged and ignored.
  virtual void SetCustomDimension(int slot, std::string_view value) = 0;

  // The remote values replace the earlier ones and every remote-values listener is told.
  void ReceiveRemoteValues(RemoteValues values);
  std::optional<std::string> RemoteValue(std::string_view key) const;

  // Not owned; null when none is installed.
  static AnalyticsService* Current();
  static void SetCurrent(AnalyticsService* service);

  // Each sends to the current service, if any.
  static void DesignEvent(std::string_view eventId, float value = 1);
  static void ProgressionEvent(ProgressionStatus status, std::string_view progressionId);
  static void ResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                            std::string_view itemId);
  static void ErrorEvent(ErrorSeverity severity, std::string_view message);
  static void CustomDimension(int slot, std::string_view value);
  // The current service's remote value; none without a service or value.
  static std::optional<std::string> GetRemoteValue(std::string_view key);

  // Told on the main thread whenever any service received remote values; the id removes it.
  static int AddRemoteValuesListener(std::function<void()> listener);
  static void RemoveRemoteValuesListener(int id);

 private:
  RemoteValues remoteValues_;
};

}  // namespace engine
