/*
 * Opens URLs and absolute file paths by starting a separate program with the target as its only
 * argument. Open checks the target, then either just logs it when headless or spawns the program
 * and remembers the child's process id. Finished children are collected at the next Open and in
 * the destructor, so nothing here waits for the program to end.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {
UrlOpener* current = nullptr;
}

UrlOpener* UrlOpener::Current() { return current; }
void UrlOpener::SetCurrent(UrlOpener* opener) { current = opener; }

bool UrlOpener::OpenWithCurrent(const std::string& target) {
  if (!current) {
    Log::Error("No URL opener installed; cannot open " + target);
    return false;
  }
  return current->Open(target);
}

// Takes what precedes the first colon as the scheme: it must begin with a letter and go on with
// letters, digits, '+', '-' or '.'. So "mailto:a" has one, while "/tmp/a:b" and "1a:b" do not.
bool HasUrlScheme(const std::string& target) {
  const auto colon = target.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  if (!std::isalpha(static_cast<unsigned char>(target[0]))) return false;
  return std::all_of(target.begin(), target.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
  });
}

DesktopUrlOpener::DesktopUrlOpener(bool headless, std::string program)
    : headless_(headless), program_(std::move(program)) {}

// Children still running are not waited for and carry on after the opener is gone.
DesktopUrlOpener::~DesktopUrlOpener() { ReapFinished(); }

void DesktopUrlOpener::ReapFinished() {
  std::erase_if(children_, [](pid_t child) {
    int status = 0;
    // WNOHANG makes waitpid return 0 for a child still running, which stays in the list. ECHILD
    // means there is no such child left to wait for, so its id is dropped as well.
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    return done == child || (done < 0 && errno == ECHILD);
  });
}

bool DesktopUrlOpener::Open(const std::string& target) {
  ReapFinished();
  // The empty test comes first because front() needs a character. A zero byte is refused because
  // the program would receive the target cut off at that point.
  if (target.empty() || target.find('\0') != std::string::npos ||
      (!HasUrlScheme(target) && target.front() != '/')) {
    Log::Error("Refusing to open \"" + target + "\": not a URL or an absolute file path");
    return false;
  }
  if (headless_) {
    Log::Message("Open: " + target);
    return true;
  }
  // A leading '-' can never reach the program as an option: targets start with a scheme or '/'.
  std::vector<char*> argv{const_cast<char*>(program_.c_str()), const_cast<char*>(target.c_str()), nullptr};
  pid_t child = 0;
  // The program is looked up on PATH and inherits this process's environment. The error code is
  // the return value, not errno, hence strerror(error) below.
  const int error = ::posix_spawnp(&child, program_.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    Log::Error("Cannot start " + program_ + " for " + target + ": " + std::strerror(error));
    return false;
  }
  children_.push_back(child);
  // True means that the program was started, not that it managed to open the target.
  return true;
}

}  // namespace engine
