#pragma once
// The look of particles whose system names no material: vertex colours on a soft round dot,
// blended over what is behind. One material for all such systems, so they never split batches.

#include "engine/render/Material.h"

namespace engine {

// Needs a current GL context (it makes the dot's texture); the material lives while used.
MaterialPtr DefaultParticleMaterial();

}  // namespace engine
