/*
 * Takes the strength of the gray mix from the component's data.
 */
#include "engine/render/GrayscaleEffect.h"

#include "engine/data/FieldReader.h"

namespace engine {

void GrayscaleEffect::ReadFields(FieldReader& fields) { fields.Read("blend", blend); }

}  // namespace engine
