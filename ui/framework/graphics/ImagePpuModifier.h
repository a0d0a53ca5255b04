#pragma once
// Draws an image's sliced corners at a scaled size: at its first frame it gives the image a copy
// of its sprite whose pixels per unit are multiplied by ppuScale. The copy stays until the
// component is destroyed, when the image gets its own sprite back.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

class ImagePpuModifier final : public engine::Component {
  COMPONENT_TYPE(ImagePpuModifier)
 public:
  float ppuScale = 1;
  std::shared_ptr<engine::Sprite> createdSprite;

  // Stores the factor and builds the copy if there is none yet.
  void SetPpuScale(float scale);
  // The image's sprite's pixels per unit times ppuScale.
  float GetPpu() const;

  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void CreateSprite();
  std::shared_ptr<const engine::Sprite> originalSprite_;
};
