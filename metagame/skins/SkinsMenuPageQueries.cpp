// The pages manager's answers for the chest room and the badges; they need only the skins
// manager and the chest room's page range, not the built screen.
#include "metagame/skins/SkinsMenuPagesManager.h"

#include <algorithm>
#include <vector>

#include "kernel/messages/MessageManager.h"
#include "kernel/random/QRandom.h"
#include "metagame/skins/SkinsManager.h"
#include "progression/gems/GemManager.h"

namespace {

// Without a message manager the answer is 0. A page count of 0 makes the chest range empty, so no
// page counts as a chest page.
int32_t AskPageSetting(const char* query) {
  MessageManager* messages = MessageManager::instance.Get();
  return messages ? messages->AskInt(query) : 0;
}

// Locked skins of the pack's chest-room pages, page by page and cell by cell; pages the pack
// does not have are skipped.
std::vector<std::string> LockedChestSkins(std::string_view skinType) {
  std::vector<std::string> locked;
  SkinsManager* skins = SkinsManager::instance.Get();
  if (!skins || !skins->GetSkinPack(skinType)) return locked;
  int32_t first = SkinsMenuPagesManager::GetChestSkinsPageIndex();
  int32_t count = SkinsMenuPagesManager::GetChestSkinsPageCount();
  int32_t skinCount = skins->GetSkinCount(skinType);
  // Starting at 0 or above keeps a negative first page from giving negative skin indexes, while
  // the end still counts from the real first page: first -1 with three pages visits pages 0 and 1.
  for (int32_t page = std::max(first, 0); page < first + count; ++page) {
    int32_t begin = page * SkinsMenuPagesManager::CELLS_PER_PAGE;
    // Cuts a partly filled last page short. With nine cells a page and 23 skins, page 2 covers
    // indexes 18 to 22; page 3 would begin at 27, past the end, so its loop doesn't run.
    int32_t end = std::min(begin + SkinsMenuPagesManager::CELLS_PER_PAGE, skinCount);
    for (int32_t i = begin; i < end; ++i)
      if (UnlockableSkin* skin = skins->GetSkin(skinType, i); skin && skin->IsLocked()) locked.push_back(skin->GetId());
  }
  return locked;
}

}  // namespace

// True outside the chest range, whose last page is first + count - 1. With first 2 and count 1,
// page 2 is not buyable but 1 and 3 are. The pack is ignored because the range is the same for all
// packs.
bool SkinsMenuPagesManager::IsPageBuyable(std::string_view /*packId*/, int32_t pageIndex) {
  int32_t first = GetChestSkinsPageIndex();
  return pageIndex < first || pageIndex > first + GetChestSkinsPageCount() - 1;
}

// Without a pack id it searches every pack. It stops at the first locked skin outside the chest
// pages whose page price the gems cover; having exactly the price is enough. Without a skins or
// gem manager the answer is false.
bool SkinsMenuPagesManager::IsAnySkinBuyable(std::optional<std::string_view> packId) {
  SkinsManager* skins = SkinsManager::instance.Get();
  GemManager* gems = GemManager::instance.Get();
  if (!skins || !gems) return false;
  int32_t first = GetChestSkinsPageIndex(), count = GetChestSkinsPageCount();
  // The same test as IsPageBuyable, with the range asked for once beforehand instead of twice for
  // each skin.
  auto isGemsPage = [first, count](int32_t page) { return page < first || page > first + count - 1; };
  for (SkinPack& pack : skins->config.skinPacks) {
    if (packId && pack.id != *packId) continue;
    for (size_t i = 0; i < pack.skins.size(); ++i) {
      // The price belongs to the page, not the skin, so the index is turned into a page: with nine
      // cells, skin 17 is on page 1 and skin 18 on page 2.
      int32_t page = static_cast<int32_t>(i) / CELLS_PER_PAGE;
      if (pack.skins[i].locked && isGemsPage(page) && skins->GetSkinPrice(pack.id, page) <= gems->gemCount)
        return true;
    }
  }
  return false;
}

int32_t SkinsMenuPagesManager::GetChestSkinsPageIndex() { return AskPageSetting("ChestRoomSkinsPageIndex"); }
int32_t SkinsMenuPagesManager::GetChestSkinsPageCount() { return AskPageSetting("ChestRoomSkinsPageCount"); }

bool SkinsMenuPagesManager::IsAnyChestSkinLocked() {
  SkinsManager* skins = SkinsManager::instance.Get();
  if (!skins) return false;
  for (int32_t i = 0; i < skins->GetSkinPackCount(); ++i)
    if (IsAnyChestSkinLocked(skins->GetSkinPackId(i))) return true;
  return false;
}

bool SkinsMenuPagesManager::IsAnyChestSkinLocked(std::string_view skinType) {
  return !LockedChestSkins(skinType).empty();
}

// Draws from the pack's locked chest skins minus the ids in `taken`, so a caller that passes what
// it has already drawn gets no duplicate. With A, B and C locked and A taken, the draw is between
// B and C.
std::optional<std::string> SkinsMenuPagesManager::GetRandomLockedChestSkin(std::string_view skinType,
                                                                           std::span<const std::string> taken) {
  std::vector<std::string> locked = LockedChestSkins(skinType);
  std::erase_if(locked, [&](const std::string& id) { return std::ranges::find(taken, id) != taken.end(); });
  // Has to precede the draw, whose result is dereferenced and so needs at least one element.
  if (locked.empty()) return std::nullopt;
  return *Utils::QRandom::Random(locked);
}
