#pragma once
// The skin model: the configured packs ("ball", "track"), which skins are locked, which unlocked
// skins were never worn, the skin each pack wears and one unlock challenge per skin. Every way
// of winning a skin goes through one path: FindChallenge(pack, skin)->SetProgress(1). The state
// is kept in "skins.bin" (SkinsSaveFile.cpp), which also takes over the old per-pack files once.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "metagame/skins/SkinChallenge.h"
#include "metagame/skins/SkinsConfig.h"

class GameSave;

class SkinsManager : public engine::Component {
  COMPONENT_TYPE(SkinsManager)

 public:
  using SkinPack = ::SkinPack;
  using SkinList = SkinPack::SkinList;

  static constexpr const char* SAVE_FILE_NAME = "skins.bin";
  static constexpr int32_t SAVE_FILE_VERSION = 100;
  // Per-pack files of a lower version are legacy files, taken over once.
  static constexpr int32_t SAVE_FILE_VERSION_MODULAR_START = 100;
  static constexpr const char* STEP_NAME = "SkinsManager";
  static constexpr const char* CONSOLE_NAMESPACE = "skins";

  static engine::Handle<SkinsManager> instance;

  // The asset read at creation; tests may leave it empty and fill `config` themselves.
  std::string configPath = SkinsConfig::ASSET_PATH;
  SkinsConfig config;

  // The pack's current skin; a configured pack that has none yet wears its first skin. None
  // only for a pack the configuration lacks.
  UnlockableSkin* GetCurrentSkin(std::string_view type);
  void SetCurrentSkin(std::string_view type, std::string_view id);
  UnlockableSkin* FindSkin(std::string_view type, std::string_view id);
  SampleSkinChallenge* FindChallenge(std::string_view skinType, std::string_view skinId);
  // Reached only through a finished challenge: unlocks a locked skin and marks it new.
  void UnlockSkin(std::string_view type, std::string_view id);

  int32_t GetSkinPackCount() const { return static_cast<int32_t>(config.skinPacks.size()); }
  const std::string& GetSkinPackId(int32_t index) const;
  int32_t GetSkinPackIndex(std::string_view id) const;
  SkinPack* GetSkinPack(std::string_view id);
  // The calls below take configured pack ids only.
  int32_t GetSkinCount(std::string_view type);
  int32_t GetSkinCount() const;
  UnlockableSkin* GetSkin(std::string_view type, int32_t index);
  UnlockableSkin* GetCustomSkin(std::string_view type, std::string_view id);
  // Pages past the end of the price list use its last price.
  int32_t GetSkinPrice(std::string_view pack, int32_t pageIndex);
  glm::vec3 GetSkinPackMenuRotation(std::string_view id);
  SkinAnimation GetSkinPackMenuElementAnimation(std::string_view id);
  bool SkinsMenuHasAppearAnimation() const { return config.skinsMenuAppearAnimation; }
  // Unlocked skins never worn, in the packs of that id, or in all packs without one.
  int32_t GetNewUnplayedSkinCount(std::optional<std::string_view> packId) const;
  int32_t GetLockedSkinCount() const;
  int32_t GetUnlockedSkinCount() const;

  // "skins.bin" (SkinsSaveFile.cpp).
  void Save();
  void Load();
  // The old files taken over, to be deleted once "skins.bin" holds what they held.
  std::vector<std::string> LoadLegacyFiles();
  // Whether the pack's old file was read.
  bool LoadLegacy(SkinPack& pack);
  void OnSkinDataRead(std::string_view packId, std::string_view skinId, bool locked, bool selectedOnce,
                      int32_t challengeProgress);
  void InitFirstTime() { Save(); }
  void OnSkinAdWatched() { Save(); }

  // The "skins" console commands (SkinsConsoleCommands.cpp): they change no challenge, current
  // skin or event, and write the file only when something changed.
  void InitConsoleCommands();
  void SetLockAll(bool locked);
  void SetLockPack(std::string_view id, bool locked);
  void SetLock(std::string_view packId, std::string_view id, bool locked);

  // The loading step: default state, console commands, then the save file.
  void Init();
  // At each game-scene start: has the skins screen build its pages, once.
  void OnInit();

  const std::map<std::string, UnlockableSkin*, std::less<>>& currentSkins() const { return currentSkin_; }
  const std::vector<std::unique_ptr<SampleSkinChallenge>>& challenges() const { return challenges_; }

  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void InitSkins();
  void InitChallenges();
  // The pack's current skin from a saved id: its first skin when the id is gone.
  void RestoreCurrentSkin(SkinPack& pack, std::string_view currentSkinId);
  // Reads skin records while the file still holds whole ones; a damaged count ends early.
  void ReadSkinsFile();
  void LogEmptyPack(std::string_view id) const;
  void DeleteTakenOver(const std::vector<std::string>& files);
  void ReadSkinRecords(GameSave& save, std::string_view packId, const char* fileName);

  std::map<std::string, UnlockableSkin*, std::less<>> currentSkin_;
  std::vector<std::unique_ptr<SampleSkinChallenge>> challenges_;
  // While a file is read, unlocks do not write; one write follows the reading.
  bool reading_ = false;
  bool unlockedWhileReading_ = false;
};
