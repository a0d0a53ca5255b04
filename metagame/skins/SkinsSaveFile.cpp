// SkinsManager's save file "skins.bin": the version, the number of packs, then per configured
// pack its id, its current skin's id and its skin records (id, locked, selectedOnce, challenge
// progress). The old per-pack files hold one such pack record without the pack id.
#include <string>

#include "engine/core/Log.h"
#include "kernel/save/GameSave.h"
#include "metagame/skins/SkinsManager.h"

namespace {

// The smallest encodings: an empty string is its one length byte.
constexpr size_t MIN_SKIN_RECORD_BYTES = 1 + 1 + 1 + 4;
constexpr size_t MIN_PACK_RECORD_BYTES = 1 + 1 + 4;

// A count from the file is trusted only as far as the bytes left can hold that many records.
bool RecordFits(const GameSave& save, size_t minimumBytes, int32_t index, int32_t count, const char* what,
                const char* fileName) {
  if (save.RemainingBytes() >= minimumBytes) return true;
  engine::Log::Error("Save holds " + std::to_string(index) + " of " + std::to_string(count) + " " + what +
                         "; the rest is missing",
                     std::string("save \"") + fileName + "\"");
  return false;
}

}  // namespace

void SkinsManager::Save() {
  GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
  save.WriteInt(GetSkinPackCount());
  for (SkinPack& pack : config.skinPacks) {
    save.WriteString(pack.id);
    save.WriteString(GetCurrentSkin(pack.id)->id);
    save.WriteInt(static_cast<int32_t>(pack.skins.size()));
    for (const UnlockableSkin& skin : pack.skins) {
      save.WriteString(skin.id);
      save.WriteBool(skin.locked);
      save.WriteBool(skin.selectedOnce);
      SampleSkinChallenge* challenge = FindChallenge(pack.id, skin.id);
      save.WriteInt(challenge ? challenge->GetProgress() : 0);
    }
  }
  save.Save(SAVE_FILE_NAME);
}

void SkinsManager::Load() {
  reading_ = true;
  unlockedWhileReading_ = false;
  LoadLegacyFiles();
  if (!GameSave::Exists(SAVE_FILE_NAME)) {
    reading_ = false;
    Save();
    return;
  }
  GameSave save(GameSave::Type::READ, -1);
  save.Load(SAVE_FILE_NAME);
  int32_t packCount = save.ReadInt(0);
  for (int32_t i = 0; i < packCount; ++i) {
    if (!RecordFits(save, MIN_PACK_RECORD_BYTES, i, packCount, "pack records", SAVE_FILE_NAME)) break;
    std::string packId = save.ReadString("");
    std::string currentSkinId = save.ReadString("");
    if (SkinPack* pack = GetSkinPack(packId)) RestoreCurrentSkin(*pack, currentSkinId);
    ReadSkinRecords(save, packId, SAVE_FILE_NAME);
  }
  reading_ = false;
  if (unlockedWhileReading_) Save();
}

void SkinsManager::LoadLegacyFiles() {
  for (SkinPack& pack : config.skinPacks) LoadLegacy(pack);
}

void SkinsManager::LoadLegacy(SkinPack& pack) {
  if (pack.legacySaveFile.empty() || !GameSave::Exists(pack.legacySaveFile)) return;
  GameSave save(GameSave::Type::READ, -1);
  save.Load(pack.legacySaveFile);
  // An old file that cannot be read now is kept: deleting it would lose what it holds.
  if (!save.CanRead() || save.GetVersion() >= SAVE_FILE_VERSION_MODULAR_START) return;
  engine::Log::Message("Legacy skin save file found. Version: " + std::to_string(save.GetVersion()));
  RestoreCurrentSkin(pack, save.ReadString(""));
  ReadSkinRecords(save, pack.id, pack.legacySaveFile.c_str());
  GameSave::Delete(pack.legacySaveFile);
}

void SkinsManager::RestoreCurrentSkin(SkinPack& pack, std::string_view currentSkinId) {
  UnlockableSkin* skin = FindSkin(pack.id, currentSkinId);
  currentSkin_[pack.id] = skin ? skin : &pack.skins.front();
}

void SkinsManager::ReadSkinRecords(GameSave& save, std::string_view packId, const char* fileName) {
  int32_t skinCount = save.ReadInt(0);
  for (int32_t i = 0; i < skinCount; ++i) {
    if (!RecordFits(save, MIN_SKIN_RECORD_BYTES, i, skinCount, "skin records", fileName)) return;
    std::string skinId = save.ReadString("");
    bool locked = save.ReadBool(false);
    bool selectedOnce = save.ReadBool(false);
    int32_t challengeProgress = save.ReadInt(0);
    OnSkinDataRead(packId, skinId, locked, selectedOnce, challengeProgress);
  }
}

void SkinsManager::OnSkinDataRead(std::string_view packId, std::string_view skinId, bool locked, bool selectedOnce,
                                  int32_t challengeProgress) {
  UnlockableSkin* skin = FindSkin(packId, skinId);
  if (!skin) return;
  skin->SetLocked(locked);
  skin->SetSelectedOnce(selectedOnce);
  if (SampleSkinChallenge* challenge = FindChallenge(packId, skinId)) {
    challenge->Reset();
    challenge->SetProgress(challengeProgress);
  }
}
