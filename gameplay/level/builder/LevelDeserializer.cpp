// LevelUtils::Deserialize: the decoded stream is read and checked whole first, so a damaged file
// builds nothing; then the level is built from the checked layout in the file's order.

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenModes.h"
#include "gameplay/level/LevelStream.h"
#include "gameplay/level/LevelUtils.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "gameplay/pool/LevelPool.h"
#include "gameplay/triggers/DisableOnTrigger.h"
#include "gameplay/triggers/MovingObject.h"
#include "gameplay/triggers/RetainRotation.h"
#include "gameplay/triggers/RotatingObject.h"
#include "gameplay/triggers/Trigger.h"
#include "kernel/utils/QMath.h"

using engine::GameObject;

namespace gameplay {
namespace {

// Builds one level from a layout whose indices ReadLevelStream has already checked. BuildObstacles
// must come first: it fills obstacles_, through which the later records find their objects by
// index. The layout and the pool are held by reference and must outlive the build.
class LevelBuild {
 public:
  LevelBuild(const LevelLayout& layout, LevelPool& pool) : layout_(layout), pool_(pool) {}

  // The root, or null when the pool could not make a piece (the part built is destroyed).
  GameObject* Build(std::string& error) {
    root_ = &GameObject::Create("Level");
    // The root is made inactive before anything is put under it, and it is handed back that way.
    root_->SetActive(false);
    if (!BuildObstacles(error) || !BuildGems(error)) {
      GameObject::DestroyImmediate(root_);
      return nullptr;
    }
    // Runs after every obstacle is placed, since the groups measure their members' bounds.
    // InitObstacles comes last, when parents, triggers and movement components are set.
    BuildRetainRotationGroups();
    AddMovingObjects();
    AddRotatingObjects();
    AddVanishingObjects();
    InitObstacles();
    return root_;
  }

 private:
  bool BuildObstacles(std::string& error) {
    obstacles_.reserve(layout_.ObstacleCount());
    for (size_t i = 0; i < layout_.groups.size(); ++i) {
      const ObstacleGroupRecord& group = layout_.groups[i];
      // Each file group gets its own parent, even when it has no positions.
      GameObject& groupObject = GameObject::Create("Group" + std::to_string(i), root_);
      ObstacleType type = LevelUtils::ConvertByteToType(group.typeByte);
      for (const glm::vec2& position : group.positions) {
        GameObject* obstacle = pool_.GetObstacle(type, &groupObject);
        auto* controller = obstacle ? obstacle->GetComponent<ObstacleController>() : nullptr;
        if (!controller) {
          error = "the level pool cannot make an obstacle of type " + std::to_string(static_cast<int>(type));
          // Already made but unusable without a controller; the obstacles placed before it go with
          // the root in Build.
          if (obstacle) GameObject::DestroyImmediate(obstacle);
          return false;
        }
        // The vec2 holds x and z, while y is shared by the group: (1.5, 4) with y 0.5 is placed at
        // (1.5, 0.5, 4).
        obstacle->transform().SetPosition({position.x, group.y, position.y});
        obstacle->transform().SetLocalEulerAngles(group.rotation);
        obstacle->transform().SetLocalScale(group.scale);
        // The same byte also gave the type above: 0x82 is type 2, a cube, in the second colour.
        controller->type = LevelUtils::ConvertByteToColor(group.typeByte);
        controller->weightMultiplier = group.weight;
        // One entry per position, in file order, so the vector index equals the obstacle index
        // used in the stream. Skipping an entry would shift every later reference.
        obstacles_.push_back(controller);
      }
    }
    return true;
  }

  bool BuildGems(std::string& error) {
    GameObject& gems = GameObject::Create("Gems", root_);
    for (const GemRowRecord& row : layout_.gemRows) {
      for (const glm::vec2& position : row.positions) {
        // Gems are not recorded in a list, as no other section refers to them.
        GameObject* gem = pool_.GetGem(&gems);
        if (!gem) {
          error = "the level pool cannot make a gem";
          return false;
        }
        gem->transform().SetPosition({position.x, row.y, position.y});
      }
    }
    return true;
  }

  void BuildRetainRotationGroups() {
    for (size_t i = 0; i < layout_.retainRotationGroups.size(); ++i) {
      GameObject& group = GameObject::Create("RetainRotation" + std::to_string(i), root_);
      group.AddComponent<RetainRotation>();
      // World pose kept: a member of an earlier group, whose pivot has moved, must not jump.
      for (uint16_t member : layout_.retainRotationGroups[i]) ObjectOf(member).SetParent(&group, true);
      // The pivot goes to the middle of the members, each member staying where it is.
      glm::vec3 center = Utils::QMath::GetBounds(group, true).center;
      // With members at x 2 and 6 and a bounds centre of 4, the pivot moves to 4 and the loop
      // below makes the members' positions -2 and 2, which lands them at 2 and 6 again.
      group.transform().SetPosition(center);
      for (const auto& child : group.children())
        child->transform().SetPosition(child->transform().position() - center);
    }
  }

  // The trigger component on the named obstacle; the index equal to the obstacle count means none.
  Trigger* TriggerOf(uint16_t index) const {
    // The stream check lets through only one value this large, the obstacle count itself.
    if (index >= obstacles_.size()) return nullptr;
    return ObjectOf(index).GetComponent<Trigger>();
  }

  void AddMovingObjects() {
    for (const MovingRecord& record : layout_.moving) {
      auto& moving = ObjectOf(record.obstacle).AddComponent<MovingObject>();
      moving.trigger = TriggerOf(record.trigger);
      moving.movement = record.movement;
      moving.duration = record.duration;
      // A code of -2 gives no oscillation and count -1; 3 gives oscillation with count 3; -1 gives
      // endless oscillation.
      moving.oscillate = LevelUtils::ConvertSbyteToOscillate(record.oscillation);
      moving.oscillateCount = LevelUtils::ConvertSbyteToOscillateCount(record.oscillation);
      moving.delay = record.delay;
    }
  }

  void AddRotatingObjects() {
    for (const RotatingRecord& record : layout_.rotating) {
      auto& rotating = ObjectOf(record.obstacle).AddComponent<RotatingObject>();
      rotating.trigger = TriggerOf(record.trigger);
      rotating.rotationChange = record.rotationChange;
      rotating.duration = record.duration;
      rotating.easeType = EaseOf(record.ease);
      // A code of -1 gives no loop, with the type set to Yoyo; 0 loops as Restart, 1 as Yoyo, 2 as
      // Incremental.
      rotating.doLoop = LevelUtils::ConvertSbyteToDoLoop(record.loop);
      rotating.loopType = LoopTypeOf(LevelUtils::ConvertSbyteToLoopType(record.loop));
    }
  }

  void AddVanishingObjects() {
    for (const VanishingRecord& record : layout_.vanishing)
      ObjectOf(record.obstacle).AddComponent<DisableOnTrigger>().trigger = TriggerOf(record.trigger);
  }

  void InitObstacles() {
    const engine::MaterialPtr& first = pool_.GetFirstMaterial();
    const engine::MaterialPtr& second = pool_.GetSecondMaterial();
    for (ObstacleController* obstacle : obstacles_) {
      // Init comes before the material, so the one set here is applied last.
      obstacle->Init();
      const engine::MaterialPtr& material = obstacle->type == ObstacleColor::FIRST ? first : second;
      for (auto* renderer : obstacle->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        renderer->SetSharedMaterial(material);
    }
  }

  // Codes past the easing table ease as the tween library's default.
  static engine::Ease EaseOf(uint8_t code) { return engine::EaseFromCode(code).value_or(engine::Ease::Unset); }
  // Loop types past the three known ones play as a restart.
  static engine::LoopType LoopTypeOf(int value) {
    if (value == 1) return engine::LoopType::Yoyo;
    if (value == 2) return engine::LoopType::Incremental;
    return engine::LoopType::Restart;
  }

  // Does no bounds check: callers pass indices that CheckObstacle accepted or, in TriggerOf, one
  // just compared with the size.
  GameObject& ObjectOf(uint16_t index) const { return obstacles_[index]->gameObject(); }

  const LevelLayout& layout_;
  LevelPool& pool_;
  GameObject* root_ = nullptr;
  // Plain pointers to controllers on the game objects under root_; they are of no use once the
  // root is destroyed.
  std::vector<ObstacleController*> obstacles_;
};

}  // namespace

// Reads the stream, then looks up the pool, then builds, so a damaged stream is reported without
// touching the pool. The log text tells the stages apart: "Cannot read" for the stream, "Cannot
// build" for a missing pool or piece.
GameObject* LevelUtils::Deserialize(std::span<const uint8_t> serializedLevel, std::string_view source) {
  std::string error;
  std::optional<LevelLayout> layout = ReadLevelStream(serializedLevel, error);
  if (!layout) {
    engine::Log::Error("Cannot read " + std::string(source) + ": " + error);
    return nullptr;
  }
  LevelPool* pool = LevelPool::instance.Get();
  if (!pool) {
    engine::Log::Error("Cannot build " + std::string(source) + ": there is no level pool");
    return nullptr;
  }
  GameObject* root = LevelBuild(*layout, *pool).Build(error);
  if (!root) engine::Log::Error("Cannot build " + std::string(source) + ": " + error);
  return root;
}

}  // namespace gameplay
