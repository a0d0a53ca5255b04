/*
 * Keeps the key bindings in two lists shared by the whole process and runs the ones pressed in a
 * frame. Both Add overloads search both lists first, so a key found in either is refused and the
 * binding already there stays. OnFrame walks the console list and then the action list through
 * RunPressed. OnCreate empties both lists, so other components must add their bindings after it
 * has run, or they are lost.
 */
#include "kernel/console/DebugShortcuts.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/console/ShortcutKeyName.h"

namespace {

using ConsoleShortcut = DebugShortcuts::DebugShortcut<std::string>;
using ActionShortcut = DebugShortcuts::DebugShortcut<DebugShortcuts::Action>;

struct ShortcutLists {
  std::vector<ConsoleShortcut> consoleShortcuts;
  std::vector<ActionShortcut> actionShortcuts;
};

ShortcutLists& Lists() {
  static ShortcutLists lists;
  return lists;
}

template <class Command>
bool HasKey(const std::vector<DebugShortcuts::DebugShortcut<Command>>& shortcuts, engine::Key key) {
  for (const auto& shortcut : shortcuts)
    if (shortcut.key == key) return true;
  return false;
}

// Runs each binding whose key went down this frame. Indexing, not iterating, because a
// command may add bindings and so move the list.
template <class Command, class Run>
void RunPressed(const std::vector<DebugShortcuts::DebugShortcut<Command>>& shortcuts,
                const engine::InputSystem& input, Run run) {
  // Shift is read once, before any command runs, so each binding of this walk is judged by the
  // same Shift state.
  bool shift = DebugShortcuts::IsShiftKeyDown();
  for (size_t i = 0; i < shortcuts.size(); ++i) {
    const auto& shortcut = shortcuts[i];
    if (!input.GetKeyDown(shortcut.key)) continue;
    // With Shift held, a binding without a second command runs nothing: Input's X has no Shift
    // action, so Shift+X is ignored, while Shift+Z runs its second action.
    if (!shift) {
      // The command is copied before it runs, since a command that calls Add can reallocate the
      // list and destroy the function being executed.
      Command command = shortcut.command;
      run(command);
    } else if (shortcut.hasShiftCommand) {
      Command command = shortcut.shiftCommand;
      run(command);
    }
  }
}

}  // namespace

void DebugShortcuts::Add(engine::Key key, std::string consoleCommand, std::optional<std::string> shiftCommand) {
  ShortcutLists& lists = Lists();
  if (HasKey(lists.consoleShortcuts, key)) {
    engine::Log::Error("Key " + ShortcutKeyName(key) + " already is a console shortcut and command \"" +
                       consoleCommand + "\" can't be attached to it");
    return;
  }
  if (HasKey(lists.actionShortcuts, key)) {
    engine::Log::Error("Key " + ShortcutKeyName(key) + " is registered as an action shortcut and console command \"" +
                       consoleCommand + "\" can't be attached to it");
    return;
  }
  // An empty string passed for Shift still counts as a command; leaving the argument out does not.
  bool hasShift = shiftCommand.has_value();
  lists.consoleShortcuts.push_back(
      {key, std::move(consoleCommand), hasShift ? std::move(*shiftCommand) : std::string(), {}, hasShift});
}

void DebugShortcuts::Add(engine::Key key, std::string description, Action action, Action shiftAction) {
  ShortcutLists& lists = Lists();
  if (HasKey(lists.actionShortcuts, key)) {
    engine::Log::Error("Key " + ShortcutKeyName(key) +
                       " already is an action shortcut and the new action can't be attached to it");
    return;
  }
  if (HasKey(lists.consoleShortcuts, key)) {
    engine::Log::Error("Key " + ShortcutKeyName(key) +
                       " is registered as a console shortcut and the new action shortcut can't be attached to it");
    return;
  }
  // Tested before the move below, because a moved-from std::function is left in an unspecified
  // state.
  bool hasShift = static_cast<bool>(shiftAction);
  lists.actionShortcuts.push_back({key, std::move(action), std::move(shiftAction), std::move(description), hasShift});
}

bool DebugShortcuts::ConsoleShortcutExists(engine::Key key) { return HasKey(Lists().consoleShortcuts, key); }
bool DebugShortcuts::ActionShortcutExists(engine::Key key) { return HasKey(Lists().actionShortcuts, key); }
// Read from the engine's input, which records and replays the Shift keys like any other.
bool DebugShortcuts::IsShiftKeyDown() {
  const engine::InputSystem* input = engine::InputSystem::Current();
  return input && (input->GetKey(engine::Key::LeftShift) || input->GetKey(engine::Key::RightShift));
}

std::string DebugShortcuts::GetHelpString() {
  const ShortcutLists& lists = Lists();
  std::string text;
  for (const ConsoleShortcut& shortcut : lists.consoleShortcuts) {
    text += ShortcutKeyName(shortcut.key) + ": " + shortcut.command;
    if (shortcut.hasShiftCommand) text += " / " + shortcut.shiftCommand;
    text += "\n";
  }
  // Line breaks go between actions here, so the text has no trailing one once an action is bound.
  // A Shift action is not shown.
  for (size_t i = 0; i < lists.actionShortcuts.size(); ++i) {
    if (i > 0) text += "\n";
    text += ShortcutKeyName(lists.actionShortcuts[i].key) + ": " + lists.actionShortcuts[i].description;
  }
  return text;
}

void DebugShortcuts::OnCreate() {
  // The static lists outlive the component. Without clearing them, a second creation would find R
  // and U taken and log two errors.
  ShortcutLists& lists = Lists();
  lists.consoleShortcuts.clear();
  lists.actionShortcuts.clear();
  Add(engine::Key::R, "reset");
  Add(engine::Key::U, "toggleui");
}

void DebugShortcuts::OnFrame() {
  const engine::InputSystem* input = engine::InputSystem::Current();
  if (!input || DebugConsole::IsVisible()) return;
  ShortcutLists& lists = Lists();
  RunPressed(lists.consoleShortcuts, *input, [](const std::string& line) { DebugConsole::Execute(line); });
  RunPressed(lists.actionShortcuts, *input, [](const Action& action) {
    // Calling an empty std::function throws std::bad_function_call, so an empty action is passed
    // over.
    if (action) action();
  });
}

