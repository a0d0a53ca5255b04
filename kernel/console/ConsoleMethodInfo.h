#pragma once
// One registered console command: the operation, its parameter types, the object it belongs to
// and its signature for the help listing.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"

struct ConsoleParameterType {
  std::string_view name;  // as printed in parse errors
};

// What running an operation on the typed-in arguments came to.
struct ConsoleCallOutcome {
  std::optional<size_t> refusedArgument;  // set when that argument did not parse; nothing ran then
  std::optional<std::string> returnedText;  // set when the operation returns a value
};

struct ConsoleMethodInfo {
  // Converts the arguments (as many as parameterTypes) in order and runs the operation.
  using Method = std::function<ConsoleCallOutcome(std::span<const std::string> arguments)>;

  Method method;
  std::vector<ConsoleParameterType> parameterTypes;
  engine::Handle<engine::Object> instance;  // never set for a free operation
  std::string signature;

  bool IsValid() const { return !instance.WasSet() || !instance.IsEmpty(); }
};

