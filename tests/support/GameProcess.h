#pragma once
// The built game run headless as a child process, started with an argument vector (never a shell),
// for tests that look at what a whole run leaves in its data folder. The test's CMakeLists makes
// the test depend on the game.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

inline std::filesystem::path GameExecutable() {
  return std::filesystem::path(ASSET_DIR).parent_path() / "app" / "tumbleball";
}

inline std::filesystem::path ReplayFile(const std::string& name) {
  return std::filesystem::path(TEST_DATA_DIR) / "replays" / name;
}

// The game's exit status; -1 when it could not be started or did not exit normally.
inline int RunGame(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testing_support
