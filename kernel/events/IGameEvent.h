#pragma once
// The base of every event carried by the event bus. Each event class names itself with its full
// name, namespace included ("Events.Core.PreInit"), for the bus's error texts.

#include <concepts>
#include <string_view>
#include <type_traits>

class IGameEvent {
 public:
  virtual ~IGameEvent() = default;
};

template <class T>
concept GameEvent = std::is_base_of_v<IGameEvent, T> && requires {
  { T::FULL_NAME } -> std::convertible_to<std::string_view>;
};
