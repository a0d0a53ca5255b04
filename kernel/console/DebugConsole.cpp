/*
 * Owns the shared registry and passes typed lines to the interpreter. The static part works
 * without any component, so commands can be registered and run before the log window exists. The
 * component waits for its first frame, then queues a loading step that makes the window from a
 * prefab and adds the scene commands.
 */
#include "kernel/console/DebugConsole.h"

#include "engine/core/Log.h"
#include "engine/data/FieldReader.h"
#include "engine/data/Prefab.h"
#include "engine/scene/GameObject.h"
#include "kernel/console/ConsoleBuiltinCommands.h"
#include "kernel/console/ConsoleInterpreter.h"
#include "kernel/console/ConsoleLogWindow.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/scenes/SceneTransitionManager.h"

namespace {
constexpr const char* LOG_WINDOW_NAME = "Console";
}  // namespace

ConsoleCommandRegistry& DebugConsole::Registry() {
  static ConsoleCommandRegistry registry;
  // A static initializer runs once, at the first call, so the built-in commands go in before the
  // caller gets the registry. They receive the registry as a parameter, because calling Registry()
  // from inside this initializer would enter it again.
  static const bool builtinsAdded = (AddBuiltinConsoleCommands(registry), true);
  (void)builtinsAdded;
  return registry;
}

void DebugConsole::Execute(std::string_view command) { ExecuteConsoleLine(Registry(), command); }

bool DebugConsole::IsVisible() {
  ConsoleLogWindow* window = ConsoleLogWindow::Current();
  return window && window->isOpen();
}

void DebugConsole::ReadFields(engine::FieldReader& fields) { fields.Read("consoleTemplate", consoleTemplate); }

void DebugConsole::OnFirstFrame() {
  if (!ResourceManager::instance) {
    engine::Log::Error("No loading queue: the console's log window and scene commands are not set up", ToString());
    return;
  }
  // The queued step may run after this component is destroyed, so it holds a handle and does
  // nothing if the target is gone.
  engine::Handle<DebugConsole> self(this);
  ResourceManager::instance->AddToLoadingQueue(
      [self] {
        if (self) self->Initialize();
      },
      "DebugConsole", false);
}

namespace {
// Kept in a function so it exists whenever the setter is first called, and shared by the setter
// and the "toggleui" command.
std::function<void()>& InterfaceToggle() {
  static std::function<void()> toggle;
  return toggle;
}
}  // namespace

void DebugConsole::SetInterfaceToggle(std::function<void()> toggle) { InterfaceToggle() = std::move(toggle); }

void DebugConsole::Initialize() {
  CreateLogWindow();
  // A second console component would replace these two commands, not duplicate them, since the
  // registry keeps one entry per word in a namespace.
  AddCommand("reset", "Resets the scene", [] {
    if (SceneTransitionManager::CanRestartGameScene()) SceneTransitionManager::instance->RestartGameScene();
  });
  AddCommand(
      "toggleui", "Toggles UI visibility",
      [] {
        // Looked up when the command runs, so the toggle may be set before or after registration;
        // until then the command does nothing.
        if (InterfaceToggle()) InterfaceToggle()();
      },
      "ui");
}

void DebugConsole::CreateLogWindow() {
  std::shared_ptr<const engine::Prefab> prefab = engine::Prefab::Load(consoleTemplate);
  // A prefab that fails to load and one that makes no object both end as null and share the error
  // below.
  engine::GameObject* object = prefab ? prefab->Instantiate() : nullptr;
  if (!object) {
    engine::Log::Error("The console's log window could not be made from \"" + consoleTemplate + "\"",
                       ToString());
    return;
  }
  object->SetName(LOG_WINDOW_NAME);
  // Keeps the window and its collected entries when another scene loads.
  object->KeepOnSceneLoad();
  if (!object->GetComponent<ConsoleLogWindow>())
    engine::Log::Error("\"" + consoleTemplate + "\" holds no ConsoleLogWindow", ToString());
}

