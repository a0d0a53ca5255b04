/*
 * Maps each key's numbers to a weak reference, so requests for the same numbers share one Bullet
 * shape for as long as something holds it. Get looks the key up, locks the reference and calls the
 * builder only when no live shape answers. Entries outlive their shapes and are swept later, once
 * the table has grown enough.
 */
#include "engine/physics/SharedShapes.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <bit>
#include <map>

namespace engine {
namespace {

struct Table {
  std::map<ShapeKey, std::weak_ptr<btCollisionShape>> shapes;
  std::vector<ShapePtr> keptForTheRun;
  size_t pruneAt = 64;  // entries of freed shapes are swept once the table has doubled
};

Table& Shapes() {
  static Table table;
  return table;
}

void PruneFreed(Table& table) {
  std::erase_if(table.shapes, [](const auto& entry) { return entry.second.expired(); });
  // With 100 entries left the next sweep waits until there are more than 200; the floor of 64
  // spares a small table constant sweeping.
  table.pruneAt = std::max<size_t>(64, table.shapes.size() * 2);
}

}  // namespace

ShapeKey& ShapeKey::Add(float value) {
  // Bits are compared, not values: 0.0f and -0.0f give different keys.
  words_.push_back(std::bit_cast<uint32_t>(value));
  return *this;
}

ShapeKey& ShapeKey::Add(const float* values, size_t count) {
  words_.reserve(words_.size() + count);
  for (size_t i = 0; i < count; ++i) Add(values[i]);
  return *this;
}

ShapeKey& ShapeKey::Append(const ShapeKey& other) {
  words_.insert(words_.end(), other.words_.begin(), other.words_.end());
  return *this;
}

namespace SharedShapes {

ShapePtr Get(ShapeKey key, const std::function<std::unique_ptr<btCollisionShape>()>& build, Lifetime lifetime) {
  Table& table = Shapes();
  auto found = table.shapes.find(key);
  if (found != table.shapes.end())
    if (ShapePtr shape = found->second.lock()) return shape;
  ShapePtr shape = build();
  if (lifetime == Lifetime::Run) table.keptForTheRun.push_back(shape);
  if (found != table.shapes.end()) found->second = shape;
  else table.shapes.emplace(std::move(key), shape);
  if (table.shapes.size() > table.pruneAt) PruneFreed(table);
  return shape;
}

size_t LiveCount() {
  size_t live = 0;
  for (const auto& entry : Shapes().shapes) live += entry.second.expired() ? 0 : 1;
  return live;
}

}  // namespace SharedShapes
}  // namespace engine
