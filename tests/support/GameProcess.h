#pragma once
// The built game run headless as a child process, started with an argument vector (never a shell),
// for tests that look at what a whole run leaves in its data folder. The test's CMakeLists makes
// the test depend on the game.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

inline std::filesystem::path GameExecutable() {
  return std::filesystem::path(ASSET_DIR).parent_path() / "app" / "tumbleball";
}

// The calendar of seeded replays (--clock): the meta-game's daily schedules draw from the shared
// random source as the hour allows, so a replay run at another hour would draw other gems and prizes.
inline const char* const REPLAY_CLOCK = "2026-03-10T12:00";

inline std::filesystem::path ReplayFile(const std::string& name) {
  return std::filesystem::path(TEST_DATA_DIR) / "replays" / name;
}

// The environment for a child game. A run that draws (--screenshot) loads the GL driver, which keeps
// allocations past its unloading, where the leak checker can no longer name it to suppress it; such
// runs are not leak-checked (the drawing code is, in the tests that draw in-process).
inline std::vector<std::string> GameEnvironment(const std::vector<std::string>& args) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) env.emplace_back(*entry);
  bool draws = false;
  for (const std::string& arg : args) draws = draws || arg == "--screenshot";
  if (!draws) return env;
  std::erase_if(env, [](const std::string& entry) { return entry.starts_with("ASAN_OPTIONS="); });
  const char* asan = getenv("ASAN_OPTIONS");
  env.push_back(std::string("ASAN_OPTIONS=") + (asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0");
  return env;
}

// The game's exit status; -1 when it could not be started or did not exit normally.
inline int RunGame(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env = GameEnvironment(args);
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_support
