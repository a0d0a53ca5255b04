/*
 * Runs the built-in commands help and sysinfo through the interpreter and compares what they log,
 * and checks what becomes of a command whose object is destroyed. The fixture registers the
 * built-in commands and adds a DebugShortcuts component, then each test registers its own commands
 * on top. A command that runs first logs an "Executing command" message, so its own output is the
 * second message, index 1.
 */
#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/scene/GameObject.h"
#include "kernel/console/ConsoleBuiltinCommands.h"
#include "kernel/console/ConsoleCommandRegistry.h"
#include "kernel/console/ConsoleInterpreter.h"
#include "kernel/console/ConsoleMethodBinding.h"
#include "kernel/console/DebugShortcuts.h"
#include "tests/support/EngineFixture.h"

using engine::LogLevel;

namespace {

class Palette final : public engine::Component {
  COMPONENT_TYPE(Palette)
 public:
  void ForceSetPalette(int index) { forced = index; }
  // Starts at a value no test passes, so a 2 afterwards can only come from the command.
  int forced = -1;
};

class ConsoleHelpTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Stops the printing to stderr only; log_ still collects the entries that the tests compare.
    engine::Log::SetStderrEnabled(false);
    engine::GameObject::Create("Managers").AddComponent<DebugShortcuts>();
    AddBuiltinConsoleCommands(registry_);
  }
  void TearDown() override {
    engine::Log::SetStderrEnabled(true);
    EngineFixture::TearDown();
  }
  ConsoleCommandRegistry registry_;
};

TEST_F(ConsoleHelpTest, ListsNamespacesInOrderThenTheShortcuts) {
  registry_.Add("addgems", "Adds the desired amount of gems", BindConsoleOperation([](int) {}),
                "progression");
  // Added after addgems yet listed before it, because it joins the global namespace that the
  // built-in commands already opened. Within a namespace the order of adding is kept.
  registry_.Add("reset", "Resets the scene", BindConsoleOperation([] {}), "");
  // Both command lines given for G appear in one entry, separated by a slash. The R and U entries
  // are there without being added by this test.
  DebugShortcuts::Add(engine::Key::G, "addgems 1000", "spendgems 1000");
  ExecuteConsoleLine(registry_, "help");
  EXPECT_EQ(log_.Texts(LogLevel::Message),
            (std::vector<std::string>{"Executing command: help",
                                      "Available commands:\n\n- global\n\n    - help: Prints all commands\n"
                                      "    - sysinfo: Prints system information\n    - reset: Resets the scene\n\n"
                                      "- progression\n\n    - addgems: Adds the desired amount of gems\n\n"
                                      "Shortcuts:\n\nR: reset\nU: toggleui\nG: addgems 1000 / spendgems 1000\n\n"}));
}

TEST_F(ConsoleHelpTest, CommandOfADestroyedInstanceIsLeftOutAndWarns) {
  auto& object = engine::GameObject::Create("GamePaletteManager");
  auto& palette = object.AddComponent<Palette>();
  // The binding refers to this one object. It notices when the object is gone, so the command
  // stays registered but no longer calls the method.
  registry_.Add("palette", "Sets color palette", BindConsoleOperation(palette, &Palette::ForceSetPalette),
                "");
  ExecuteConsoleLine(registry_, "palette 2");
  EXPECT_EQ(palette.forced, 2);
  engine::GameObject::DestroyImmediate(&object);

  // Drops the entries of the first run, so the warning list holds just what the call on the
  // destroyed object logs. The palette reference must not be read from here on.
  log_.Clear();
  ExecuteConsoleLine(registry_, "palette 3");
  EXPECT_EQ(log_.Texts(LogLevel::Warning),
            (std::vector<std::string>{"Method no longer valid (instance dead): palette"}));
  log_.Clear();
  ExecuteConsoleLine(registry_, "help");
  // Index 1 is the listing; find returns npos when the word is nowhere in it.
  EXPECT_EQ(log_.Texts(LogLevel::Message).at(1).find("palette"), std::string::npos);
}

TEST_F(ConsoleHelpTest, SystemInformationNamesTheDataFolder) {
  ExecuteConsoleLine(registry_, "sysinfo");
  auto messages = log_.Texts(LogLevel::Message);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[1].find("Persistent data folder: " + engine::Paths::DataDir().string()), std::string::npos);
  EXPECT_NE(messages[1].find("Graphics: none (no window)"), std::string::npos);
}

}  // namespace
