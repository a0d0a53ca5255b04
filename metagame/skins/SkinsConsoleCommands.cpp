// The "skins" console commands of SkinsManager, for testing the skins screen and the prizes.
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "kernel/console/DebugConsole.h"
#include "metagame/skins/SkinsManager.h"

namespace {

// Pack-wide commands leave a pack's "default" skin as it is.
constexpr std::string_view SPARED_SKIN_ID = "default";

// Returns whether the skin changed.
bool ApplyLock(UnlockableSkin& skin, bool locked) {
  // The worn flag is set opposite to the lock, so a skin unlocked from the console does not count
  // as new. Both flags must already fit to skip the change: unlocking a skin that is open but
  // never worn still clears its new mark.
  if (skin.locked == locked && skin.selectedOnce == !locked) return false;
  skin.SetLocked(locked);
  skin.SetSelectedOnce(!locked);
  return true;
}

bool ApplyLockToPack(SkinPack& pack, bool locked) {
  // Gathered with |= because a short-circuiting || would stop calling ApplyLock after the first
  // changed skin.
  bool changed = false;
  for (UnlockableSkin& skin : pack.skins)
    if (skin.id != SPARED_SKIN_ID) changed |= ApplyLock(skin, locked);
  return changed;
}

}  // namespace

// The handlers look the manager up on each call instead of capturing this, so a command entered
// after it is gone does nothing.
void SkinsManager::InitConsoleCommands() {
  DebugConsole::AddCommand("unlockall", "Unlocks every skin", [] {
    if (SkinsManager* skins = instance.Get()) skins->SetLockAll(false);
  }, CONSOLE_NAMESPACE);
  DebugConsole::AddCommand("lockall", "Locks every skin", [] {
    if (SkinsManager* skins = instance.Get()) skins->SetLockAll(true);
  }, CONSOLE_NAMESPACE);
  DebugConsole::AddCommand("unlockpack", "Unlocks every skin in pack", [](std::string id) {
    if (SkinsManager* skins = instance.Get()) skins->SetLockPack(id, false);
  }, CONSOLE_NAMESPACE);
  DebugConsole::AddCommand("lockpack", "Locks every skin in pack", [](std::string id) {
    if (SkinsManager* skins = instance.Get()) skins->SetLockPack(id, true);
  }, CONSOLE_NAMESPACE);
  DebugConsole::AddCommand("unlock", "Unlocks a skin", [](std::string packId, std::string id) {
    if (SkinsManager* skins = instance.Get()) skins->SetLock(packId, id, false);
  }, CONSOLE_NAMESPACE);
  DebugConsole::AddCommand("lock", "Locks a skin", [](std::string packId, std::string id) {
    if (SkinsManager* skins = instance.Get()) skins->SetLock(packId, id, true);
  }, CONSOLE_NAMESPACE);
}

void SkinsManager::SetLockAll(bool locked) {
  bool changed = false;
  for (SkinPack& pack : config.skinPacks) changed |= ApplyLockToPack(pack, locked);
  // One write covers the changes in all packs.
  if (changed) Save();
}

void SkinsManager::SetLockPack(std::string_view id, bool locked) {
  SkinPack* pack = GetSkinPack(id);
  if (!pack) {
    engine::Log::Warning("Skin pack \"" + std::string(id) + "\" not found");
    return;
  }
  if (ApplyLockToPack(*pack, locked)) Save();
}

// Naming a single skin skips the exception for "default", so this can lock a pack's first skin
// too. An unknown pack or skin is ignored without a log entry.
void SkinsManager::SetLock(std::string_view packId, std::string_view id, bool locked) {
  UnlockableSkin* skin = FindSkin(packId, id);
  if (skin && ApplyLock(*skin, locked)) Save();
}
