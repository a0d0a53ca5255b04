#pragma once
// The platform's stored key-value settings: small typed values under string keys that survive
// restarts, written to storage on Flush(). One store is current for the process; the desktop
// one is made on first use in the persistent data folder.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  // Empty when the key is absent or holds another type.
  virtual std::optional<int32_t> GetInt(std::string_view key) const = 0;
  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  // Writes the values to storage; false (with a logged error) when that failed.
  virtual bool Flush() = 0;

  static KeyValueStore& Current();
  // Replaces the current store (the host or a test picks where settings live); null resets to
  // the default desktop store, made again on next use.
  static void SetCurrent(std::unique_ptr<KeyValueStore> store);
};

}  // namespace engine
