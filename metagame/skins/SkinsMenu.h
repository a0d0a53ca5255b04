#pragma once
// The skins screen: one tab per skin pack, one page-snapping scroll view per pack with pages of
// nine cells, a turning or swaying model of the skin in each cell. Its contents are built once,
// at the first game-scene start (the skins manager asks for it), so opening it creates nothing;
// afterwards cells refresh themselves from the skins manager. The panel slides up from below,
// answers the back key and closes through the panel manager's "HideSkinsMenu". A pack whose skin
// count is not a multiple of nine gets a last page that is only partly filled.
//
// Layout by name: "Panel" (the sliding rect) with "Tabs/Buttons", "NoTabDecoration", "Skins",
// "PageIndicator" (the pages manager), "Buttons", "ChestGroup", "PageNavigationButtons" and
// "Effects/BuyEffect"; "TopBar/BackButton"; "PreviewArea", a button over the world's preview
// that closes the screen like the back button.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/Bounds.h"
#include "engine/scene/Handle.h"
#include "ui/framework/panels/UiElement.h"

namespace engine {
class GameObject;
}
class SkinsMenuPagesManager;
class UnlockableSkin;
struct SkinPack;

class SkinsMenu final : public UiElement {
  COMPONENT_TYPE(SkinsMenu)
 public:
  static constexpr int32_t SKINS_PER_PAGE = 9;
  static constexpr float APPEAR_DURATION = 0.25f;

  static engine::Handle<SkinsMenu> instance;

  // Prefab paths of one pack tab, one pack's scroll view, one page and one skin cell.
  std::string tabButton, skinPack, skinPage, skinPageElement;
  bool populated = false;
  engine::Handle<engine::GameObject> tabsStroke;

  // Builds the contents unless they are built.
  void Populate();
  // Pages of a pack of `skinCount` skins: every skin has a cell, the last page may be partly filled.
  static int32_t PageCount(int32_t skinCount);

  void OnShow() override;
  void OnHide() override;
  bool HandleBackButton() override;

  void OnBackButtonPressed();
  void OnNextPageButtonPressed();
  void OnPreviousPageButtonPressed();
  void OnPreviewAreaPressed();
  void PlayAppearAnimation() { PlayPanelAnimation(true); }
  void PlayDisappearAnimation() { PlayPanelAnimation(false); }
  void PlayPanelAnimation(bool appear);

  // Detaches and destroys every child of `target`.
  static void DestroyChildren(engine::GameObject& target);

  void ReadFields(engine::FieldReader& fields) override;

 protected:
  void OnCreate() override;

 private:
  void PopulateInternal();
  void BuildTabs();
  static void FreezeTabRow(engine::GameObject& row);
  void BuildPack(SkinPack& pack);
  void BuildCell(engine::GameObject& page, SkinPack& pack, UnlockableSkin& skin);
  void PlaceModel(engine::GameObject& holder, SkinPack& pack, UnlockableSkin& skin);
  static void PlaceInGrid(engine::GameObject& cell, int32_t index);
  SkinsMenuPagesManager* PagesManager() const;
  void BindButton(const char* path, void (SkinsMenu::*handler)());
  static void HideThroughUiManager();

  // The box every model is fitted into: the placeholder of the first cell built.
  std::optional<engine::Bounds> fitBox_;
};
