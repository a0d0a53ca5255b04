#pragma once
// Logs meant for the game's developers only. In a player build they are empty: nothing is shown
// or logged on a device.

#include <initializer_list>
#include <string_view>

class QDebug {
 public:
  // The parts joined into one error, in development builds only.
  static void EditorLogError(std::initializer_list<std::string_view> parts);
};
