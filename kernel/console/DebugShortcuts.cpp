#include "kernel/console/DebugShortcuts.h"

#include "engine/core/Log.h"
#include "kernel/console/DebugConsole.h"

namespace {

using ConsoleShortcut = DebugShortcuts::DebugShortcut<std::string>;
using ActionShortcut = DebugShortcuts::DebugShortcut<DebugShortcuts::Action>;

struct ShortcutLists {
  std::vector<ConsoleShortcut> consoleShortcuts;
  std::vector<ActionShortcut> actionShortcuts;
  SdlShortcutKeyboard sdlKeyboard;
  ShortcutKeyboard* keyboard = &sdlKeyboard;
};

ShortcutLists& Lists() {
  static ShortcutLists lists;
  return lists;
}

template <class Command>
bool HasKey(const std::vector<DebugShortcuts::DebugShortcut<Command>>& shortcuts, ShortcutKey key) {
  for (const auto& shortcut : shortcuts)
    if (shortcut.key == key) return true;
  return false;
}

// The command a pressed binding runs this frame, if any. Indexing, not iterating, because a
// command may add bindings and so move the list.
template <class Command, class Run>
void RunPressed(const std::vector<DebugShortcuts::DebugShortcut<Command>>& shortcuts,
                const ShortcutKeyboard& keyboard, Run run) {
  bool shift = keyboard.IsShiftHeld();
  for (size_t i = 0; i < shortcuts.size(); ++i) {
    const auto& shortcut = shortcuts[i];
    if (!keyboard.GetKeyDown(shortcut.key)) continue;
    if (!shift) {
      Command command = shortcut.command;
      run(command);
    } else if (shortcut.hasShiftCommand) {
      Command command = shortcut.shiftCommand;
      run(command);
    }
  }
}

}  // namespace

void DebugShortcuts::Add(ShortcutKey key, std::string consoleCommand, std::optional<std::string> shiftCommand) {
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
  bool hasShift = shiftCommand.has_value();
  lists.consoleShortcuts.push_back(
      {key, std::move(consoleCommand), hasShift ? std::move(*shiftCommand) : std::string(), {}, hasShift});
}

void DebugShortcuts::Add(ShortcutKey key, std::string description, Action action, Action shiftAction) {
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
  bool hasShift = static_cast<bool>(shiftAction);
  lists.actionShortcuts.push_back({key, std::move(action), std::move(shiftAction), std::move(description), hasShift});
}

bool DebugShortcuts::ConsoleShortcutExists(ShortcutKey key) { return HasKey(Lists().consoleShortcuts, key); }
bool DebugShortcuts::ActionShortcutExists(ShortcutKey key) { return HasKey(Lists().actionShortcuts, key); }
bool DebugShortcuts::IsShiftKeyDown() { return Lists().keyboard->IsShiftHeld(); }

std::string DebugShortcuts::GetHelpString() {
  const ShortcutLists& lists = Lists();
  std::string text;
  for (const ConsoleShortcut& shortcut : lists.consoleShortcuts) {
    text += ShortcutKeyName(shortcut.key) + ": " + shortcut.command;
    if (shortcut.hasShiftCommand) text += " / " + shortcut.shiftCommand;
    text += "\n";
  }
  for (size_t i = 0; i < lists.actionShortcuts.size(); ++i) {
    if (i > 0) text += "\n";
    text += ShortcutKeyName(lists.actionShortcuts[i].key) + ": " + lists.actionShortcuts[i].description;
  }
  return text;
}

void DebugShortcuts::SetKeyboard(ShortcutKeyboard* keyboard) {
  ShortcutLists& lists = Lists();
  lists.keyboard = keyboard ? keyboard : &lists.sdlKeyboard;
}

void DebugShortcuts::OnCreate() {
  ShortcutLists& lists = Lists();
  lists.consoleShortcuts.clear();
  lists.actionShortcuts.clear();
  Add(SDLK_r, "reset");
  Add(SDLK_u, "toggleui");
}

void DebugShortcuts::OnFrame() {
  ShortcutLists& lists = Lists();
  // Read every frame, so a key pressed while the console was open does not fire once it closes.
  lists.keyboard->BeginFrame();
  if (DebugConsole::IsVisible()) return;
  RunPressed(lists.consoleShortcuts, *lists.keyboard, [](const std::string& line) { DebugConsole::Execute(line); });
  RunPressed(lists.actionShortcuts, *lists.keyboard, [](const Action& action) {
    if (action) action();
  });
}

