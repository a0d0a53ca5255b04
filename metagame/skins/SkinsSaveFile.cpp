// SkinsManager's save file "skins.bin": the version, the number of packs, then per configured
// pack its id, its current skin's id and its skin records (id, locked, selectedOnce, challenge
// progress). The old per-pack files hold one such pack record without the pack id; one taken over
// is deleted only once "skins.bin" with its content is on the disk.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "kernel/save/GameSave.h"
#include "kernel/save/GameSaveManager.h"
#include "metagame/skins/SkinsManager.h"

namespace {

// A count from the file is trusted only while bytes are left. A record cut short is still read
// field by field, its missing values coming back as the fallbacks; once nothing is left, every
// further record would be all fallbacks, which change nothing, so the loop ends there.
bool RecordStarts(const GameSave& save, int32_t index, int32_t count, const char* what, const char* fileName) {
  if (save.RemainingBytes() > 0) return true;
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
    const UnlockableSkin* current = GetCurrentSkin(pack.id);
    save.WriteString(current ? current->id : "");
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
  std::vector<std::string> takenOver = LoadLegacyFiles();
  if (!GameSave::Exists(SAVE_FILE_NAME)) {
    reading_ = false;
    Save();
    DeleteTakenOver(takenOver);
    return;
  }
  ReadSkinsFile();
  reading_ = false;
  if (unlockedWhileReading_ || !takenOver.empty()) Save();
  DeleteTakenOver(takenOver);
}

// What only an old file held must be in "skins.bin" on the disk before that file goes.
void SkinsManager::DeleteTakenOver(const std::vector<std::string>& files) {
  if (files.empty()) return;
  if (Internal::GameSaveManager* queue = Internal::GameSaveManager::instance.Get()) queue->FlushNow();
  for (const std::string& file : files) GameSave::Delete(file);
}

void SkinsManager::ReadSkinsFile() {
  GameSave save(GameSave::Type::READ, -1);
  save.Load(SAVE_FILE_NAME);
  int32_t packCount = save.ReadInt(0);
  for (int32_t i = 0; i < packCount; ++i) {
    if (!RecordStarts(save, i, packCount, "pack records", SAVE_FILE_NAME)) break;
    std::string packId = save.ReadString("");
    std::string currentSkinId = save.ReadString("");
    if (SkinPack* pack = GetSkinPack(packId)) RestoreCurrentSkin(*pack, currentSkinId);
    ReadSkinRecords(save, packId, SAVE_FILE_NAME);
  }
}

std::vector<std::string> SkinsManager::LoadLegacyFiles() {
  std::vector<std::string> takenOver;
  for (SkinPack& pack : config.skinPacks)
    if (LoadLegacy(pack)) takenOver.push_back(pack.legacySaveFile);
  return takenOver;
}

bool SkinsManager::LoadLegacy(SkinPack& pack) {
  if (pack.legacySaveFile.empty() || !GameSave::Exists(pack.legacySaveFile)) return false;
  GameSave save(GameSave::Type::READ, -1);
  save.Load(pack.legacySaveFile);
  // An old file that cannot be read now is kept: deleting it would lose what it holds.
  if (!save.CanRead() || save.GetVersion() >= SAVE_FILE_VERSION_MODULAR_START) return false;
  engine::Log::Message("Legacy skin save file found. Version: " + std::to_string(save.GetVersion()));
  RestoreCurrentSkin(pack, save.ReadString(""));
  ReadSkinRecords(save, pack.id, pack.legacySaveFile.c_str());
  return true;
}

void SkinsManager::RestoreCurrentSkin(SkinPack& pack, std::string_view currentSkinId) {
  UnlockableSkin* skin = FindSkin(pack.id, currentSkinId);
  if (!skin && pack.skins.empty()) return;
  currentSkin_[pack.id] = skin ? skin : &pack.skins.front();
}

void SkinsManager::ReadSkinRecords(GameSave& save, std::string_view packId, const char* fileName) {
  int32_t skinCount = save.ReadInt(0);
  for (int32_t i = 0; i < skinCount; ++i) {
    if (!RecordStarts(save, i, skinCount, "skin records", fileName)) return;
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
