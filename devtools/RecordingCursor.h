#pragma once
// A finger cursor for screen recordings: it follows the pointer and shrinks while the pointer is
// held, so a recording shows where the player touches. Shown at start when the application
// configuration's "cursor" switch is on; M toggles it.
//
// Scene: a child "RecordingCursorCanvas" (a canvas) with "Elements" (a canvas group, its opacity
// shows the cursor; it never catches touches) holding "Cursor" (anchored at the canvas's centre).

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine

class RecordingCursor final : public engine::Component {
  COMPONENT_TYPE(RecordingCursor)
 public:
  static constexpr float FADE_DURATION = 0.15f;
  static constexpr float PRESSED_SCALE = 0.8f;
  static constexpr float PRESSED_SCALE_DURATION = 0.15f;

  void ToggleShow();
  bool IsShowing() const { return showing; }

  // The pointer's place relative to the screen's centre, from pixels to the canvas's units.
  static glm::vec2 ScreenToAnchoredPosition(glm::vec2 screenPosition, const engine::Canvas& canvas);

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool showing = false;
  bool mouseDown = false;
  engine::Handle<engine::Canvas> canvas;
  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<engine::GameObject> cursor;
  engine::Tween fadeTween;
  engine::Tween scaleTween;
};
