#pragma once
// What a scene transition needs of its full-screen overlay: an opacity that fades, a colour and
// a canvas that is drawn only while the overlay is visible. A component of the overlay's object
// implements it over the interface toolkit.

#include <glm/glm.hpp>

class TransitionOverlay {
 public:
  virtual ~TransitionOverlay() = default;
  virtual float Alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
  // The alpha of the colour is ignored: the opacity is the overlay's alpha.
  virtual void SetColor(const glm::vec4& colour) = 0;
  virtual void SetCanvasEnabled(bool enabled) = 0;
};
