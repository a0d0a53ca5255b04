#pragma once
// Notices from the application's life on the device: it goes to the background (pause) and comes
// back, or loses and regains focus. On desktop, minimising or losing window focus pauses. Code
// that must save before the process may be killed listens here.

#include <functional>
#include <vector>

namespace engine {

class Application {
 public:
  using Listener = std::function<void(bool)>;

  // `listener(true)` when the application pauses, `listener(false)` when it resumes. Returns an
  // id for RemoveListener.
  static int AddPauseListener(Listener listener);
  // `listener(true)` when focus comes back, `listener(false)` when it goes.
  static int AddFocusListener(Listener listener);
  static void RemoveListener(int id);

  // Sends the application to the background: minimises the window that has the GL context;
  // without one (headless) only logs.
  static void MoveToBackground();

  static bool isPaused();
  static bool isFocused();

  // Called by the input system; a repeated state is not announced again.
  static void NotifyPaused(bool paused);
  static void NotifyFocused(bool focused);
  static void ResetForTests();
};

}  // namespace engine
