#pragma once
// Argument parsers of console commands, one per parameter type, and the text form of returned
// values. A parameter type without a parser does not compile, so a command can never be
// registered with an argument it could not read.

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

#define KERNEL_CONSOLE_NUMBER_ARGUMENT(Type, Name, Parser)                                                \
  template <>                                                                                             \
  struct ConsoleArgument<Type> {                                                                          \
    static constexpr std::string_view TYPE_NAME = Name;                                                   \
    static std::optional<Type> Parse(std::string_view text) { return console_detail::Parser<Type>(text); } \
  };
KERNEL_CONSOLE_NUMBER_ARGUMENT(int8_t, "int8", ParseInteger)
KERNEL_CONSOLE_NUMBER_ARGUMENT(uint8_t, "uint8", ParseInteger)
KERNEL_CONSOLE_NUMBER_ARGUMENT(int16_t, "int16", ParseInteger)
KERNEL_CONSOLE_NUMBER_ARGUMENT(uint16_t, "uint16", ParseInteger)
KERNEL_CONSOLE_NUMBER_ARGUMENT(int32_t, "int", ParseInteger)
KERNEL_CONSOLE_NUMBER_ARGUMENT(uint32_t, "uint", ParseInteger)
KERNEL_CONSOLE_NUMBER_ARGUMENT(int64_t, "long", ParseInteger)
KERNEL_CONSOLE_NUMBER_ARGUMENT(uint64_t, "ulong", ParseInteger)
KERNEL_CONSOLE_NUMBER_ARGUMENT(float, "float", ParseReal)
KERNEL_CONSOLE_NUMBER_ARGUMENT(double, "double", ParseReal)
#undef KERNEL_CONSOLE_NUMBER_ARGUMENT

// Vectors: their components separated by spaces or commas, e.g. "(1, 2, 3)" or "[1 2]".
#define KERNEL_CONSOLE_VECTOR_ARGUMENT(N)                                                                    \
  template <>                                                                                                \
  struct ConsoleArgument<glm::vec<N, float>> {                                                               \
    static constexpr std::string_view TYPE_NAME = "Vector" #N;                                               \
    static std::optional<glm::vec<N, float>> Parse(std::string_view text) {                                  \
      return console_detail::ParseVector<N>(text);                                                           \
    }                                                                                                        \
  };
KERNEL_CONSOLE_VECTOR_ARGUMENT(2)
KERNEL_CONSOLE_VECTOR_ARGUMENT(3)
KERNEL_CONSOLE_VECTOR_ARGUMENT(4)
#undef KERNEL_CONSOLE_VECTOR_ARGUMENT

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

