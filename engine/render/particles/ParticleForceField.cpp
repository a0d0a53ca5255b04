/*
 * Reads a force field's settings and computes its effect at a world point.
 */
#include "engine/render/particles/ParticleForceField.h"

#include "engine/data/FieldReader.h"
#include "engine/scene/Transform.h"

namespace engine {

void ParticleForceField::ReadFields(FieldReader& fields) {
  fields.Read("range", range);
  fields.Read("gravity", gravity);
  fields.Read("direction", direction);
  fields.Read("drag", drag);
  // Gravity may be negative, which pushes particles away.
  if (range < 0 || drag < 0) throw DataError(fields.path() + ": range and drag must not be negative");
}

bool ParticleForceField::Reaches(const glm::vec3& worldPoint) const {
  return glm::length(transform().position() - worldPoint) <= range;
}

glm::vec3 ParticleForceField::AccelerationAt(const glm::vec3& worldPoint) const {
  glm::vec3 toCentre = transform().position() - worldPoint;
  float distance = glm::length(toCentre);
  if (distance > range) return glm::vec3(0);
  // The pull has the same strength at any distance within range; at the centre it has no
  // direction, so only the constant push remains.
  glm::vec3 pull = distance > 1e-5f ? toCentre / distance * gravity : glm::vec3(0);
  return pull + direction;
}

}  // namespace engine
