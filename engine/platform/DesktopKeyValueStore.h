#pragma once
// Stored settings on the desktop: one JSON object in a file of the persistent data folder, read
// whole when the store is made and replaced atomically at each flush.

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"

namespace engine {

class DesktopKeyValueStore final : public KeyValueStore {
 public:
  static constexpr const char* FILE_NAME = "settings.json";
  static std::filesystem::path DefaultPath();

  // A missing file is an empty store; a damaged one logs an error and reads as empty.
  explicit DesktopKeyValueStore(std::filesystem::path path);

  bool HasKey(std::string_view key) const override;
  std::optional<int32_t> GetInt(std::string_view key) const override;
  std::optional<std::string> GetString(std::string_view key) const override;
  void SetInt(std::string_view key, int32_t value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool Flush() override;

 private:
  void Read();

  std::filesystem::path path_;
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
