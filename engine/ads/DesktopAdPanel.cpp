/*
 * Builds a canvas of labels and a close button in code, then runs it from the per-frame callback
 * until it is closed. Open assembles the object and starts it; OnFrame then rewrites the countdown
 * text and, once the time is up, hands over to EndCountdown, which reveals the button and reports
 * the end. Close reports and destroys the panel. Both events are called directly from these
 * methods, so a handler may itself close the panel, which is why the flags are set before the
 * calls.
 */
#include "engine/ads/DesktopAdPanel.h"

#include <cmath>
#include <utility>

#include "engine/host/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
constexpr glm::vec4 BACKDROP{0.04f, 0.05f, 0.09f, 1};
constexpr glm::vec4 DIM_TEXT{0.62f, 0.66f, 0.75f, 1};
constexpr glm::vec4 CLOSE_FACE{0.92f, 0.93f, 0.96f, 1};
constexpr glm::vec4 CLOSE_TEXT{0.08f, 0.09f, 0.14f, 1};

// Both anchors are the same point, so `size` is the label's whole size and `anchorY` the fraction
// of the parent's height it is centred on. The text takes no pointer hits, which leaves a press on
// the "Close" label to the button beneath it.
Text& AddLabel(GameObject& parent, const char* name, float anchorY, glm::vec2 size, float fontSize, glm::vec4 colour) {
  GameObject& object = GameObject::Create(name, &parent);
  RectTransform& rect = RectTransform::Of(object);
  rect.SetAnchors({0.5f, anchorY}, {0.5f, anchorY});
  rect.sizeDelta = size;
  Text& text = object.AddComponent<Text>();
  text.fontSize = fontSize;
  text.alignment = TextAnchor::MiddleCenter;
  text.color = colour;
  text.raycastTarget = false;
  return text;
}
}  // namespace

Handle<DesktopAdPanel> DesktopAdPanel::Open(Content content, Events events) {
  GameObject& root = GameObject::Create("AdPanel");
  root.KeepOnSceneLoad();
  root.SetActive(false);  // built whole before any of it starts
  DesktopAdPanel& panel = root.AddComponent<DesktopAdPanel>();
  // Content and events must be in place before Build, which reads the texts, the duration and the
  // early-close flag from them.
  panel.content_ = std::move(content);
  panel.events_ = std::move(events);
  panel.Build();
  root.SetActive(true);
  return &panel;
}

void DesktopAdPanel::Build() {
  GameObject& root = gameObject();
  RectTransform::Of(root);
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = SORTING_ORDER;
  root.AddComponent<CanvasScaler>();
  // The backdrop takes every pointer, so nothing under the panel is reached.
  root.AddComponent<Image>().color = BACKDROP;

  AddLabel(root, "Kind", 0.64f, {540, 80}, 46, glm::vec4(1)).text = content_.kind;
  AddLabel(root, "Placement", 0.57f, {540, 48}, 26, DIM_TEXT).text = content_.placement;
  countdown_ = &AddLabel(root, "Countdown", 0.44f, {300, 120}, 96, glm::vec4(1));

  GameObject& close = GameObject::Create("Close", &root);
  RectTransform& rect = RectTransform::Of(close);
  // Anchor and pivot are both the top right corner, so the negative offsets below move the button
  // inwards: 28 units left and 72 down.
  rect.SetAnchors({1, 1}, {1, 1});
  rect.pivot = {1, 1};
  rect.anchoredPosition = {-28, -72};
  rect.sizeDelta = {150, 64};
  close.AddComponent<Image>().color = CLOSE_FACE;
  // The listener holds a handle rather than a bare pointer, so a click that comes after the panel
  // is gone does nothing.
  Handle<DesktopAdPanel> self(this);
  close.AddComponent<Button>().onClick.AddListener([self] {
    if (self) self->Close();
  });
  Text& label = AddLabel(close, "Label", 0.5f, {150, 64}, 28, CLOSE_TEXT);
  label.text = "Close";
  closeButton_ = &close;
  close.SetActive(content_.closableEarly);

  // The end is a fixed moment, so slow frames don't stretch the countdown: opened at 12.0 for 5
  // seconds it ends at 17.0, and at 15.5 Remaining gives 1.5, shown as "2".
  endTime_ = Engine::Get().clock().realtime() + content_.seconds;
}

double DesktopAdPanel::Remaining() const {
  double left = endTime_ - Engine::Get().clock().realtime();
  return left > 0 ? left : 0;
}

bool DesktopAdPanel::IsCloseShown() const {
  const GameObject* close = closeButton_.Get();
  return close && close->activeSelf();
}

void DesktopAdPanel::OnEnable() {
  // The flag pairs each hold with one release. If there was no input system to hold, OnDisable has
  // nothing to release.
  if (InputSystem* input = InputSystem::Current(); input && !holdingInput_) {
    input->HoldGameInput();
    holdingInput_ = true;
  }
}

void DesktopAdPanel::OnDisable() {
  if (InputSystem* input = InputSystem::Current(); input && holdingInput_) input->ReleaseGameInput();
  holdingInput_ = false;
}

void DesktopAdPanel::OnFrame() {
  if (closed_) return;
  double left = Remaining();
  if (Text* countdown = countdown_.Get()) countdown->text = countdownEnded_ ? "" : std::to_string(static_cast<int>(std::ceil(left)));
  if (!countdownEnded_ && left <= 0) EndCountdown();
}

void DesktopAdPanel::EndCountdown() {
  // Set before the event, so the end is reported once and the next frame blanks the text.
  countdownEnded_ = true;
  if (GameObject* close = closeButton_.Get()) close->SetActive(true);
  if (events_.onCountdownEnd) events_.onCountdownEnd();
  // Nobody can press the button without a window.
  if (Engine::Get().options().headless && !closed_) Close();
}

void DesktopAdPanel::Close() {
  if (closed_) return;
  // Set before the event, so a handler that calls Close again returns at once. Destroying the
  // object without Close raises no onClosed.
  closed_ = true;
  if (events_.onClosed) events_.onClosed();
  GameObject::Destroy(&gameObject());
}

}  // namespace engine
