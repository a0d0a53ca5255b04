#include "engine/render/particles/ParticleMaterial.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/gl/Texture.h"

namespace engine {

namespace {

constexpr int DOT_SIZE = 32;

std::shared_ptr<const gl::Texture> MakeSoftDot() {
  std::vector<uint8_t> pixels(DOT_SIZE * DOT_SIZE * 4, 255);
  for (int y = 0; y < DOT_SIZE; ++y) {
    for (int x = 0; x < DOT_SIZE; ++x) {
      float dx = (static_cast<float>(x) + 0.5f) / DOT_SIZE * 2 - 1;
      float dy = (static_cast<float>(y) + 0.5f) / DOT_SIZE * 2 - 1;
      float edge = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      // Solid in the middle, fading over the outer half.
      float alpha = std::min(edge * 2, 1.0f);
      pixels[static_cast<size_t>((y * DOT_SIZE + x) * 4 + 3)] = static_cast<uint8_t>(std::lround(alpha * 255));
    }
  }
  return std::make_shared<gl::Texture>(DOT_SIZE, DOT_SIZE, pixels);
}

}  // namespace

MaterialPtr DefaultParticleMaterial() {
  // Weak, so the texture goes with the last system and never outlives the GL context.
  static std::weak_ptr<Material> shared;
  if (MaterialPtr material = shared.lock()) return material;
  auto material = std::make_shared<Material>("Default Particle", MaterialShading::VertexColour);
  material->blend = MaterialBlend::Transparent;
  material->cullBackFaces = false;
  material->texture = MakeSoftDot();
  shared = material;
  return material;
}

}  // namespace engine
