#include "gameplay/pool/LevelPool.h"

#include "engine/core/Log.h"
#include "engine/data/FieldReader.h"
#include "engine/data/Prefab.h"
#include "engine/render/mesh/MeshFromData.h"
#include "engine/scene/GameObject.h"
#include "gameplay/obstacles/ObstacleController.h"

namespace gameplay {

engine::Handle<LevelPool> LevelPool::instance;

namespace {

constexpr size_t TRIGGER_FIELD = 37;
constexpr size_t FAN_FIELD = 38;

PoolTemplate ReadTemplate(const engine::FieldReader& fields, std::string_view key) {
  std::string path;
  if (!fields.Read(key, path)) return nullptr;
  return engine::Prefab::Load(path);  // a bad file is logged and left empty
}

// A material is kept in its own file so that every template, the pool and the palette share it.
engine::MaterialPtr ReadMaterial(const engine::FieldReader& fields, std::string_view key) {
  std::string path;
  if (!fields.Read(key, path)) return nullptr;
  return engine::MaterialFromFile(path);
}

}  // namespace

size_t LevelPool::TemplateFieldOf(ObstacleType obstacleType) {
  auto value = static_cast<size_t>(obstacleType);
  switch (obstacleType) {
    case ObstacleType::TRIGGER: return TRIGGER_FIELD;
    case ObstacleType::PRIMITIVE_MEDIUM_SPHERE_START_AWAKE:
    case ObstacleType::PRIMITIVE_MEDIUM_SPHERE_ENABLE_ON_OUT_OF_VIEW:
      return static_cast<size_t>(ObstacleType::PRIMITIVE_MEDIUM_SPHERE);
    case ObstacleType::PRIMITIVE_CUBE_FADED: return static_cast<size_t>(ObstacleType::PRIMITIVE_CUBE);
    default: break;
  }
  if (value < TRIGGER_FIELD) return value;  // the kinds up to the chess pieces keep their order
  if (value >= static_cast<size_t>(ObstacleType::COMPLEX_FAN) && value < NAMED_OBSTACLE_TYPE_COUNT)
    return FAN_FIELD + (value - static_cast<size_t>(ObstacleType::COMPLEX_FAN));
  return static_cast<size_t>(ObstacleType::PRIMITIVE_SMALL_SPHERE);
}

const PoolTemplate& LevelPool::GetTemplate(ObstacleType obstacleType) const {
  return obstacleTemplates[TemplateFieldOf(obstacleType)];
}

void LevelPool::ReadFields(engine::FieldReader& fields) {
  ObjectPool::ReadFields(fields);
  gemTemplate = ReadTemplate(fields, "gemTemplate");
  keyTemplate = ReadTemplate(fields, "keyTemplate");
  for (size_t i = 0; i < OBSTACLE_TEMPLATE_FIELDS.size(); ++i)
    obstacleTemplates[i] = ReadTemplate(fields, OBSTACLE_TEMPLATE_FIELDS[i]);
  firstMaterial = ReadMaterial(fields, "firstMaterial");
  secondMaterial = ReadMaterial(fields, "secondMaterial");
}

void LevelPool::OnFirstFrame() {
  instance = this;
  ObjectPool::OnFirstFrame();
}

engine::GameObject* LevelPool::GetObstacle(ObstacleType obstacleType, engine::GameObject* parent) {
  const PoolTemplate& templateObject = GetTemplate(obstacleType);
  if (!templateObject) {
    engine::Log::Error("The level pool has no template \"" +
                           std::string(OBSTACLE_TEMPLATE_FIELDS[TemplateFieldOf(obstacleType)]) + "\"",
                       ToString());
    return nullptr;
  }
  // Made right under its parent: below a level root that is still inactive, its components then
  // start once, with the level, instead of starting at the scene root and stopping at once. The
  // result is the same as making it at the origin and parenting it with its local values kept.
  engine::GameObject* obstacle = templateObject->Instantiate(parent);
  if (!obstacle) return nullptr;
  obstacle->transform().SetLocalPositionAndRotation(glm::vec3(0), glm::quat(1, 0, 0, 0));
  if (auto* controller = obstacle->GetComponent<ObstacleController>()) controller->obstacleType = obstacleType;
  obstacle->SetActive(true);
  return obstacle;
}

engine::GameObject* LevelPool::GetGem(engine::GameObject* parent) { return GetObject(gemTemplate, parent); }

engine::GameObject* LevelPool::GetKey(engine::GameObject* parent) {
  if (!keyTemplate) {
    engine::Log::Error("The level pool has no key template", ToString());
    return nullptr;
  }
  engine::GameObject* key = keyTemplate->Instantiate(parent);
  if (key) key->transform().SetPositionAndRotation(glm::vec3(0), glm::quat(1, 0, 0, 0));
  return key;
}

}  // namespace gameplay
