#pragma once
// The scene transition's overlay over the interface toolkit: its panel group's alpha fades, its
// image carries the colour, and its canvas is drawn only while the overlay shows. All three sit
// on the overlay's own object.

#include "engine/scene/Component.h"
#include "kernel/scenes/TransitionOverlay.h"

class TransitionOverlayPanel : public engine::Component, public TransitionOverlay {
  COMPONENT_TYPE(TransitionOverlayPanel)

 public:
  float Alpha() const override;
  void SetAlpha(float alpha) override;
  void SetColor(const glm::vec4& colour) override;
  void SetCanvasEnabled(bool enabled) override;
};
