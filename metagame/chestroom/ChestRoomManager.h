#pragma once
// The player's chest-room keys (0 to 3) in "chestroom.bin", and the draw at each game-scene start
// that decides whether the coming level may carry a key: the longer since the last key, the
// likelier, and certain once the configured table runs out. Picking a key up raises
// Events.ChestRoom.AddKey; the count is not announced then, since the key counter learns of it
// when the flying key lands.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "metagame/chestroom/ChestRoomConfig.h"

struct SfxConfig;

class ChestRoomManager : public engine::Component {
  COMPONENT_TYPE(ChestRoomManager)

 public:
  static constexpr const char* SAVE_FILE_NAME = "chestroom.bin";
  static constexpr int32_t SAVE_FILE_VERSION = 0;
  static constexpr const char* STEP_NAME = "ChestRoomManager";
  static constexpr int32_t MAX_KEYS = 3;
  static constexpr const char* SFX_SET = "chest-room";
  static constexpr const char* KEY_PICKUP_SOUND = "key-pickup";

  static engine::Handle<ChestRoomManager> instance;

  // At most 2 keys held, neither a bonus level nor a challenge, and this level's draw succeeded.
  bool IsKeyAvailable() const;
  bool IsChestAvailable() const { return keyCount > MAX_KEYS - 1; }
  int32_t GetKeyCount() const { return keyCount; }
  int32_t GetChestSkinsPageIndex() const { return config.chestSkinsPageIndex; }
  int32_t GetChestSkinsPageCount() const { return config.chestSkinsPageCount; }
  const ChestRoomConfig& GetConfig() const { return config; }

  // Whether a uniform draw u in [0, 1) lets a level carry a key after `levelsSinceLastKey` levels.
  static bool DrawKeyAvailable(const ChestRoomConfig& config, int32_t levelsSinceLastKey, float u);
  void UpdateKeyAvailable();
  // The console's count: used as typed (not clamped), saved and announced.
  void SetKeyCount(int32_t count);

  void Load();
  void Save();
  void InitFirstTime();

  void ReadFields(engine::FieldReader& fields) override;

  std::string configPath = ChestRoomConfig::ASSET_PATH;
  std::string sfxConfigPath = "config/sfx/ChestRoomSfx.json";
  ChestRoomConfig config;
  std::shared_ptr<SfxConfig> sfxConfig;
  int32_t keyCount = 0;
  // Game-scene runs since the last key was added; held in memory only.
  int32_t sessionsAfterLastKey = 0;
  bool keyAvailable = false;
  bool keyAdded = false;
  bool wasBonusLevel = false;
  bool wasChallengeLevel = false;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void Initialize();
  void OnAddKey();
  void OnConsumeKey();
  void OnRefillKey();
  void OnInit();
  void OnEnd();
  void RegisterQueries();
};
