#pragma once
// Explicit intents addressed to another app (a store's own app). The desktop has no such apps,
// so its bridge logs the intent and reports that it could not be started.

#include <string>
#include <vector>

namespace engine {

struct Intent {
  std::string action;  // "android.intent.action.VIEW" or "android.intent.action.EDIT"
  std::string data;    // the link given to the app
  std::string package; // the app the intent is addressed to

  bool operator==(const Intent&) const = default;
};

inline constexpr const char* ACTION_VIEW = "android.intent.action.VIEW";
inline constexpr const char* ACTION_EDIT = "android.intent.action.EDIT";

class IntentBridge {
 public:
  virtual ~IntentBridge() = default;
  // True when the intent was started.
  virtual bool Start(const Intent& intent) = 0;

  static IntentBridge* Current();
  static void SetCurrent(IntentBridge* bridge);
  // Through the installed bridge; with none installed nothing starts.
  static bool StartWithCurrent(const Intent& intent);
};

class DesktopIntentBridge : public IntentBridge {
 public:
  bool Start(const Intent& intent) override;
};

class RecordingIntentBridge : public IntentBridge {
 public:
  bool Start(const Intent& intent) override {
    started_.push_back(intent);
    return succeeds_;
  }
  void SetSucceeds(bool succeeds) { succeeds_ = succeeds; }
  const std::vector<Intent>& started() const { return started_; }

 private:
  std::vector<Intent> started_;
  bool succeeds_ = false;
};

}  // namespace engine
