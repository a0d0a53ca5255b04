#pragma once
// The one door through which the game registers and runs console commands. Commands live in a
// process-wide registry that only grows; its first use registers "help" and "sysinfo" in the global
// namespace (""), which therefore comes first. The component, on a kept start-up object, makes the
// log window and registers the console's own scene commands.

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "kernel/console/ConsoleCommandRegistry.h"
#include "kernel/console/ConsoleMethodBinding.h"

class DebugConsole final : public engine::Component {
  COMPONENT_TYPE(DebugConsole)
 public:
  // A free operation (lambda, function): no argument or up to four typed ones returning nothing,
  // or up to five returning a value that is logged.
  template <class Operation>
  static void AddCommand(std::string_view command, std::string_view description, Operation operation,
                         std::string_view namespaceName = "") {
    Registry().Add(command, description, BindConsoleOperation(std::move(operation)), namespaceName);
  }
  // An operation of `instance`, which stops working, with a warning, once the instance is gone.
  template <class T, class R, class... Params>
  static void AddCommand(std::string_view command, std::string_view description, T& instance,
                         R (T::*method)(Params...), std::string_view namespaceName = "") {
    Registry().Add(command, description, BindConsoleOperation(instance, method), namespaceName);
  }

  static void Execute(std::string_view command);
  // The log window exists and is open.
  static bool IsVisible();
  static ConsoleCommandRegistry& Registry();
  // What "toggleui" does: the panel framework sits above the kernel, so it hands this in.
  static void SetInterfaceToggle(std::function<void()> toggle);

  // The prefab of the log window, an asset path such as "prefabs/Console.json".
  std::string consoleTemplate;

  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnFirstFrame() override;

 private:
  // The loading step: the log window and the console's scene commands "reset" and "toggleui".
  void Initialize();
  void CreateLogWindow();
};

