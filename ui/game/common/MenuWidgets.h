#pragma once
// Finding a menu's widgets by child path and binding its buttons: the child names are the
// contract between the menus and the scene layout. A missing widget is logged once per lookup and
// reads as null, so a menu with a damaged layout still runs.
#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace MenuWidgets {

engine::GameObject* Child(const engine::GameObject& root, std::string_view path);
engine::Text* TextAt(const engine::GameObject& root, std::string_view path);
engine::CanvasGroup* GroupAt(const engine::GameObject& root, std::string_view path);
// Writes the text of the child's label when there is one.
void SetText(const engine::GameObject& root, std::string_view path, std::string text);
void SetActive(const engine::GameObject& root, std::string_view path, bool active);
// Replaces the click actions of the button at `path` (the root itself when empty) by `action`.
engine::Button* Bind(const engine::GameObject& root, std::string_view path, std::function<void()> action);
// The world position of the child, or of the root when the child is missing.
glm::vec3 WorldPosition(const engine::GameObject& root, std::string_view path);
// Scale zero, no rotation, then up to one in `duration` of real time with in-quad.
void PopBanner(engine::GameObject& banner, float duration, glm::vec3 from = glm::vec3(0));

}  // namespace MenuWidgets
