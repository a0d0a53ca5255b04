#pragma once
// Reads typed fields out of a JSON object of scene, prefab or configuration data. A missing key
// keeps the caller's default; a value of the wrong type throws DataError naming the key's path,
// which the loaders turn into one logged error and a clean failure.

#include <cstdint>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FieldReader {
 public:
  FieldReader(const nlohmann::json& object, std::string path);

  const std::string& path() const { return path_; }
  const nlohmann::json& json() const { return object_; }
  bool Has(std::string_view key) const;

  // Reads `key` into `out` when present; returns whether it was.
  template <class T>
  bool Read(std::string_view key, T& out) const {
    const nlohmann::json* value = Find(key);
    if (!value) return false;
    Convert(*value, out, KeyPath(key));
    return true;
  }
  // Like Read, but a missing key is an error too.
  template <class T>
  void Require(std::string_view key, T& out) const {
    if (!Read(key, out)) throw DataError(KeyPath(key) + ": missing");
  }
  // A nested object; an absent key gives an empty object.
  FieldReader Child(std::string_view key) const;
  // Each element of an array of objects.
  std::vector<FieldReader> Children(std::string_view key) const;

  std::string KeyPath(std::string_view key) const;

  static void Convert(const nlohmann::json& value, bool& out, const std::string& path);
  static void Convert(const nlohmann::json& value, int32_t& out, const std::string& path);
  static void Convert(const nlohmann::json& value, int64_t& out, const std::string& path);
  static void Convert(const nlohmann::json& value, float& out, const std::string& path);
  static void Convert(const nlohmann::json& value, double& out, const std::string& path);
  static void Convert(const nlohmann::json& value, std::string& out, const std::string& path);
  static void Convert(const nlohmann::json& value, glm::vec2& out, const std::string& path);
  static void Convert(const nlohmann::json& value, glm::vec3& out, const std::string& path);
  // Colours and 4-vectors: [r, g, b, a] or "#RRGGBB" / "#RRGGBBAA".
  static void Convert(const nlohmann::json& value, glm::vec4& out, const std::string& path);
  template <class E>
    requires std::is_enum_v<E>
  static void Convert(const nlohmann::json& value, E& out, const std::string& path) {
    int32_t raw = 0;
    Convert(value, raw, path);
    out = static_cast<E>(raw);
  }
  template <class T>
  static void Convert(const nlohmann::json& value, std::vector<T>& out, const std::string& path) {
    if (!value.is_array()) throw DataError(path + ": expected an array");
    out.clear();
    for (size_t i = 0; i < value.size(); ++i) {
      T item{};
      Convert(value[i], item, path + "[" + std::to_string(i) + "]");
      out.push_back(std::move(item));
    }
  }

 private:
  const nlohmann::json* Find(std::string_view key) const;

  const nlohmann::json& object_;
  std::string path_;
};

// Parses a JSON file; throws DataError naming the file on a syntax error or a missing file.
nlohmann::json ReadJsonFile(const std::string& path);

}  // namespace engine
