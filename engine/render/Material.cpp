/*
 * Sets up materials and makes separately editable copies of them.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name, MaterialShading shading, glm::vec4 colour)
    : name(std::move(name)), shading(shading), colour(colour) {}

std::shared_ptr<Material> Material::Clone() const {
  // Copying the shared pointer leaves both materials using the same texture.
  auto copy = std::make_shared<Material>(*this);
  copy->name = name + " (Instance)";
  return copy;
}

}  // namespace engine
