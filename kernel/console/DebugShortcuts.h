#pragma once
// Single keys bound to developer actions: a console line or an operation of the program, with an
// optional second binding used while Shift is held. A key holds at most one binding across both
// kinds. Bindings run every frame, except while the console's log window is open, so typing
// into the console fires none.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "kernel/console/ShortcutKeyboard.h"

class DebugShortcuts final : public engine::Component {
  COMPONENT_TYPE(DebugShortcuts)
 public:
  using Action = std::function<void()>;

  template <class Command>
  struct DebugShortcut {
    ShortcutKey key;
    Command command;
    Command shiftCommand;
    std::string description;
    bool hasShiftCommand = false;
  };

  // A console line, and one for Shift when given. Refused with a logged error when the key is taken.
  static void Add(ShortcutKey key, std::string consoleCommand, std::optional<std::string> shiftCommand = {});
  // An operation described for the help text, and one for Shift when given.
  static void Add(ShortcutKey key, std::string description, Action action, Action shiftAction = {});

  static bool ConsoleShortcutExists(ShortcutKey key);
  static bool ActionShortcutExists(ShortcutKey key);
  static bool IsShiftKeyDown();
  // Every binding, one a line: console lines first, then operations by their description.
  static std::string GetHelpString();

  // Where keys are read from; null restores the SDL keyboard.
  static void SetKeyboard(ShortcutKeyboard* keyboard);

 protected:
  // Starts both lists afresh with the framework's defaults, R "reset" and U "toggleui".
  void OnCreate() override;
  void OnFrame() override;
};

