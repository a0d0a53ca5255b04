/*
 * Turns an announced level into a decoded byte stream held in loadedLevelData, and turns that
 * stream into a level object on request. Loading and building are separate steps joined only by
 * the stream, so one load can serve several builds without reading the file again. The choice of
 * playing direction is independent of both: it is worked out from level numbers and counts alone,
 * never from the stream.
 */
#include "gameplay/track/LevelGenerator.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "gameplay/level/LevelFileNames.h"
#include "gameplay/level/LevelUtils.h"
#include "gameplay/level/LzmaAlone.h"
#include "kernel/app/Singleton.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/utils/QFile.h"
#include "progression/challenges/ChallengesManager.h"
#include "progression/levels/LevelManager.h"

namespace gameplay {

engine::Handle<LevelGenerator> LevelGenerator::instance;

void LevelGenerator::OnCreate() { Singleton::SetInstance(this, instance); }

void LevelGenerator::OnFirstFrame() {
  // The handler drops LoadLevel's result, so a failed load is visible only in the log.
  EventManager::instance->AddListener<Events::Progression::LoadLevel>(
      this, [this](const Events::Progression::LoadLevel& level) { LoadLevel(level.levelType, level.levelNumber); });
}

bool LevelGenerator::LoadLevel(LevelType type, int32_t levelNumber) {
  std::optional<std::string> address =
      LevelFileNames::GetSerializedLevelAddress(static_cast<int32_t>(type), levelNumber);
  if (!address) {
    engine::Log::Error("No level file for level kind " + std::to_string(static_cast<int32_t>(type)), ToString());
    return false;
  }
  std::optional<Utils::QFile::Bytes> file = Utils::QFile::ReadStreamingAsset(*address);
  if (!file) {
    engine::Log::Error("Cannot read the level file " + *address, ToString());
    return false;
  }
  std::string error;
  std::optional<std::vector<uint8_t>> decoded = DecodeLzmaAlone(*file, error);
  if (!decoded) {
    engine::Log::Error("Cannot decode the level file " + *address + ": " + error, ToString());
    return false;
  }
  // The only assignment to the stream in this file, placed after the last early return so that a
  // failed step cannot leave it half replaced.
  loadedLevelData = std::move(*decoded);
  return true;
}

engine::GameObject* LevelGenerator::BuildCurrentLevelInternal() {
  if (!loadedLevelData) {
    engine::Log::Error("No level has been loaded: the track stays empty", ToString());
    return nullptr;
  }
  return LevelUtils::Deserialize(*loadedLevelData);
}

engine::GameObject* LevelGenerator::BuildCurrentLevel(engine::GameObject* parent) {
  engine::GameObject* root = BuildCurrentLevelInternal();
  // A null root is passed on as null, so the caller has to check the result before placing the
  // level.
  if (root) root->SetParent(parent, true);
  return root;
}

// Subtracting 1 makes the first number past the end index 0 of the first replay pass, and even
// passes are rotated. With 100 levels of which 80 repeat, 101 to 180 give pass 0 (rotated), 181 to
// 260 pass 1 (not rotated), and 261 starts pass 2 (rotated). The check on repeatableCount also
// keeps the division from dividing by zero.
bool LevelGenerator::ShouldRotate(int32_t levelNumber, int32_t levelCount, int32_t repeatableCount) {
  if (levelNumber <= levelCount || repeatableCount <= 0) return false;
  float passes = static_cast<float>(levelNumber - levelCount - 1) / static_cast<float>(repeatableCount);
  return static_cast<int64_t>(std::floor(passes)) % 2 == 0;
}

bool LevelGenerator::ShouldRotateCurrentLevel() const {
  // An active challenge is never rotated, whatever the common and bonus level numbers are.
  if (ChallengesManager::instance && ChallengesManager::instance->activeChallenge) return false;
  LevelManager* levels = LevelManager::instance.Get();
  if (!levels) return false;
  // Bonus levels pass the same count twice because a replay pass spans all of them; common levels
  // have a separate count of repeatable ones.
  if (levels->bonusActivated)
    return ShouldRotate(levels->bonusLevelNumber, levels->GetBonusLevelCount(), levels->GetBonusLevelCount());
  return ShouldRotate(levels->commonLevelNumber, levels->GetCommonLevelCount(),
                      levels->GetRepeatableCommonLevelCount());
}

}  // namespace gameplay
