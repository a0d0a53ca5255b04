#pragma once
// Bullet shapes shared between colliders of the same form: every box of one size, every sphere of
// one radius, every convex hull of the same points at the same scale is one shape. A shared shape
// is never changed once built (a collider whose form changes gets another one), and it goes with
// the last collider that holds it, unless it is kept for the whole run.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class btCollisionShape;

namespace engine {

using ShapePtr = std::shared_ptr<btCollisionShape>;

// Every number that decides a shape's form, after its kind.
class ShapeKey {
 public:
  enum class Kind : uint32_t { Box, Sphere, Capsule, Hull, ScaledHull };
  explicit ShapeKey(Kind kind) { words_.push_back(static_cast<uint32_t>(kind)); }
  ShapeKey& Add(float value);
  ShapeKey& Add(const float* values, size_t count);
  // Another key's numbers (its kind too) after these.
  ShapeKey& Append(const ShapeKey& other);

  bool operator<(const ShapeKey& other) const { return words_ < other.words_; }

 private:
  std::vector<uint32_t> words_;  // the floats' bits, so equal means the very same shape
};

namespace SharedShapes {
enum class Lifetime {
  LastUser,  // freed with the last collider that holds it
  Run,       // costly to build and few of them (hulls): kept until the process ends
};
// The live shape of `key`, or a new one from `build`, kept for later colliders of that form.
ShapePtr Get(ShapeKey key, const std::function<std::unique_ptr<btCollisionShape>()>& build,
             Lifetime lifetime = Lifetime::LastUser);
// How many distinct shapes are alive.
size_t LiveCount();
}  // namespace SharedShapes

}  // namespace engine
