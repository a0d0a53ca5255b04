#pragma once
// The start menu's sign-in and sign-out button. Its children: "Text" (the label, with a panel
// group) and "Wait" (the wait indicator, with a panel group). While a sign-in or the cloud read is
// pending the indicator shows and presses are ignored; a sign-in has the bundle read again from
// the network and hands it to the adoption, a sign-out stops uploads 0.3 s later.

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

class SignInButton : public engine::Component {
  COMPONENT_TYPE(SignInButton)

 public:
  static constexpr float FADE_DURATION = 0.2f;
  static constexpr float SIGN_OUT_UPLOAD_STOP_DELAY = 0.3f;
  static constexpr const char* SIGN_IN_TEXT = "Sign in";
  static constexpr const char* SIGN_OUT_TEXT = "Sign out";

  // The start menu calls it with true each time it is shown; the button's routines with false.
  void Refresh(bool initial);
  bool ShouldShowWait() const;
  void OnPressed();

 protected:
  void OnFirstFrame() override;

 private:
  engine::Routine WaitPoll();
  engine::Routine SignInRoutine();
  engine::Routine SignOutRoutine();
  void Fade(engine::CanvasGroup* group, float alpha);
};
