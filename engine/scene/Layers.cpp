/*
 * Maps layer numbers to names and back through one shared table, filled with the defaults on first
 * use. Numbers out of range are ignored or give an empty name.
 */
#include "engine/scene/Layers.h"

namespace engine {

namespace {
std::array<std::string, Layers::COUNT> DefaultNames() {
  std::array<std::string, Layers::COUNT> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}
}  // namespace

std::array<std::string, Layers::COUNT>& Layers::Names() {
  static std::array<std::string, COUNT> names = DefaultNames();
  return names;
}

void Layers::SetName(int layer, std::string name) {
  if (layer >= 0 && layer < COUNT) Names()[layer] = std::move(name);
}

const std::string& Layers::Name(int layer) {
  static const std::string none;
  return layer >= 0 && layer < COUNT ? Names()[layer] : none;
}

std::optional<int> Layers::Find(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them,
  // layer 3 under the defaults.
  if (name.empty()) return std::nullopt;
  for (int i = 0; i < COUNT; ++i)
    if (Names()[i] == name) return i;
  return std::nullopt;
}

// With the default names, "Default" and "UI" give 1 << 0 | 1 << 5 = 33.
uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (auto name : names)
    if (auto layer = Find(name)) mask |= 1u << *layer;
  return mask;
}

void Layers::ResetToDefaults() { Names() = DefaultNames(); }

}  // namespace engine
