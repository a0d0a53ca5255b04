#pragma once
// Single keys bound to developer actions: a console line or an operation of the program, with an
// optional second binding used while Shift is held. A key holds at most one binding across both
// kinds. Bindings run every frame, except while the console's log window is open, so typing
// into the console fires none. Keys and Shift are read from the engine's input, so a replay
// repeats both.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/input/Key.h"

class DebugShortcuts final : public engine::Component {
  COMPONENT_TYPE(DebugShortcuts)
 public:
  using Action = std::function<void()>;

  template <class Command>
  struct DebugShortcut {
    engine::Key key;
    Command command;
    Command shiftCommand;
    std::string description;
    bool hasShiftCommand = false;
  };

  // A console line, and one for Shift when given. Refused with a logged error when the key is taken.
  static void Add(engine::Key key, std::string consoleCommand, std::optional<std::string> shiftCommand = {});
  // An operation described for the help text, and one for Shift when given.
  static void Add(engine::Key key, std::string description, Action action, Action shiftAction = {});

  static bool ConsoleShortcutExists(engine::Key key);
  static bool ActionShortcutExists(engine::Key key);
  static bool IsShiftKeyDown();
  // Every binding, one a line: console lines first, then operations by their description.
  static std::string GetHelpString();

 protected:
  // Starts both lists afresh with the framework's defaults, R "reset" and U "toggleui".
  void OnCreate() override;
  void OnFrame() override;
};

