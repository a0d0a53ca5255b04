/*
 * Keeps all settings in one JSON object in memory, filled from the file by the constructor.
 * Getters and setters work on that object alone, so changes reach the disk only through Flush,
 * which writes the whole object again. A getter answers with no value when the key is missing or
 * holds another type, so callers need no separate type check.
 */
#include "engine/platform/DesktopKeyValueStore.h"

#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

std::filesystem::path DesktopKeyValueStore::DefaultPath() { return Paths::DataDir() / FILE_NAME; }

DesktopKeyValueStore::DesktopKeyValueStore(std::filesystem::path path) : path_(std::move(path)) { Read(); }

void DesktopKeyValueStore::Read() {
  std::optional<std::string> text = Paths::ReadFile(path_);
  if (!text) return;
  nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  // Catches unparsable text as well as valid JSON of another kind, such as an array. values_ then
  // stays the empty object it started as.
  if (!parsed.is_object()) {
    Log::Error("Stored settings are damaged and were ignored", path_.string());
    return;
  }
  values_ = std::move(parsed);
}

bool DesktopKeyValueStore::HasKey(std::string_view key) const { return values_.contains(key); }

std::optional<int32_t> DesktopKeyValueStore::GetInt(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->is_number_integer()) return std::nullopt;
  int64_t value = it->get<int64_t>();
  // A larger number in the file is refused instead of being cut down: 3000000000 gives no value,
  // where a plain cast would turn it negative.
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<std::string> DesktopKeyValueStore::GetString(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

void DesktopKeyValueStore::SetInt(std::string_view key, int32_t value) { values_[std::string(key)] = value; }

void DesktopKeyValueStore::SetString(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
}

bool DesktopKeyValueStore::Flush() {
  std::error_code error;
  // This overload does not throw; the outcome of the write below decides what Flush returns.
  std::filesystem::create_directories(path_.parent_path(), error);
  // Replacement marks keep a non-UTF-8 string from making the whole file unwritable.
  std::string text = values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  FileResult result = WriteFileAtomically(path_, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  if (!result.ok) Log::Error("Could not store settings: " + result.error, path_.string());
  return result.ok;
}

}  // namespace engine
