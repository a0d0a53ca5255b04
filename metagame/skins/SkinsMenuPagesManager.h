#pragma once
// The skins screen's pages as the chest room sees them: nine cells a page (skin i of a pack on
// page i / 9), and the chest-room pages, whose skins are won in chests instead of bought. The
// range comes from the queries "ChestRoomSkinsPageIndex" and "ChestRoomSkinsPageCount", asked
// anew each time; unanswered, no page is a chest-room page.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class SkinsMenuPagesManager {
 public:
  static constexpr int32_t CELLS_PER_PAGE = 9;

  static int32_t GetChestSkinsPageIndex();
  static int32_t GetChestSkinsPageCount();
  // Any locked skin on the chest-room pages of the pack (of any pack, packs in order).
  static bool IsAnyChestSkinLocked();
  static bool IsAnyChestSkinLocked(std::string_view skinType);
  // A uniform pick among the locked skins of the pack's chest-room pages, leaving out `taken`
  // (the skins a visit already holds); none when no such skin is left.
  static std::optional<std::string> GetRandomLockedChestSkin(std::string_view skinType,
                                                             std::span<const std::string> taken = {});
};
