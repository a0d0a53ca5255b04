#pragma once
// Argument parsers of console commands, one per parameter type, and the text form of returned
// values. A parameter type without a parser does not compile, so a command can never be
// registered with an argument it could not read.

#include <array>
#include <concepts>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace console_detail {
template <class T, class... Options>
concept OneOf = (std::same_as<T, Options> || ...);

std::optional<bool> ParseBool(std::string_view text);
template <class T>
std::optional<T> ParseInteger(std::string_view text);
template <class T>
std::optional<T> ParseReal(std::string_view text);
template <int N>
std::optional<glm::vec<N, float>> ParseVector(std::string_view text);
// An active object of that name in any loaded scene; an "a/b/c" path works too.
engine::GameObject* FindObjectByName(std::string_view name);
}  // namespace console_detail

// ConsoleArgument<T>::TYPE_NAME names the type in parse errors; Parse gives nothing when refused.
template <class T>
struct ConsoleArgument;

template <>
struct ConsoleArgument<std::string> {
  static constexpr std::string_view TYPE_NAME = "string";
  static std::optional<std::string> Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return std::string(text);
  }
};

template <>
struct ConsoleArgument<bool> {
  static constexpr std::string_view TYPE_NAME = "bool";
  static std::optional<bool> Parse(std::string_view text) { return console_detail::ParseBool(text); }
};

template <>
struct ConsoleArgument<char> {
  static constexpr std::string_view TYPE_NAME = "char";
  static std::optional<char> Parse(std::string_view text) {
    if (text.size() != 1) return std::nullopt;
    return text[0];
  }
};

// Whole numbers with an optional sign, and real numbers; out-of-range values are refused.
template <class T>
  requires console_detail::OneOf<T, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double>
struct ConsoleArgument<T> {
  static constexpr std::string_view TYPE_NAME = [] {
    if constexpr (std::same_as<T, int8_t>) return "int8";
    else if constexpr (std::same_as<T, uint8_t>) return "uint8";
    else if constexpr (std::same_as<T, int16_t>) return "int16";
    else if constexpr (std::same_as<T, uint16_t>) return "uint16";
    else if constexpr (std::same_as<T, int32_t>) return "int";
    else if constexpr (std::same_as<T, uint32_t>) return "uint";
    else if constexpr (std::same_as<T, int64_t>) return "long";
    else if constexpr (std::same_as<T, uint64_t>) return "ulong";
    else if constexpr (std::same_as<T, float>) return "float";
    else return "double";
  }();
  static std::optional<T> Parse(std::string_view text) {
    if constexpr (std::integral<T>)
      return console_detail::ParseInteger<T>(text);
    else
      return console_detail::ParseReal<T>(text);
  }
};

// Vectors: their components separated by spaces or commas, e.g. "(1, 2, 3)" or "[1 2]".
template <int N>
  requires(N >= 2 && N <= 4)
struct ConsoleArgument<glm::vec<N, float>> {
  static constexpr std::string_view TYPE_NAME = std::array<std::string_view, 3>{"Vector2", "Vector3", "Vector4"}[N - 2];
  static std::optional<glm::vec<N, float>> Parse(std::string_view text) { return console_detail::ParseVector<N>(text); }
};

// A scene object by name; "null" passes none, an unknown name is refused.
template <>
struct ConsoleArgument<engine::GameObject*> {
  static constexpr std::string_view TYPE_NAME = "GameObject";
  static std::optional<engine::GameObject*> Parse(std::string_view text) {
    if (text == "null") return nullptr;
    engine::GameObject* found = console_detail::FindObjectByName(text);
    if (!found) return std::nullopt;
    return found;
  }
};

// A component: the one of that type on the object of that name, or none; never refused.
template <class T>
  requires std::derived_from<T, engine::Component>
struct ConsoleArgument<T*> {
  static constexpr std::string_view TYPE_NAME = T::TYPE_NAME;
  static std::optional<T*> Parse(std::string_view text) {
    if (text == "null") return static_cast<T*>(nullptr);
    engine::GameObject* object = console_detail::FindObjectByName(text);
    return object ? object->GetComponent<T>() : nullptr;
  }
};

template <class T>
concept ConsoleParsable = requires(std::string_view text) {
  { ConsoleArgument<std::remove_cvref_t<T>>::Parse(text) };
};

// The text a command's returned value is logged with; none and destroyed objects read "null".
std::string ConsoleValueText(std::string_view value);
std::string ConsoleValueText(const char* value);
std::string ConsoleValueText(bool value);
std::string ConsoleValueText(char value);
std::string ConsoleValueText(double value);
std::string ConsoleValueText(float value);
std::string ConsoleValueText(glm::vec2 value);
std::string ConsoleValueText(glm::vec3 value);
std::string ConsoleValueText(glm::vec4 value);
std::string ConsoleValueText(const engine::Object* value);
template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>)
std::string ConsoleValueText(T value) {
  return std::to_string(value);
}
template <class T>
std::string ConsoleValueText(const engine::Handle<T>& value) {
  return ConsoleValueText(static_cast<const engine::Object*>(value.Get()));
}
template <class T>
std::string ConsoleValueText(const std::optional<T>& value) {
  return value ? ConsoleValueText(*value) : std::string("null");
}

