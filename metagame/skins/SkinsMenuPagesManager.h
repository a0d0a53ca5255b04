#pragma once
// The controller of the skins screen, on its "Panel/PageIndicator": the pack shown (switched by
// the tabs), the page indicator, page moves, and the buttons of the page shown: a buy button that
// spends the page's price and unlocks a random locked skin of the page after a short picking
// animation, and a video button that pays 100 gems. The chest-room pages (a range the chest room
// names through the queries "ChestRoomSkinsPageIndex" and "ChestRoomSkinsPageCount", asked anew
// each time; unanswered, no page is one) hold skins won in chests: they show the keys instead.
//
// Pages hold nine cells: skin i of a pack is on page i / 9.
//
// A purchase is on the disk from the press on: the balance and the winner's challenge progress
// (the skin still locked) are written as one grouped save, so a kill during the picks loses
// nothing (the next load unlocks the skin). The cells change at the result. Whatever stops the
// animation early (the screen's object deactivated, a scene restart) completes the purchase first.
//
// Siblings by name below "Panel": "Skins", "Buttons/BuyButton" (text "Price"), "Buttons/AdButton"
// (text "Text"), "ChestGroup" ("Text", "Keys" with three slots of "Active" and "Inactive"),
// "PageNavigationButtons" ("PreviousButton", "NextButton"), "Effects/BuyEffect"; above it
// "TopBar/BackButton" and "PreviewArea".
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class PageScrollRect;
}  // namespace engine

class SkinsMenuPagesManager final : public engine::Component {
  COMPONENT_TYPE(SkinsMenuPagesManager)
 public:
  static constexpr int32_t CELLS_PER_PAGE = 9;
  static constexpr int32_t AD_GEMS = 100;
  static constexpr int32_t AD_GEM_PARTICLES = 50;
  static constexpr glm::vec4 CURRENT_PAGE_COLOR{1, 1, 1, 1};
  static constexpr glm::vec4 OTHER_PAGE_COLOR{0, 0.58f, 0.89f, 1};
  static constexpr float INDICATOR_FADE_DURATION = 0.15f;
  static constexpr int32_t PICK_COUNT = 8;
  static constexpr float WAIT_MULTIPLIER = 1.2f;
  static constexpr float HIGHLIGHT_SCALE = 1.1f;
  static constexpr float HIGHLIGHT_DURATION = 0.15f * WAIT_MULTIPLIER;
  static constexpr float SHRINK_DURATION = 0.07f * WAIT_MULTIPLIER;
  static constexpr float PICK_GAP = 0.02f * WAIT_MULTIPLIER;
  static constexpr float RESULT_DELAY = 0.1f;
  static constexpr int32_t BUY_PARTICLES = 50;
  static constexpr float AFTER_RESULT = 0.3f;
  static constexpr int32_t KEY_SLOTS = 3;
  static constexpr float KEY_POP_INTERVAL = 0.1f;
  static constexpr float CELL_POP_INTERVAL = 0.06f;
  static constexpr const char* AD_PLACEMENT = "skins-menu-extra-gems";

  static engine::Handle<SkinsMenuPagesManager> instance;

  std::string pageIndicatorCircleTemplate;
  std::string currentSkinType;
  bool buyInProgress = false;
  bool initialized = false;
  bool newIndicators = false;

  // Publishes the instance and makes the page-indicator circles; the screen calls it once it is built.
  void Init();
  void InitFirstTime();
  void OnOpen();

  void SetNextPage();
  void SetPreviousPage();
  void SetPage(int32_t pageIndex);
  void OnTabClicked(const std::string& id);
  void OnBuyButtonPressed();
  void OnAdButtonPressed();

  void UpdateTabs(bool justOpened);
  void UpdateTabsStates();
  void UpdateTabsNotifications(bool justOpened);
  bool IsBuyInProgress() const { return buyInProgress; }
  int32_t GetPageIndex() const;
  int32_t GetPageCount() const;
  int32_t GetLockedSkinCount(int32_t pageIndex) const;
  static int32_t GetAdGems() { return AD_GEMS; }
  void WakeUpChestGroup();

  // A locked skin of the pack (of any pack without one) on a gems page at a price the balance
  // covers.
  static bool IsAnySkinBuyable(std::optional<std::string_view> packId);
  // The page is a gems page, not a chest-room one (the pack is not looked at).
  static bool IsPageBuyable(std::string_view packId, int32_t pageIndex);
  static int32_t GetChestSkinsPageIndex();
  static int32_t GetChestSkinsPageCount();
  // Any locked skin on the chest-room pages of the pack (of any pack, packs in order).
  static bool IsAnyChestSkinLocked();
  static bool IsAnyChestSkinLocked(std::string_view skinType);
  // A uniform pick among the locked skins of the pack's chest-room pages, leaving out `taken`
  // (the skins a visit already holds); none when no such skin is left.
  static std::optional<std::string> GetRandomLockedChestSkin(std::string_view skinType,
                                                             std::span<const std::string> taken = {});

  // Draws the picks of a purchase among the locked cells: the last one is the skin bought.
  static std::vector<engine::GameObject*> DrawPicks(const std::vector<engine::GameObject*>& cells);

  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDisable() override;

 private:
  struct Purchase {
    std::string type, id;
    bool unlocked = false;
  };

  engine::GameObject* Panel() const;
  engine::GameObject* Find(std::string_view pathBelowPanel) const;
  engine::GameObject* PackContent(std::string_view type) const;
  engine::PageScrollRect* PackScroll(std::string_view type) const;
  std::vector<engine::GameObject*> PageCells(int32_t pageIndex) const;

  void SetSkinType(const std::string& type);
  void MakeIndicatorCircles();
  void ShowIndicatorCircles();
  void RaiseTabToFront();
  void OnPageChange(bool force);
  void UpdateButtons(int32_t pageIndex);
  void UpdateBuyButton(int32_t pageIndex, bool chestPage);
  void UpdateChestGroup(bool chestPage);
  void UpdateBuyInProgress(bool value);
  void SetBuyButtonCatchesTouches(bool value);
  void StartPageMove(int32_t pageIndex, bool popIn);
  void StartCellPopIn(int32_t pageIndex);
  void OnAdWatched();
  void SavePurchase(int32_t price, const Purchase& purchase);
  void ShowPurchaseResult(engine::GameObject& winner);
  void UnlockPurchased();

  engine::Routine MovePage(int32_t pageIndex, bool popIn);
  engine::Routine MakeSkinsAppearAnimated(int32_t pageIndex);
  engine::Routine WakeUpChestGroupInternal();
  engine::Routine AnimateBuy(std::vector<engine::Handle<engine::GameObject>> picks);

  std::optional<Purchase> purchase_;
};
