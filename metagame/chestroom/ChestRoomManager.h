#pragma once
// The player's chest-room keys (0 to 3) in "chestroom.bin", the draw at each game-scene start
// that decides whether the coming level may carry a key, and the prizes of a visit to the chest
// room. The longer since the last key, the likelier a level carries one, and certain once the
// configured table runs out. Picking a key up raises Events.ChestRoom.AddKey; the count is not
// announced then, since the key counter learns of it when the flying key lands.
//
// A visit (StartSession) makes one token per reward entry; each chest draws one (GetReward), and
// its key and prize are written together only when the prize shows (PayReward), so a kill in
// between loses neither.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

  using Reward = ChestRoom::Reward;
  using RewardToken = ChestRoom::RewardToken;
  using SpecialReward = ChestRoom::SpecialReward;
  using CommonReward = ChestRoom::CommonReward;

  // A new visit: one token per reward entry, none chosen yet (ChestRoomVisit.cpp).
  void StartSession();
  // The visit's skin tokens that name a skin, in token order: the best prizes.
  std::vector<SpecialReward> GetPossibleSpecialReward() const;
  // Draws one unchosen token by weight; none when no token of positive weight is left. Spends
  // nothing: the key goes with the prize, in PayReward.
  std::optional<RewardToken> GetReward();
  // Spends a key and pays the prize (gems, or the skin unlocked) as one grouped save.
  void PayReward(const RewardToken& token);
  // COMMON always; SPECIAL while any chest-room skin of any pack is locked.
  static bool IsAvailable(const Reward& reward);
  // The entry that stands in for one that cannot be given: its first alternative with its
  // weight, else the table's first available entry, else the entry itself.
  Reward ReplaceSpecialReward(const Reward& reward) const;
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
  // The current visit; index i belongs to reward entry i.
  std::vector<RewardToken> rewardTokens;
  std::vector<float> rewardTokensProbabilities;
  std::vector<bool> rewardTokensChosen;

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
  // The token of entry `reward` for pack `pack`, and its weight (ChestRoomVisit.cpp).
  std::pair<RewardToken, float> BuildToken(Reward reward, const std::string& pack);
  const Reward* FirstCommonEntry() const;
};
