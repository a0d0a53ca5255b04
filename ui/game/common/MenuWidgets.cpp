/*
 * Looks up widgets below a menu's root and reads or changes them, with Child as the single lookup
 * behind the helpers that take a path. Child logs a missing path and returns null; those helpers
 * test for that and then do nothing, return null or, for a position, fall back to the root.
 */
#include "ui/game/common/MenuWidgets.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace MenuWidgets {

engine::GameObject* Child(const engine::GameObject& root, std::string_view path) {
  // An empty path means the root itself. The cast drops const because callers change the widget
  // they get.
  if (path.empty()) return const_cast<engine::GameObject*>(&root);
  engine::GameObject* found = root.Find(path);
  if (!found) engine::Log::Error("\"" + root.name() + "\" has no child \"" + std::string(path) + "\"");
  return found;
}

engine::Text* TextAt(const engine::GameObject& root, std::string_view path) {
  engine::GameObject* object = Child(root, path);
  return object ? object->GetComponent<engine::Text>() : nullptr;
}

engine::CanvasGroup* GroupAt(const engine::GameObject& root, std::string_view path) {
  engine::GameObject* object = Child(root, path);
  if (!object) return nullptr;
  auto* group = object->GetComponent<engine::CanvasGroup>();
  // A child without a canvas group gets one added, so a null result means only that the child is
  // missing.
  return group ? group : &object->AddComponent<engine::CanvasGroup>();
}

void SetText(const engine::GameObject& root, std::string_view path, std::string text) {
  if (engine::Text* label = TextAt(root, path)) label->text = std::move(text);
}

void SetActive(const engine::GameObject& root, std::string_view path, bool active) {
  if (engine::GameObject* object = Child(root, path)) object->SetActive(active);
}

engine::Button* Bind(const engine::GameObject& root, std::string_view path, std::function<void()> action) {
  engine::GameObject* object = Child(root, path);
  engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (!button) {
    // Child has already logged a missing object, so only an object without a button is reported
    // here.
    if (object) engine::Log::Error("\"" + object->name() + "\" is no button");
    return nullptr;
  }
  // Without the removal, binding the same button again would make one click run the old action as
  // well.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(action));
  return button;
}

glm::vec3 WorldPosition(const engine::GameObject& root, std::string_view path) {
  engine::GameObject* object = Child(root, path);
  return (object ? object : &root)->transform().position();
}

void PopBanner(engine::GameObject& banner, float duration, glm::vec3 from) {
  engine::Transform& transform = banner.transform();
  // A pop still running from an earlier call would keep writing the scale, so it is ended before
  // the start values are set.
  engine::Tween::KillAll(&transform);
  transform.SetLocalScale(from);
  transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
  engine::Tween::Scale(transform, 1, duration).SetEase(engine::Ease::InQuad).SetUpdate(engine::TimeMode::Unscaled);
}

}  // namespace MenuWidgets
