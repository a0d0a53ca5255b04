#pragma once
// Hands a URL or a file to the system, which opens it with the user's chosen program. The
// desktop opener starts xdg-open with the target as its one argument (never through a shell)
// and reaps finished children without waiting for them.

#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // A URL ("scheme:...") or an absolute file path; false when nothing could be started.
  virtual bool Open(const std::string& target) = 0;

  // The opener the game uses; null until the host installs one (calls then log and fail).
  static UrlOpener* Current();
  static void SetCurrent(UrlOpener* opener);
  static bool OpenWithCurrent(const std::string& target);
};

class DesktopUrlOpener : public UrlOpener {
 public:
  // headless: only log what would be opened.
  explicit DesktopUrlOpener(bool headless, std::string program = "xdg-open");
  ~DesktopUrlOpener() override;
  bool Open(const std::string& target) override;

 private:
  void ReapFinished();

  bool headless_;
  std::string program_;
  std::vector<pid_t> children_;
};

// Keeps every target for tests; answers as scripted.
class RecordingUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& target) override {
    opened_.push_back(target);
    return succeeds_;
  }
  void SetSucceeds(bool succeeds) { succeeds_ = succeeds; }
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
  bool succeeds_ = true;
};

// True for "scheme:rest" with a scheme of a letter then letters, digits, '+', '-' or '.'.
bool HasUrlScheme(const std::string& target);

}  // namespace engine
