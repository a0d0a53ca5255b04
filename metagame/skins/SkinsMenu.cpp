/*
 * Builds the skins screen from the configured packs and then handles its buttons, showing and
 * hiding. Creation binds the buttons; Populate comes later, once the manager has its packs, and
 * makes the tabs, then one view per pack with pages of cells, each cell holding a model, and last
 * starts the pages manager. After that, page turning is passed to the pages manager and closing to
 * the UI manager, which hides the screen. A part that is missing leaves its piece of the screen
 * out while the rest goes on.
 */
#include "metagame/skins/SkinsMenu.h"

#include "engine/core/Log.h"
#include "engine/data/FieldReader.h"
#include "engine/data/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "kernel/app/Singleton.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/audio/SfxManager.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/utils/QMath.h"
#include "kernel/utils/QSceneObject.h"
#include "metagame/skins/SkinsManager.h"
#include "metagame/skins/SkinsMenuPageElement.h"
#include "metagame/skins/SkinsMenuPagesManager.h"
#include "metagame/skins/SkinsMenuTabButton.h"
#include "ui/framework/panels/UiManagerBase.h"

engine::Handle<SkinsMenu> SkinsMenu::instance;

namespace {

// Null when the prefab does not load, so callers test the result.
engine::GameObject* Instantiate(const std::string& path, engine::GameObject& parent) {
  auto prefab = engine::Prefab::Load(path);
  return prefab ? prefab->Instantiate(&parent) : nullptr;
}

}  // namespace

// These are prefab paths, which the build steps pass to Instantiate.
void SkinsMenu::ReadFields(engine::FieldReader& fields) {
  fields.Read("tabButton", tabButton);
  fields.Read("skinPack", skinPack);
  fields.Read("skinPage", skinPage);
  fields.Read("skinPageElement", skinPageElement);
}

void SkinsMenu::OnCreate() {
  Singleton::SetInstance(this, instance);
  BindButton("TopBar/BackButton", &SkinsMenu::OnBackButtonPressed);
  BindButton("PreviewArea", &SkinsMenu::OnPreviewAreaPressed);
  BindButton("Panel/PageNavigationButtons/NextButton", &SkinsMenu::OnNextPageButtonPressed);
  BindButton("Panel/PageNavigationButtons/PreviousButton", &SkinsMenu::OnPreviousPageButtonPressed);
}

void SkinsMenu::BindButton(const char* path, void (SkinsMenu::*handler)()) {
  engine::GameObject* object = gameObject().Find(path);
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  // A missing button is logged and the others are still bound.
  if (!button) {
    engine::Log::Error(std::string("No button \"") + path + "\"", ToString());
    return;
  }
  // The listener keeps a handle, so a click that arrives after this component is gone does
  // nothing.
  engine::Handle<SkinsMenu> self(this);
  button->onClick.AddListener([self, handler] {
    if (self) (self.Get()->*handler)();
  });
}

// Rounds up. At nine skins a page, 9 skins give 17 / 9 = 1 page, 10 give 18 / 9 = 2, and none give
// 8 / 9 = 0.
int32_t SkinsMenu::PageCount(int32_t skinCount) { return (skinCount + SKINS_PER_PAGE - 1) / SKINS_PER_PAGE; }

void SkinsMenu::Populate() {
  if (populated) return;
  PopulateInternal();
  populated = true;
}

void SkinsMenu::DestroyChildren(engine::GameObject& target) {
  while (!target.children().empty()) {
    engine::GameObject* child = target.children().front().get();
    // Detached before Destroy, because the loop ends when the child list is empty and code that
    // runs next counts and orders the children.
    child->SetParent(nullptr, false);
    engine::GameObject::Destroy(child);
  }
}

void SkinsMenu::PopulateInternal() {
  SkinsManager* skins = SkinsManager::instance.Get();
  if (!skins) {
    engine::Log::Error("No skins manager: the skins screen stays empty", ToString());
    return;
  }
  BuildTabs();
  engine::GameObject* holder = gameObject().Find("Panel/Skins");
  if (!holder) {
    engine::Log::Error("No \"Panel/Skins\": the skins screen stays empty", ToString());
    return;
  }
  // Clears what already stands under the holder, so that only the views built below remain.
  DestroyChildren(*holder);
  fitBox_.reset();
  for (SkinPack& pack : skins->config.skinPacks) BuildPack(pack);
  // Started last, when the tabs, views and pages are in place.
  if (SkinsMenuPagesManager* pages = PagesManager()) pages->Init();
}

// Tabs in pack order with the stroke between the first one and the others.
void SkinsMenu::BuildTabs() {
  // PopulateInternal has tested the manager before calling this, so it is dereferenced without a
  // check.
  SkinsManager& skins = *SkinsManager::instance;
  int32_t packCount = skins.GetSkinPackCount();
  if (engine::GameObject* decoration = gameObject().Find("Panel/NoTabDecoration")) decoration->SetActive(packCount < 2);
  engine::GameObject* row = gameObject().Find("Panel/Tabs/Buttons");
  if (!row) {
    engine::Log::Error("No \"Panel/Tabs/Buttons\"", ToString());
    return;
  }
  engine::GameObject* stroke = nullptr;
  // The stroke is recognised as the first child without a tab button component.
  for (const auto& child : row->children())
    if (!child->GetComponent<SkinsMenuTabButton>()) {
      stroke = child.get();
      break;
    }
  tabsStroke = stroke;
  // Taken out of the row before the row is cleared, or it would be destroyed with the old tabs.
  if (stroke) stroke->SetParent(nullptr, false);
  DestroyChildren(*row);
  // With fewer than two packs there is nothing to switch between, so the tab area is hidden and
  // the decoration above stands in for it.
  if (packCount < 2) {
    if (row->parent()) row->parent()->SetActive(false);
  } else {
    for (int32_t i = 0; i < packCount; ++i) {
      engine::GameObject* tab = Instantiate(tabButton, *row);
      auto* button = tab ? tab->GetComponent<SkinsMenuTabButton>() : nullptr;
      if (!button) {
        engine::Log::Error("Tab template \"" + tabButton + "\" has no SkinsMenuTabButton", ToString());
        continue;
      }
      button->OnCreate(skins.GetSkinPackId(i), i);
      // Each new tab goes to the front, so two packs A and B stand as B, A until the stroke is
      // back.
      tab->SetSiblingIndex(0);
    }
  }
  if (stroke) stroke->SetParent(row, false);
  // With the stroke added, B, A, stroke becomes A, stroke, B by moving the front child to the end.
  // The test for an empty row keeps size() - 1 from wrapping.
  if (!row->children().empty()) row->children().front()->SetSiblingIndex(row->children().size() - 1);
  FreezeTabRow(*row);
}

// The row is laid out once, in the order of the build, and then keeps its places: selecting a tab
// reorders the row only to draw that tab over the stroke, which must not move it.
void SkinsMenu::FreezeTabRow(engine::GameObject& row) {
  auto* layout = row.GetComponent<engine::HorizontalLayoutGroup>();
  if (!layout) return;
  layout->Arrange();
  layout->SetEnabled(false);
}

void SkinsMenu::BuildPack(SkinPack& pack) {
  engine::GameObject* holder = gameObject().Find("Panel/Skins");
  // PopulateInternal has already made sure that this holder exists.
  engine::GameObject* view = Instantiate(skinPack, *holder);
  engine::GameObject* content = view ? view->Find("Content") : nullptr;
  if (!content) {
    engine::Log::Error("Pack view template \"" + skinPack + "\" has no \"Content\"", ToString());
    return;
  }
  // Views are named by pack id, pages from "1" and cells by skin id, so a cell can be found by its
  // path.
  view->SetName(pack.id);
  int32_t skinCount = static_cast<int32_t>(pack.skins.size());
  for (int32_t k = 0; k < PageCount(skinCount); ++k) {
    engine::GameObject* page = Instantiate(skinPage, *content);
    if (!page) return;
    page->SetName(std::to_string(k + 1));
    // The pages stand in a row; the content is as wide as all of them, so the view can page through.
    engine::RectTransform& contentRect = engine::RectTransform::Of(*content);
    // Widened with each page, so the width still fits the pages made if a later one cannot be
    // created.
    contentRect.sizeDelta.x = static_cast<float>(k + 1) * engine::RectTransform::Of(*page).sizeDelta.x;
    // The minimum cuts the last page short. With 11 skins at nine a page, the first page takes 0
    // to 8 and the second 9 and 10.
    for (int32_t i = k * SKINS_PER_PAGE; i < std::min(skinCount, (k + 1) * SKINS_PER_PAGE); ++i)
      BuildCell(*page, pack, pack.skins[static_cast<size_t>(i)]);
  }
}

void SkinsMenu::BuildCell(engine::GameObject& page, SkinPack& pack, UnlockableSkin& skin) {
  engine::GameObject* cell = Instantiate(skinPageElement, page);
  auto* element = cell ? cell->GetComponent<SkinsMenuPageElement>() : nullptr;
  engine::GameObject* holder = cell ? cell->Find("Skin") : nullptr;
  if (!element || !holder) {
    engine::Log::Error("Cell template \"" + skinPageElement + "\" lacks SkinsMenuPageElement or \"Skin\"", ToString());
    return;
  }
  cell->SetName(skin.id);
  element->Init(pack.id, skin.id, pack.menuElementAnimation);
  // The cell is already a child of the page, so its index is the child count less one. This needs
  // a page template without children of its own, or the first cell would not land at the top left.
  PlaceInGrid(*cell, static_cast<int32_t>(page.children().size()) - 1);
  // The template's sample child is measured once and sets the size for the models of all packs.
  // This must run before PlaceModel, which adds the skin's model to the same holder.
  if (!fitBox_ && !holder->children().empty()) fitBox_ = Utils::QMath::GetBounds(*holder->children().front(), true);
  PlaceModel(*holder, pack, skin);
}

// Three rows of three, from the top left; each cell keeps its size, centred in its ninth of the page.
void SkinsMenu::PlaceInGrid(engine::GameObject& cell, int32_t index) {
  constexpr float COLUMNS = 3;
  float column = static_cast<float>(index % 3), row = static_cast<float>(index / 3);
  engine::RectTransform& rect = engine::RectTransform::Of(cell);
  // Equal anchors make a single point, so the cell is not stretched. Anchor y grows upwards, hence
  // the 1 minus. Index 5 is column 2, row 1: x = 2.5 / 3, about 0.83, and y = 1 - 1.5 / 3 = 0.5,
  // the right end of the middle row.
  rect.anchorMin = rect.anchorMax = {(column + 0.5f) / COLUMNS, 1 - (row + 0.5f) / COLUMNS};
  rect.anchoredPosition = {0, 0};
}

// The model turned by the pack's menu rotation, scaled into the fit box and centred on the holder;
// a skin without a visible model shows the holder's "None" instead.
void SkinsMenu::PlaceModel(engine::GameObject& holder, SkinPack& pack, UnlockableSkin& skin) {
  auto showNone = [&holder] {
    if (engine::GameObject* none = holder.Find("None")) none->SetActive(true);
  };
  auto prefab = skin.GetSkinTemplate();
  engine::GameObject* model = prefab ? prefab->Instantiate(&holder) : nullptr;
  if (!model) {
    showNone();
    return;
  }
  Utils::QSceneObject::SetLayer(*model, "UI", true);
  // Turned before measuring, because the bounds must be those of the model as it will be seen.
  model->transform().SetLocalEulerAngles(pack.menuRotation);
  engine::Bounds bounds = Utils::QMath::GetBounds(*model, true);
  // Bounds without size mean there is nothing to show, and no scale could be worked out from them.
  if (glm::length(bounds.size()) <= 0) {
    engine::GameObject::DestroyImmediate(model);
    showNone();
    return;
  }
  // The multiplier is applied to the scale the model came with, so that scale still counts.
  // Without a fit box the model keeps its own size.
  if (fitBox_)
    model->transform().SetLocalScale(model->transform().localScale() *
                                     Utils::QMath::GetFitScaleMultiplier(bounds, *fitBox_));
  // Centred last, since turning and scaling both move the middle of the model.
  model->transform().SetPosition(Utils::QMath::GetCenteredPosition(*model, holder.transform().position()));
}

// Looked up on each call; null when the indicator or its component is missing, which callers test
// for.
SkinsMenuPagesManager* SkinsMenu::PagesManager() const {
  engine::GameObject* indicator = gameObject().Find("Panel/PageIndicator");
  return indicator ? indicator->GetComponent<SkinsMenuPagesManager>() : nullptr;
}

void SkinsMenu::OnShow() {
  if (SkinsMenuPagesManager* pages = PagesManager()) pages->OnOpen();
  if (SkinsManager::instance && SkinsManager::instance->SkinsMenuHasAppearAnimation()) PlayPanelAnimation(true);
}

void SkinsMenu::OnHide() {
  // The preview ends with the screen, whether or not the panel animates.
  if (EventManager::instance) EventManager::instance->Call<Events::Skins::SkinPreviewEnd>();
  if (SkinsManager::instance && SkinsManager::instance->SkinsMenuHasAppearAnimation()) PlayPanelAnimation(false);
}

void SkinsMenu::PlayPanelAnimation(bool appear) {
  engine::GameObject* panel = gameObject().Find("Panel");
  if (!panel) return;
  engine::RectTransform& rect = engine::RectTransform::Of(*panel);
  // Stops a slide still under way, so that hiding right after showing does not leave two tweens
  // moving one panel.
  engine::Tween::KillAll(&rect);
  float height = rect.rect().height;
  // Set before the tween starts, as its getter reads this value. For a panel 900 high, appearing
  // runs from -900 to 0 and hiding from 0 to -900.
  rect.anchoredPosition.y = appear ? -height : 0;
  engine::Handle<engine::RectTransform> handle(&rect);
  // Runs on unscaled time, so the panel also moves while game time is stopped. The handle covers a
  // panel destroyed during the slide.
  engine::Tween::To<float>([handle] { return handle ? handle->anchoredPosition.y : 0.0f; },
                           [handle](float y) {
                             if (handle) handle->anchoredPosition.y = y;
                           },
                           appear ? 0 : -height, APPEAR_DURATION)
      .SetEase(engine::Ease::OutQuad)
      .SetUpdate(engine::TimeMode::Unscaled)
      .SetTarget(&rect)
      .SetLink(panel);
}

bool SkinsMenu::HandleBackButton() {
  SkinsMenuPagesManager* pages = PagesManager();
  // During a purchase the press is swallowed: the screen stays open, yet true is returned, so the
  // press counts as handled.
  if (!pages || !pages->IsBuyInProgress()) {
    if (SfxManager* sfx = AudioManager::Sfx()) sfx->Play("click");
    HideThroughUiManager();
  }
  return true;
}

void SkinsMenu::HideThroughUiManager() {
  // The method is called by its name as text, so renaming it in the UI manager needs the same
  // change here. Without a UI manager the screen stays open.
  if (UiManagerBase::main) UiManagerBase::main->Invoke("HideSkinsMenu");
}

void SkinsMenu::OnBackButtonPressed() { HideThroughUiManager(); }

// The preview area is made non-interactable during a purchase, as the back button is.
void SkinsMenu::OnPreviewAreaPressed() { HideThroughUiManager(); }

// Like the previous-page handler, this does nothing while there is no pages manager.
void SkinsMenu::OnNextPageButtonPressed() {
  if (SkinsMenuPagesManager* pages = SkinsMenuPagesManager::instance.Get()) pages->SetNextPage();
}

void SkinsMenu::OnPreviousPageButtonPressed() {
  if (SkinsMenuPagesManager* pages = SkinsMenuPagesManager::instance.Get()) pages->SetPreviousPage();
}
