#pragma once
// The 32 named layers of scene objects; the names come from the project's layer settings.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int COUNT = 32;
  static constexpr int DEFAULT = 0;

  static void SetName(int layer, std::string name);
  static const std::string& Name(int layer);
  static std::optional<int> Find(std::string_view name);
  // A bit mask of the named layers; unknown names add nothing.
  static uint32_t Mask(std::initializer_list<std::string_view> names);
  static void ResetToDefaults();

 private:
  static std::array<std::string, COUNT>& Names();
};

}  // namespace engine
