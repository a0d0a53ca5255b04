/*
 * Reads a light's colour and intensity from data, and keeps the light listed in the current
 * RenderScene while it is enabled; without a current scene, adding and removing are skipped.
 */
#include "engine/render/Light.h"

#include "engine/data/FieldReader.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Transform.h"

namespace engine {

void Light::ReadFields(FieldReader& fields) {
  fields.Read("colour", colour);
  fields.Read("intensity", intensity);
}

glm::vec3 Light::direction() const { return transform().forward(); }

void Light::OnEnable() {
  if (auto* scene = RenderScene::Current()) scene->Add(this);
}

void Light::OnDisable() {
  if (auto* scene = RenderScene::Current()) scene->Remove(this);
}

}  // namespace engine
