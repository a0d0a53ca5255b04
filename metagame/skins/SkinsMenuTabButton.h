#pragma once
// One pack's tab in the skins screen's tab row. Its base and text swap colours between the
// active and the inactive state (the authored base colour is the active one, the authored text
// colour the inactive one); the stroke turns light blue when inactive. A click switches the screen
// to its pack.
//
// Children by name: "Base" (an image) with the text "Text", and "Stroke" (an image).
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
class Image;
class Text;
}  // namespace engine

class SkinsMenuTabButton final : public engine::Component {
  COMPONENT_TYPE(SkinsMenuTabButton)
 public:
  static constexpr float COLOR_FADE_DURATION = 0.15f;

  glm::vec4 activeColor{1}, inactiveColor{1}, activeStrokeColor{1};
  glm::vec4 inactiveStrokeColor{108 / 255.0f, 202 / 255.0f, 254 / 255.0f, 1};
  bool active = false;
  std::string packId;
  int32_t index = 0;

  // Called once by the screen's build.
  void OnCreate(const std::string& pack, int32_t packIndex);
  void OnClick();
  void UpdateColor(bool isActive);
  void UpdateState(bool isActive);
  const std::string& GetSkinPackId() const { return packId; }

 private:
  engine::Tween FadeTo(engine::Graphic& graphic, glm::vec4 colour);

  engine::Handle<engine::Image> image, stroke;
  engine::Handle<engine::Text> text;
  engine::Tween colorTweener, strokeTweener, textColorTweener;
};
