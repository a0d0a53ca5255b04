/*
 * Runs the pages of the skins screen: the open pack, its indicator circles, the tabs, and the buy,
 * ad, chest and arrow controls. Init claims the instance and makes the circles, and must come
 * before InitFirstTime, which hooks the scroll views and opens the first pack. A pack switch and a
 * scroll view's page event both end in OnPageChange, which recolours the circles and refreshes the
 * buttons. Only the pack id is stored here; the page index is read from that pack's scroll view.
 * Children are looked up by path at each use, and those not found are passed over.
 */
#include "metagame/skins/SkinsMenuPagesManager.h"

#include <algorithm>
#include <string>

#include "engine/data/FieldReader.h"
#include "engine/data/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScrollRect.h"
#include "engine/ui/Text.h"
#include "kernel/app/Singleton.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/messages/MessageManager.h"
#include "metagame/skins/SkinsManager.h"
#include "metagame/skins/SkinsMenu.h"
#include "metagame/skins/SkinsMenuTabButton.h"
#include "metagame/skins/SkinsNotificationController.h"
#include "progression/gems/GemManager.h"
#include "services/ads/AdManager.h"
#include "ui/framework/animation/AnimatedUiElement.h"
#include "ui/framework/panels/Ui.h"

engine::Handle<SkinsMenuPagesManager> SkinsMenuPagesManager::instance;

namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// Takes null so that a lookup by path can be passed straight in; a missing object and a missing
// component both give null.
template <class T>
T* ComponentAt(engine::GameObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void SkinsMenuPagesManager::ReadFields(engine::FieldReader& fields) {
  fields.Read("pageIndicatorCircleTemplate", pageIndicatorCircleTemplate);
}

void SkinsMenuPagesManager::Init() {
  // InitFirstTime does nothing for an object that isn't the instance, so this must have run before
  // it. The circles are counted from the pages present now, so the packs have to be built by this
  // point.
  Singleton::SetInstance(this, instance);
  MakeIndicatorCircles();
}

void SkinsMenuPagesManager::OnCreate() {
  engine::Handle<SkinsMenuPagesManager> self(this);
  auto bind = [&](const char* path, void (SkinsMenuPagesManager::*handler)()) {
    if (auto* button = ComponentAt<engine::Button>(Find(path)))
      button->onClick.AddListener([self, handler] {
        if (self) (self.Get()->*handler)();
      });
  };
  bind("Buttons/BuyButton", &SkinsMenuPagesManager::OnBuyButtonPressed);
  bind("Buttons/AdButton", &SkinsMenuPagesManager::OnAdButtonPressed);
}

void SkinsMenuPagesManager::OnFirstFrame() { InitFirstTime(); }

// ---- Where things are ----

engine::GameObject* SkinsMenuPagesManager::Panel() const { return gameObject().parent(); }

// Paths start at the parent of this object, because the buttons, tabs and scroll views sit beside
// the page indicator, not under it.
engine::GameObject* SkinsMenuPagesManager::Find(std::string_view pathBelowPanel) const {
  engine::GameObject* panel = Panel();
  return panel ? panel->Find(pathBelowPanel) : nullptr;
}

// Each scroll view is named after its pack's id, and the children of its "Content" are the pages
// in order, so a child index is a page index.
engine::GameObject* SkinsMenuPagesManager::PackContent(std::string_view type) const {
  engine::GameObject* skins = Find("Skins");
  engine::GameObject* view = skins ? skins->Find(type) : nullptr;
  return view ? view->Find("Content") : nullptr;
}

engine::PageScrollRect* SkinsMenuPagesManager::PackScroll(std::string_view type) const {
  engine::GameObject* skins = Find("Skins");
  return ComponentAt<engine::PageScrollRect>(skins ? skins->Find(type) : nullptr);
}

// The pointers are good only while the cells live. A routine that waits between cells must turn
// them into handles first, as MakeSkinsAppearAnimated does.
std::vector<engine::GameObject*> SkinsMenuPagesManager::PageCells(int32_t pageIndex) const {
  std::vector<engine::GameObject*> cells;
  engine::GameObject* content = PackContent(currentSkinType);
  engine::GameObject* page = content ? content->Child(static_cast<size_t>(pageIndex)) : nullptr;
  if (page)
    for (const auto& cell : page->children()) cells.push_back(cell.get());
  return cells;
}

int32_t SkinsMenuPagesManager::GetPageIndex() const {
  engine::PageScrollRect* scroll = PackScroll(currentSkinType);
  return scroll ? scroll->currentPage() : 0;
}

int32_t SkinsMenuPagesManager::GetPageCount() const {
  engine::GameObject* content = PackContent(currentSkinType);
  return content ? static_cast<int32_t>(content->children().size()) : 0;
}

int32_t SkinsMenuPagesManager::GetLockedSkinCount(int32_t pageIndex) const {
  SkinsManager* skins = SkinsManager::instance.Get();
  if (!skins) return 0;
  int32_t count = 0;
  // A cell's object name is its skin's id. A child whose name matches no skin of the pack is not
  // counted.
  for (engine::GameObject* cell : PageCells(pageIndex))
    if (UnlockableSkin* skin = skins->FindSkin(currentSkinType, cell->name()); skin && skin->locked) ++count;
  return count;
}

// ---- Opening and packs ----

void SkinsMenuPagesManager::InitFirstTime() {
  // The screen's object is there from the scene's load; its pages come at the first game-scene start.
  if (initialized || instance.Get() != this) return;
  SkinsManager* skins = SkinsManager::instance.Get();
  // Leaves `initialized` false, so the next call, from the first frame or from opening, tries
  // again once packs exist.
  if (!skins || skins->GetSkinPackCount() == 0) return;
  engine::Handle<SkinsMenuPagesManager> self(this);
  if (engine::GameObject* packs = Find("Skins"))
    for (const auto& view : packs->children())
      if (auto* scroll = view->GetComponent<engine::PageScrollRect>()) scroll->onPageChanged.AddListener([self](int) {
        if (self) self->OnPageChange(false);
      });
  buyInProgress = false;
  SetSkinType(skins->GetSkinPackId(0));
  OnPageChange(true);
  UpdateTabsStates();
  UpdateTabsNotifications(true);
  // Set last, after all the steps above. From here on the guard keeps a later call from adding the
  // page listeners twice, which would run OnPageChange twice per page turn.
  initialized = true;
}

void SkinsMenuPagesManager::OnOpen() {
  // Does nothing if the first frame already set the screen up; otherwise the first pack is chosen
  // here, before its tabs and cells are used below.
  InitFirstTime();
  UpdateTabsStates();
  UpdateTabsNotifications(true);
  if (EventManager::instance) EventManager::instance->Call(Events::Skins::SkinPreviewStart(currentSkinType));
  for (engine::GameObject* cell : PageCells(GetPageIndex()))
    if (auto* animated = cell->GetComponent<AnimatedUiElement>()) animated->KillAnimation();
}

void SkinsMenuPagesManager::SetSkinType(const std::string& type) {
  // Compared before the field is overwritten. Choosing the same pack again skips switching the
  // views but still refreshes the rest.
  bool changed = type != currentSkinType;
  currentSkinType = type;
  // Must come before OnPageChange below: it marks the circles as new, so they take the pack's
  // colours at once instead of fading from those of the previous pack.
  ShowIndicatorCircles();
  if (changed) {
    if (engine::GameObject* packs = Find("Skins"))
      for (const auto& view : packs->children()) view->SetActive(view->name() == type);
    UpdateTabsStates();
  }
  RaiseTabToFront();
  if (engine::GameObject* content = PackContent(type)) Ui::PlayAppearAnimation(content->transform());
  // Needed even though no page was turned: each pack's scroll view has its own current page, and
  // the price, chest group and arrows depend on the pack as well.
  OnPageChange(false);
  UpdateTabsStates();
  UpdateTabsNotifications(false);
  if (EventManager::instance) EventManager::instance->Call(Events::Skins::SkinPreviewStart(type));
}

// The circles are made with the pages, for the pack with the most pages, in place of those of the
// layout; a pack shows as many as it has pages, so that opening and switching packs create nothing.
void SkinsMenuPagesManager::MakeIndicatorCircles() {
  // A circle's child index stands for its page, so the layout's own circles have to be gone before
  // new ones are added.
  SkinsMenu::DestroyChildren(gameObject());
  // Packs of 2, 4 and 3 pages give four circles; the pack of 3 then shows the first three.
  size_t most = 0;
  if (engine::GameObject* packs = Find("Skins"))
    for (const auto& view : packs->children())
      if (engine::GameObject* content = view->Find("Content")) most = std::max(most, content->children().size());
  auto circle = engine::Prefab::Load(pageIndicatorCircleTemplate);
  for (size_t page = 0; circle && page < most; ++page) circle->Instantiate(&gameObject());
}

void SkinsMenuPagesManager::ShowIndicatorCircles() {
  size_t pages = static_cast<size_t>(GetPageCount());
  for (size_t k = 0; k < gameObject().children().size(); ++k) gameObject().children()[k]->SetActive(k < pages);
  newIndicators = true;
}

// The stroke goes over the other tabs and the selected tab over the stroke.
void SkinsMenuPagesManager::RaiseTabToFront() {
  engine::GameObject* panel = Panel();
  std::vector<SkinsMenuTabButton*> tabs =
      panel ? panel->GetComponentsInChildren<SkinsMenuTabButton>(true) : std::vector<SkinsMenuTabButton*>{};
  if (tabs.empty()) return;
  engine::GameObject* row = tabs.front()->gameObject().parent();
  if (!row) return;
  // The stroke is recognised as the first child of the row that has no tab button. The loop must
  // stop after moving it, since the move reorders the very list being walked.
  for (const auto& child : row->children())
    if (!child->GetComponent<SkinsMenuTabButton>()) {
      child->SetSiblingIndex(row->children().size() - 1);
      break;
    }
  // Runs after the stroke has moved, so the selected tab ends up last and is drawn on top. From
  // stroke, A, B, C with B selected, the row becomes A, C, stroke, B.
  for (SkinsMenuTabButton* tab : tabs)
    if (tab->packId == currentSkinType) tab->gameObject().SetSiblingIndex(row->children().size() - 1);
}

void SkinsMenuPagesManager::OnTabClicked(const std::string& id) {
  // A tap on the open pack's tab is ignored, so it doesn't replay the animations or send the
  // preview event again.
  if (id == currentSkinType) return;
  SetSkinType(id);
  StartCellPopIn(0);
}

void SkinsMenuPagesManager::UpdateTabs(bool justOpened) {
  UpdateTabsStates();
  UpdateTabsNotifications(justOpened);
}

void SkinsMenuPagesManager::UpdateTabsStates() {
  engine::GameObject* panel = Panel();
  if (!panel) return;
  for (SkinsMenuTabButton* tab : panel->GetComponentsInChildren<SkinsMenuTabButton>(true))
    tab->UpdateState(tab->packId == currentSkinType);
}

void SkinsMenuPagesManager::UpdateTabsNotifications(bool justOpened) {
  engine::GameObject* panel = Panel();
  if (!panel) return;
  std::vector<SkinsMenuTabButton*> tabs = panel->GetComponentsInChildren<SkinsMenuTabButton>(true);
  std::vector<SkinsNotificationController*> badges =
      panel->GetComponentsInChildren<SkinsNotificationController>(true);
  // Badges and tabs come from two separate searches and are paired by position, so the panel must
  // hold one badge per tab, in the same order. An extra badge anywhere before them would shift
  // every pair after it. The shorter list sets the end.
  for (size_t i = 0; i < badges.size() && i < tabs.size(); ++i) badges[i]->Refresh(tabs[i]->packId, justOpened);
}

// ---- Pages ----

void SkinsMenuPagesManager::OnPageChange(bool force) {
  int32_t page = GetPageIndex();
  int32_t k = 0;
  for (const auto& circle : gameObject().children()) {
    auto* image = circle->GetComponentInChildren<engine::Image>(true);
    // The counter advances before the check for an image, so a circle without one still takes up
    // its page number.
    glm::vec4 colour = k++ == page ? CURRENT_PAGE_COLOR : OTHER_PAGE_COLOR;
    if (!image) continue;
    // A fade left from an earlier page turn would go on overwriting the colour set below, so it is
    // stopped first, also when the colour is applied at once.
    engine::Tween::KillAll(image);
    if (force || newIndicators) {
      image->color = colour;
      continue;
    }
    engine::Handle<engine::Image> handle(image);
    engine::Tween::To<glm::vec4>([handle] { return handle ? handle->color : glm::vec4(0); },
                                 [handle](glm::vec4 value) {
                                   if (handle) handle->color = value;
                                 },
                                 colour, INDICATOR_FADE_DURATION)
        .SetTarget(image)
        .SetLink(&image->gameObject());
  }
  // Cleared only after the loop, because every circle has to see the flag; later page turns fade.
  newIndicators = false;
  if (engine::GameObject* content = PackContent(currentSkinType))
    for (size_t i = 0; i < content->children().size(); ++i)
      if (auto* image = content->children()[i]->GetComponent<engine::Image>())
        image->SetEnabled(static_cast<int32_t>(i) == page);
  UpdateButtons(page);
}

// The index isn't checked here; UpdateButtons hides the arrow that would lead past the first or
// last page.
void SkinsMenuPagesManager::SetNextPage() { StartPageMove(GetPageIndex() + 1, false); }
void SkinsMenuPagesManager::SetPreviousPage() { StartPageMove(GetPageIndex() - 1, false); }
// Going to the first page also pops its cells in; other pages are just scrolled to.
void SkinsMenuPagesManager::SetPage(int32_t pageIndex) { StartPageMove(pageIndex, pageIndex == 0); }

void SkinsMenuPagesManager::StartPageMove(int32_t pageIndex, bool popIn) {
  StartRoutine(MovePage(pageIndex, popIn));
}

engine::Routine SkinsMenuPagesManager::MovePage(int32_t pageIndex, bool popIn) {
  co_await engine::NextFrame{};
  // The scroll view is looked up after the wait, so the move applies to the pack open by then.
  if (engine::PageScrollRect* scroll = PackScroll(currentSkinType)) scroll->GoToPage(pageIndex);
  if (popIn) StartCellPopIn(0);
}

void SkinsMenuPagesManager::StartCellPopIn(int32_t pageIndex) { StartRoutine(MakeSkinsAppearAnimated(pageIndex)); }

engine::Routine SkinsMenuPagesManager::MakeSkinsAppearAnimated(int32_t pageIndex) {
  // Handles, because the routine waits between cells and a cell may be destroyed meanwhile; such a
  // cell is skipped.
  std::vector<engine::Handle<engine::GameObject>> cells;
  for (engine::GameObject* cell : PageCells(pageIndex)) {
    cells.emplace_back(cell);
    // All cells are hidden before the first one appears; otherwise the later ones would stand
    // there in full until their turn. On a page of nine the last starts eight intervals after the
    // first.
    if (auto* animated = cell->GetComponent<AnimatedUiElement>()) animated->SetInvisible(true);
  }
  for (const auto& cell : cells) {
    if (auto* animated = ComponentAt<AnimatedUiElement>(cell.Get())) animated->Appear(true);
    co_await engine::WaitRealSeconds{CELL_POP_INTERVAL};
  }
}

// ---- Buttons ----

void SkinsMenuPagesManager::UpdateButtons(int32_t pageIndex) {
  int32_t first = GetChestSkinsPageIndex();
  // The range includes both ends: first 2 with count 1 matches page 2 only, and a count of 0
  // matches none. A chest page shows the chest group in place of the buy and ad buttons.
  bool chestPage = first <= pageIndex && pageIndex <= first + GetChestSkinsPageCount() - 1;
  UpdateBuyButton(pageIndex, chestPage);
  engine::GameObject* adButton = Find("Buttons/AdButton");
  if (auto* text = ComponentAt<engine::Text>(adButton ? adButton->Find("Text") : nullptr))
    text->text = "+" + std::to_string(AD_GEMS);
  SetActive(adButton, !chestPage && AdManager::AreAdsEnabled());
  UpdateChestGroup(chestPage);
  SetActive(Find("PageNavigationButtons/PreviousButton"), pageIndex > 0);
  // With three pages, page 0 has only the next arrow and page 2 only the previous one. A pack with
  // one page or none has neither.
  SetActive(Find("PageNavigationButtons/NextButton"), pageIndex < GetPageCount() - 1);
}

void SkinsMenuPagesManager::UpdateBuyButton(int32_t pageIndex, bool chestPage) {
  engine::GameObject* buyButton = Find("Buttons/BuyButton");
  if (!buyButton) return;
  // Skins on chest pages aren't sold for gems, and a page with nothing locked has nothing left to
  // sell.
  if (chestPage || GetLockedSkinCount(pageIndex) == 0) {
    buyButton->SetActive(false);
    return;
  }
  buyButton->SetActive(true);
  // A purchase turns touches off, so a button that is shown again has to have them turned back on.
  SetBuyButtonCatchesTouches(true);
  int32_t price = SkinsManager::instance ? SkinsManager::instance->GetSkinPrice(currentSkinType, pageIndex) : 0;
  // Gems equal to the price are enough. Without a gem manager the button stays visible but grey
  // and can't be pressed.
  bool affordable = GemManager::instance && GemManager::instance->gemCount >= price;
  if (auto* text = ComponentAt<engine::Text>(buyButton->Find("Price"))) text->text = std::to_string(price);
  if (auto* button = buyButton->GetComponent<engine::Button>()) button->interactable = affordable;
  // Inactive images are included, so a part of the button that is switched on later already has
  // the right material.
  for (engine::Image* image : buyButton->GetComponentsInChildren<engine::Image>(true))
    image->material = affordable ? engine::UiMaterial::Default : engine::UiMaterial::Grayscale;
  if (auto* animated = buyButton->GetComponent<AnimatedUiElement>())
    animated->SetImportance(affordable ? AnimatedUiElement::Importance::SUPER : AnimatedUiElement::Importance::NORMAL);
}

void SkinsMenuPagesManager::SetBuyButtonCatchesTouches(bool value) {
  if (auto* group = ComponentAt<engine::CanvasGroup>(Find("Buttons/BuyButton"))) group->blocksRaycasts = value;
}

void SkinsMenuPagesManager::UpdateChestGroup(bool chestPage) {
  engine::GameObject* group = Find("ChestGroup");
  if (!group) return;
  // Read before the group is switched, so the keys pop in only when the group comes into view and
  // not at each refresh while it is showing.
  bool wasActive = group->activeSelf();
  group->SetActive(chestPage);
  if (!chestPage) return;
  engine::GameObject* keys = group->Find("Keys");
  MessageManager* messages = MessageManager::instance.Get();
  for (int32_t k = 0; keys && k < KEY_SLOTS; ++k) {
    engine::GameObject* slot = keys->Child(static_cast<size_t>(k));
    if (!slot) break;
    int32_t held = messages ? messages->AskInt("KeyCount") : 0;
    // With two keys held, slots 0 and 1 show "Active" and the rest "Inactive". Holding more keys
    // than there are slots simply fills them all.
    SetActive(slot->Find("Active"), k < held);
    SetActive(slot->Find("Inactive"), k >= held);
  }
  if (!wasActive) WakeUpChestGroup();
}

void SkinsMenuPagesManager::WakeUpChestGroup() { StartRoutine(WakeUpChestGroupInternal()); }

engine::Routine SkinsMenuPagesManager::WakeUpChestGroupInternal() {
  engine::GameObject* group = Find("ChestGroup");
  if (!group) co_return;
  if (auto* text = ComponentAt<AnimatedUiElement>(group->Find("Text"))) text->Appear(true);
  std::vector<engine::Handle<engine::GameObject>> slots;
  if (engine::GameObject* keys = group->Find("Keys"))
    for (int32_t k = 0; k < KEY_SLOTS; ++k)
      if (engine::GameObject* slot = keys->Child(static_cast<size_t>(k))) slots.emplace_back(slot);
  // The slots go transparent together before the first wait, so none is seen ahead of its turn.
  // The text starts at once, the first key one interval later and each further key one interval
  // after that.
  for (const auto& slot : slots)
    if (auto* alpha = ComponentAt<engine::CanvasGroup>(slot.Get())) alpha->alpha = 0;
  co_await engine::WaitRealSeconds{KEY_POP_INTERVAL};
  for (const auto& slot : slots) {
    // Opacity has to be restored before the pop starts, or the animation would play unseen.
    if (auto* alpha = ComponentAt<engine::CanvasGroup>(slot.Get())) alpha->alpha = 1;
    if (auto* animated = ComponentAt<AnimatedUiElement>(slot.Get())) animated->Appear(true);
    co_await engine::WaitRealSeconds{KEY_POP_INTERVAL};
  }
}

void SkinsMenuPagesManager::UpdateBuyInProgress(bool value) {
  // Cells read this flag too: while it is set, a tap on the worn skin doesn't close the screen.
  buyInProgress = value;
  engine::GameObject* panel = Panel();
  // The back button and the preview area lie beside the panel, one level up, out of reach of Find.
  // They are disabled during a purchase because either would close the screen.
  engine::GameObject* root = panel ? panel->parent() : nullptr;
  for (const char* path : {"TopBar/BackButton", "PreviewArea"})
    if (auto* button = ComponentAt<engine::Button>(root ? root->Find(path) : nullptr)) button->interactable = !value;
  engine::GameObject* buyButton = Find("Buttons/BuyButton");
  engine::GameObject* adButton = Find("Buttons/AdButton");
  if (value) {
    for (engine::GameObject* button : {buyButton, adButton})
      if (button) Ui::PlayDisappearAnimation(button->transform());
    // The button is still on screen while it animates away, so touches are cut off here to keep a
    // second tap from reaching it.
    SetBuyButtonCatchesTouches(false);
  } else {
    // Comes before the appear animations, since the purchase may have changed the gem count and
    // the page's locked skins: the price, the grey look and whether the buttons show at all are
    // worked out afresh.
    UpdateButtons(GetPageIndex());
    for (engine::GameObject* button : {buyButton, adButton})
      if (button) Ui::PlayAppearAnimation(button->transform());
    SetBuyButtonCatchesTouches(true);
  }
  UpdateTabsStates();
  // The badges are refreshed at both ends of a purchase, so that they can follow what it changed.
  UpdateTabsNotifications(false);
}
