/*
 * Fades a cursor image in and out and keeps it under the pointer, smaller while button 0 is held.
 * The first frame finds the scene parts; if one is absent, no shortcut is registered and OnFrame
 * returns at once. ToggleShow flips the state and starts the fade, and OnFrame reads the resulting
 * alpha to tell whether there is still anything to move. Both tweens run on unscaled time, so they
 * work while the game is paused by its time scale.
 */
#include "devtools/RecordingCursor.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Screen.h"
#include "kernel/app/App.h"
#include "kernel/console/DebugShortcuts.h"
#include "kernel/input/Input.h"

namespace {
constexpr engine::Key M_KEY = engine::Key::M;
}

void RecordingCursor::OnFirstFrame() {
  engine::GameObject* canvasObject = gameObject().Find("RecordingCursorCanvas");
  engine::GameObject* elements = canvasObject ? canvasObject->Find("Elements") : nullptr;
  canvas = canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr;
  canvasGroup = elements ? elements->GetComponent<engine::CanvasGroup>() : nullptr;
  cursor = elements ? elements->Find("Cursor") : nullptr;
  if (!canvas || !canvasGroup || !cursor) {
    engine::Log::Error("The recording cursor needs \"RecordingCursorCanvas/Elements/Cursor\"", ToString());
    return;
  }
  // This comes before the ToggleShow below, so that a cursor enabled at start fades in from 0.
  canvasGroup->alpha = 0;
  canvasGroup->blocksRaycasts = false;
  if (App::IsCursorEnabled()) ToggleShow();
  engine::Handle<RecordingCursor> self(this);
  DebugShortcuts::Add(M_KEY, "Show cursor", [self] {
    if (self) self->ToggleShow();
  });
}

void RecordingCursor::ToggleShow() {
  showing = !showing;
  // The old fade must stop first, or two tweens would write the same alpha. The new one starts
  // from the present alpha, so a toggle halfway through a fade does not jump.
  fadeTween.Kill();
  if (!canvasGroup) return;
  engine::Handle<engine::CanvasGroup> group(canvasGroup);
  fadeTween = engine::Tween::To<float>([group] { return group ? group->alpha : 0.0f; },
                                       [group](float alpha) {
                                         if (group) group->alpha = alpha;
                                       },
                                       showing ? 1.0f : 0.0f, FADE_DURATION)
                  .SetLink(engine::Handle<engine::GameObject>(&canvasGroup->gameObject()))
                  .SetEase(engine::Ease::Linear)
                  .SetUpdate(engine::TimeMode::Unscaled);
}

void RecordingCursor::OnFrame() {
  if (!canvasGroup || !cursor || !canvas) return;
  // While it fades out it still follows the pointer.
  if (!showing && canvasGroup->alpha == 0) return;
  engine::Transform& shape = cursor->transform();
  if (Input::GetMouseButtonDown(0)) {
    mouseDown = true;
    scaleTween.Kill();
    scaleTween = engine::Tween::Scale(shape, PRESSED_SCALE, PRESSED_SCALE_DURATION).SetUpdate(engine::TimeMode::Unscaled);
  } else if (mouseDown && !Input::GetMouseButton(0)) {
    // Release is read from the held state rather than an up event, so one that happened while the
    // cursor was hidden is still noticed when this code runs again, and the scale returns to 1.
    mouseDown = false;
    scaleTween.Kill();
    scaleTween = engine::Tween::Scale(shape, 1, PRESSED_SCALE_DURATION).SetUpdate(engine::TimeMode::Unscaled);
  }
  engine::RectTransform::Of(*cursor).anchoredPosition = ScreenToAnchoredPosition(Input::mousePosition(), *canvas);
}

glm::vec2 RecordingCursor::ScreenToAnchoredPosition(glm::vec2 screenPosition, const engine::Canvas& canvas) {
  glm::vec2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  // A screen without width or height would mean a division by zero below.
  if (screen.x <= 0 || screen.y <= 0) return glm::vec2(0);
  glm::vec2 size = canvas.rectTransform().rect().size();
  // On a 1920 x 1080 screen with a 960 x 540 canvas, a pointer at (1440, 540) is (480, 0) from the
  // centre, a quarter of the width, and becomes (240, 0).
  return (screenPosition - screen * 0.5f) / screen * size;
}
