/*
 * Defines small event classes for the bus, which keeps a separate listener list for each class.
 * Events without fields only say that something happened, so a listener gets any details
 * elsewhere. Events with fields carry them to listeners by const reference.
 */
#pragma once
// Events of the meta-game, the leaderboard and the palettes.

#include <cstdint>
#include <string>

#include "kernel/events/IGameEvent.h"

// A forward declaration is enough because SkinChanged holds only a pointer; code that reads the
// skin needs the full class.
class UnlockableSkin;  // a skin of the meta-game's skin packs

namespace Events::Skins {
struct SkinUnlocked : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Skins.SkinUnlocked";
  // Explicit, so a bare string does not turn into an event by itself.
  explicit SkinUnlocked(std::string id) : id(std::move(id)) {}
  std::string id;
};
struct SkinChanged : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Skins.SkinChanged";
  SkinChanged(std::string type, const UnlockableSkin* skin) : type(std::move(type)), skin(skin) {}
  std::string type;
  // Not owned: the event does not keep the skin alive, and its constructor accepts null.
  const UnlockableSkin* skin;
};
struct SkinPreviewStart : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Skins.SkinPreviewStart";
  explicit SkinPreviewStart(std::string type) : type(std::move(type)) {}
  std::string type;
};
// Carries no type, unlike SkinPreviewStart, so a listener that needs it must remember it from the
// start event.
struct SkinPreviewEnd : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Skins.SkinPreviewEnd";
};
}  // namespace Events::Skins

namespace Events::ChestRoom {
struct AddKey : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.ChestRoom.AddKey";
};
struct ConsumeKey : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.ChestRoom.ConsumeKey";
};
struct RefillKey : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.ChestRoom.RefillKey";
};
struct KeyCountChanged : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.ChestRoom.KeyCountChanged";
  // Raised with an object, as in Call(KeyCountChanged(3)), so that listeners taking data receive
  // the count.
  explicit KeyCountChanged(int32_t keyCount) : keyCount(keyCount) {}
  int32_t keyCount;
};
}  // namespace Events::ChestRoom

namespace Events::Roulette {
struct Spin : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Roulette.Spin";
};
}  // namespace Events::Roulette

namespace Events::Daily::Missions {
struct MissionProgress : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Daily.Missions.MissionProgress";
};
struct MissionComplete : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Daily.Missions.MissionComplete";
};
}  // namespace Events::Daily::Missions

namespace Events::Leaderboards {
// A different class from Events::Progression::AddScore, so raising one does not reach the
// listeners of the other.
struct AddScore : IGameEvent {
  static constexpr std::string_view FULL_NAME = "Events.Leaderboards.AddScore";
  explicit AddScore(int32_t score) : score(score) {}
  int32_t score;
};
}  // namespace Events::Leaderboards

// The one event class outside the event namespaces.
struct PaletteChanged : IGameEvent {
  // Used in the bus's error texts; listeners are found by C++ type, so this string does not affect
  // delivery.
  static constexpr std::string_view FULL_NAME = "PaletteChanged";
};
