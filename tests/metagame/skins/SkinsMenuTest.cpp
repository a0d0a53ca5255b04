/*
 * Drives the skins screen through the steps of a player and checks what its objects show and what
 * the managers hold. OpenGame builds the tabs, pages and cells from a configuration, Open shows
 * the screen, and taps then go through the buttons' own click events. Game time moves only when
 * the code advances it, so the purchase checks can stop just before and just after a timed step.
 * Gems and locks are set by hand around the build, and those a check relies on must be in place
 * before the step that reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "kernel/random/QRandom.h"
#include "kernel/utils/QMath.h"
#include "tests/metagame/skins/SkinsMenuFixture.h"

namespace {

// ---- The build ----

struct TabsCase {
  const char* name;
  int packCount;
  std::vector<std::string> row;     // pack ids of the tabs, "|" for the stroke
  std::vector<std::string> onScreen;  // pack ids of the tabs from left to right once opened
};
void PrintTo(const TabsCase& tabs, std::ostream* out) { *out << tabs.name; }

// Each case names a pack count and gives the tabs twice, as children of the row and as seen from
// left to right, because the two orders differ once a tab is selected.
class SkinsMenuTabs : public SkinsMenuFixture, public testing::WithParamInterface<TabsCase> {};

// Selecting a pack moves its tab to the end of the row to draw it over the stroke; the tabs keep
// the places of the build all the same, also when the screen is first opened and after a switch.
TEST_P(SkinsMenuTabs, RowReadsInTheOrderOfTheBuild) {
  std::vector<SkinPack> packs;
  for (int i = 0; i < GetParam().packCount; ++i) packs.push_back(Pack("p" + std::to_string(i), 9));
  OpenGame(Config(packs));
  engine::GameObject& buttons = Screen("Panel/Tabs/Buttons");
  std::vector<std::string> row;
  for (const auto& child : buttons.children()) {
    auto* tab = child->GetComponent<SkinsMenuTabButton>();
    // The stroke is a child of the same row without a tab component, which is how it is told apart
    // here.
    row.push_back(tab ? tab->packId : "|");
  }
  EXPECT_EQ(row, GetParam().row);
  // A single pack has nothing to switch to, so the tab row is hidden and a plain decoration takes
  // its place.
  EXPECT_EQ(Screen("Panel/NoTabDecoration").activeSelf(), GetParam().packCount < 2);
  EXPECT_EQ(Screen("Panel/Tabs").activeSelf(), GetParam().packCount >= 2);

  // Sorts by position rather than by child index, since selecting a tab changes the index and must
  // leave the position alone.
  auto leftToRight = [&buttons] {
    std::vector<SkinsMenuTabButton*> tabs = buttons.GetComponentsInChildren<SkinsMenuTabButton>(true);
    std::sort(tabs.begin(), tabs.end(), [](SkinsMenuTabButton* a, SkinsMenuTabButton* b) {
      return a->transform().position().x < b->transform().position().x;
    });
    std::vector<std::string> ids;
    for (SkinsMenuTabButton* tab : tabs) ids.push_back(tab->packId);
    return ids;
  };
  Open();
  EXPECT_EQ(leftToRight(), GetParam().onScreen);
  // With one pack there is no tab "p1" to click.
  if (GetParam().packCount < 2) return;
  Pages().OnTabClicked("p1");
  Advance(0.1);
  EXPECT_EQ(leftToRight(), GetParam().onScreen) << "after a switch of pack";
  EXPECT_EQ(buttons.children().back()->GetComponent<SkinsMenuTabButton>()->packId, "p1") << "drawn on top";
}

// With three packs the first one sits in the middle: p1, p0, p2 on the screen. The one-pack row
// holds just the stroke, so no tab is made for it.
INSTANTIATE_TEST_SUITE_P(Packs, SkinsMenuTabs,
                         testing::Values(TabsCase{"One", 1, {"|"}, {}},
                                         TabsCase{"Two", 2, {"p0", "|", "p1"}, {"p0", "p1"}},
                                         TabsCase{"Three", 3, {"p1", "p0", "|", "p2"}, {"p1", "p0", "p2"}}),
                         [](const testing::TestParamInfo<TabsCase>& info) { return info.param.name; });

struct PagesCase {
  int skinCount;
  std::vector<int> cellsPerPage;
};

class SkinsMenuPages : public SkinsMenuFixture, public testing::WithParamInterface<PagesCase> {};

// Skin i sits on page i / 9 in skin order; a remainder gets a last, partly filled page.
TEST_P(SkinsMenuPages, HoldSkinsInOrderNinePerPage) {
  OpenGame(Config({Pack("ball", GetParam().skinCount)}));
  engine::GameObject& content = Screen("Panel/Skins/ball/Content");
  ASSERT_EQ(content.children().size(), GetParam().cellsPerPage.size());
  int skin = 0;
  for (size_t page = 0; page < content.children().size(); ++page) {
    engine::GameObject& pageObject = *content.children()[page];
    // Page objects are named from 1 while page indexes start at 0, so index 0 is called "1". The
    // fixture's Cell adds the same 1 to find them.
    EXPECT_EQ(pageObject.name(), std::to_string(page + 1));
    ASSERT_EQ(static_cast<int>(pageObject.children().size()), GetParam().cellsPerPage[page]);
    for (const auto& cell : pageObject.children()) {
      EXPECT_EQ(cell->name(), "s" + std::to_string(skin));
      // The increment sits in the second check so that both checks of a cell use the same number;
      // the count runs on across pages.
      EXPECT_EQ(cell->GetComponent<SkinsMenuPageElement>()->GetId(), "s" + std::to_string(skin++));
    }
  }
}

// 27 skins fill three pages, 20 leave 2 for a third page, and 5 make one partly filled page.
INSTANTIATE_TEST_SUITE_P(Counts, SkinsMenuPages,
                         testing::Values(PagesCase{27, {9, 9, 9}}, PagesCase{20, {9, 9, 2}}, PagesCase{5, {5}}));

TEST_F(SkinsMenuFixture, ModelsFitTheBoxAndAZeroSizeModelShowsNone) {
  SkinPack pack = Pack("ball", 9);
  pack.skins[1].skinTemplatePath = "prefabs/skins/ball/BallEffects.json";  // particles only: no size
  OpenGame(Config({pack}));
  engine::GameObject& sized = *Cell("ball", 0, "s0").Find("Skin");
  engine::GameObject& empty = *Cell("ball", 0, "s1").Find("Skin");
  EXPECT_FALSE(sized.Find("None")->activeSelf());
  EXPECT_TRUE(empty.Find("None")->activeSelf());
  EXPECT_EQ(empty.children().size(), 2u);  // the placeholder and "None": no model
  ASSERT_EQ(sized.children().size(), 3u);
  // Children 0 and 1 are the placeholder box and "None", so a model that was made comes third.
  engine::GameObject& model = *sized.children()[2];
  EXPECT_EQ(model.layer(), *engine::Layers::Find("UI"));
  engine::Bounds box = Utils::QMath::GetBounds(*sized.children()[0], true);
  engine::Bounds bounds = Utils::QMath::GetBounds(model, true);
  glm::vec3 size = bounds.size();
  // The model is scaled by its longest side: that side matches the box width within 2 percent, and
  // the proportions decide the other two.
  EXPECT_NEAR(std::max({size.x, size.y, size.z}), box.size().x, box.size().x * 0.02f);
  EXPECT_NEAR(glm::distance(bounds.center, sized.transform().position()), 0, box.size().x * 0.02f);
}

// The circles are made at the build for the longest pack; a pack shows one per page.
TEST_F(SkinsMenuFixture, OnlyTheCurrentPacksViewShowsWithItsPagesCircles) {
  // 18 skins make two pages and 9 make one, so two circles are made and one of them is hidden
  // while track is shown.
  OpenGame(Config({Pack("ball", 18), Pack("track", 9)}));
  engine::GameObject& indicator = Screen("Panel/PageIndicator");
  auto shownCircles = [&indicator] {
    return std::count_if(indicator.children().begin(), indicator.children().end(),
                         [](const auto& circle) { return circle->activeSelf(); });
  };
  SetGems(0);
  Open();
  EXPECT_TRUE(Screen("Panel/Skins/ball").activeSelf());
  EXPECT_FALSE(Screen("Panel/Skins/track").activeSelf());
  EXPECT_EQ(shownCircles(), 2);
  EXPECT_TRUE(Screen("Panel/Buttons/BuyButton").activeSelf());  // shown greyed without the gems
  Pages().OnTabClicked("track");
  EXPECT_FALSE(Screen("Panel/Skins/ball").activeSelf());
  EXPECT_TRUE(Screen("Panel/Skins/track").activeSelf());
  EXPECT_EQ(shownCircles(), 1);
  EXPECT_EQ(indicator.children().size(), 2u) << "switching packs makes no circle";
}

TEST_F(SkinsMenuFixture, ASoftRestartBuildsNothing) {
  OpenGame(Config({Pack("ball", 9), Pack("track", 9)}));
  engine::GameObject* cell = &Cell("ball", 0, "s3");
  // OpenGame has already started the scene once, so this second start is the soft restart.
  Init();
  Advance(0.1);
  // The same address shows that the cell was kept; a rebuild would have made a new object.
  EXPECT_EQ(&Cell("ball", 0, "s3"), cell);
  EXPECT_EQ(Screen("Panel/Skins").children().size(), 2u);
}

// ---- Purchase ----

class SkinsPurchase : public SkinsMenuFixture {
 protected:
  // A pack of two pages; on page 0 only the skins named stay locked.
  void OpenWithLocked(std::vector<std::string> locked, int32_t gems) {
    // Skins s9 to s17 stay locked on page 1, so a purchase that drew from the whole pack instead
    // of the page could pick a wrong skin.
    OpenGame(Config({Pack("ball", 18)}));
    for (int i = 1; i < 9; ++i) {
      std::string id = "s" + std::to_string(i);
      Skin("ball", id).locked = std::find(locked.begin(), locked.end(), id) == locked.end() ? false : true;
      // Set on the locked skins too. None of the page's skins then counts as new beforehand, and a
      // new one found later can only be the one bought, since unlocking clears the flag.
      Skin("ball", id).selectedOnce = true;
    }
    SetGems(gems);
    Open();
  }
  void Buy() { TapPath("Panel/Buttons/BuyButton"); }
};

TEST_F(SkinsPurchase, OneLockedSkinUnlocksAtOnceAndTheBuyEndsLater) {
  OpenWithLocked({"s4"}, 150);
  Buy();
  // No time has passed since the press: with a single candidate there is nothing to draw between,
  // so the unlock is immediate. The price of page 0 is 100, which leaves 50 of the 150 gems.
  EXPECT_FALSE(Skin("ball", "s4").locked);
  EXPECT_FALSE(Skin("ball", "s4").selectedOnce);
  EXPECT_EQ(gems_->gemCount, 50);
  EXPECT_TRUE(Pages().IsBuyInProgress());
  // The purchase stays in progress for a while after the unlock: still running at 0.25 s, over by
  // 0.35 s.
  Advance(0.25);
  EXPECT_TRUE(Pages().IsBuyInProgress());
  Advance(0.1);
  EXPECT_FALSE(Pages().IsBuyInProgress());
  EXPECT_FALSE(Screen("Panel/Buttons/BuyButton").activeSelf());  // nothing left to buy on the page
}

TEST_F(SkinsPurchase, TwoLockedSkinsTakeEightAlternatingPicksOfWhichTheLastWins) {
  OpenWithLocked({"s2", "s5"}, 100);
  Buy();
  EXPECT_EQ(gems_->gemCount, 0);  // a balance equal to the price buys
  // Eight picks have seven gaps of 0.204 s, so the result comes at 1.528 s. At 1.5 s both skins
  // must still be locked, and at 1.57 s exactly one is.
  Advance(1.5);
  EXPECT_TRUE(Skin("ball", "s2").locked && Skin("ball", "s5").locked);
  Advance(0.07);  // the result at 7 x 0.204 + 0.1 s
  EXPECT_NE(Skin("ball", "s2").locked, Skin("ball", "s5").locked);
  EXPECT_TRUE(Pages().IsBuyInProgress());
  // The total is now 1.85 s, just past the end, which follows the result by 0.3 s.
  Advance(0.28);  // ends at 1.828 s
  EXPECT_FALSE(Pages().IsBuyInProgress());
}

TEST_F(SkinsMenuFixture, PicksAlternateBetweenTwoCellsAndAreOneForASingleCell) {
  engine::GameObject& a = engine::GameObject::Create("a");
  engine::GameObject& b = engine::GameObject::Create("b");
  for (int32_t seed : {1, 2, 3}) {
    // Fixed seeds make the draws repeatable, and three of them keep the rule from holding by the
    // luck of one sequence.
    Utils::QRandom::SetSeed(seed);
    std::vector<engine::GameObject*> picks = SkinsMenuPagesManager::DrawPicks({&a, &b});
    ASSERT_EQ(picks.size(), 8u);
    // A repeated cell would look like a pause in the run, so neighbours must differ; with two
    // cells that forces strict alternation.
    for (size_t i = 1; i < picks.size(); ++i) EXPECT_NE(picks[i], picks[i - 1]);
  }
  EXPECT_EQ(SkinsMenuPagesManager::DrawPicks({&a}).size(), 1u);
}

TEST_F(SkinsPurchase, TooFewGemsBuyNothing) {
  OpenWithLocked({"s2"}, 99);
  EXPECT_FALSE(Screen("Panel/Buttons/BuyButton").GetComponent<engine::Button>()->interactable);
  // Tap invokes the click event itself and does not look at interactable, so the checks below
  // cover the purchase and not just the greyed button.
  Buy();
  EXPECT_EQ(gems_->gemCount, 99);
  EXPECT_TRUE(Skin("ball", "s2").locked);
  EXPECT_FALSE(Pages().IsBuyInProgress());
}

// Closing during the picks would stop them before their result; the worn skin's tap waits.
TEST_F(SkinsPurchase, TheWornSkinsTapClosesOnlyOutsideAPurchase) {
  // Two candidates are needed here, because with one the result would come at once and leave no
  // picks to interrupt.
  OpenWithLocked({"s2", "s5"}, 100);
  Buy();
  Tap(Cell("ball", 0, "s0"));
  Advance(0.1);
  EXPECT_TRUE(IsOpen());
  // Two seconds exceed the 1.828 s of the whole purchase, so the same tap now closes the screen.
  Advance(2);
  Tap(Cell("ball", 0, "s0"));
  Advance(0.1);
  EXPECT_FALSE(IsOpen());
}

TEST_F(SkinsPurchase, ATabClickDuringThePicksStillUnlocksTheSkinPaidFor) {
  OpenGame(Config({Pack("ball", 9), Pack("track", 9)}));
  SetGems(100);
  Open();
  Buy();
  // The switch changes the current pack while the draw is still running. The winner must come from
  // ball, where the gems were spent, and not from the pack now shown.
  Pages().OnTabClicked("track");
  EXPECT_EQ(Pages().currentSkinType, "track");
  Advance(2);
  EXPECT_EQ(skins_->GetNewUnplayedSkinCount(std::string_view("ball")), 1);
  EXPECT_EQ(skins_->GetNewUnplayedSkinCount(std::string_view("track")), 0);
}

// The press writes the balance and the winner together; a kill before the result loses nothing.
TEST_F(SkinsPurchase, AProcessEndedDuringThePicksFindsTheSkinPaidFor) {
  OpenWithLocked({"s2", "s5"}, 300);
  Buy();
  // No time is advanced after the press, so whatever this flush puts on the disk was saved by the
  // press itself.
  saves_->FlushNow();
  RestartProcess();
  auto& object = engine::GameObject::Create("SkinsManager", kept_);
  SkinsManager& reloaded = object.AddComponent<SkinsManager>();
  reloaded.config = Config({Pack("ball", 18)});
  reloaded.Init();
  EXPECT_EQ(gems_->gemCount, 200);
  // The winner's record is saved with its challenge done, and reading it back unlocks the skin:
  // 300 gems became 200 and one skin is new.
  EXPECT_EQ(reloaded.GetNewUnplayedSkinCount(std::string_view("ball")), 1);
}

TEST_F(SkinsPurchase, HidingThePanelDuringThePicksCompletesThePurchase) {
  OpenWithLocked({"s2", "s5"}, 100);
  Buy();
  Advance(0.5);
  // At 0.5 s the picks are far from their result at 1.528 s. Time does not advance after the
  // hiding, so the unlock has to happen as the panel goes inactive.
  menu_->gameObject().SetActive(false);
  EXPECT_EQ(skins_->GetNewUnplayedSkinCount(std::string_view("ball")), 1);
  EXPECT_FALSE(Pages().IsBuyInProgress());
}

// ---- Pages, chest-room pages and badges ----

TEST_F(SkinsMenuFixture, ChestRoomPagesShowTheKeysInsteadOfTheButtons) {
  // Index 2 with a count of 1 makes page 2 the single chest-room page of the four that 36 skins
  // fill. Pages 1 and 3 check both edges of that range.
  Answer("ChestRoomSkinsPageIndex", 2);
  Answer("ChestRoomSkinsPageCount", 1);
  services_.keyCount = 2;
  MessageManager::instance->Listen("KeyCount", []() -> int32_t { return 2; });
  OpenGame(Config({Pack("ball", 36)}));
  SetGems(1000);
  Open();
  auto page = [this](int index) {
    Screen("Panel/Skins/ball").GetComponent<engine::PageScrollRect>()->GoToPage(index, false);
    Advance(0.1);
  };
  page(2);
  EXPECT_TRUE(Screen("Panel/ChestGroup").activeSelf());
  EXPECT_FALSE(Screen("Panel/Buttons/BuyButton").activeSelf());
  EXPECT_FALSE(Screen("Panel/Buttons/AdButton").activeSelf());
  EXPECT_TRUE(Screen("Panel/ChestGroup/Keys/Key2/Active").activeSelf());
  EXPECT_FALSE(Screen("Panel/ChestGroup/Keys/Key3/Active").activeSelf());
  // The 1000 gems would cover any price here, so it is the kind of page that refuses the purchase.
  EXPECT_FALSE(SkinsMenuPagesManager::IsPageBuyable("ball", 2));
  for (int gemsPage : {1, 3}) {
    page(gemsPage);
    EXPECT_FALSE(Screen("Panel/ChestGroup").activeSelf());
    EXPECT_TRUE(Screen("Panel/Buttons/BuyButton").activeSelf());
    EXPECT_TRUE(SkinsMenuPagesManager::IsPageBuyable("ball", gemsPage));
  }
}

TEST_F(SkinsMenuFixture, ALockedSkinOnAChestPageIsNeverBuyable) {
  Answer("ChestRoomSkinsPageIndex", 0);
  Answer("ChestRoomSkinsPageCount", 1);
  OpenGame(Config({Pack("ball", 9)}));
  SetGems(1000);
  // Eight skins are locked and the gems suffice, but the pack's one page belongs to the chest
  // room. Passing nullopt asks about all packs.
  EXPECT_FALSE(SkinsMenuPagesManager::IsAnySkinBuyable(std::nullopt));
}

TEST_F(SkinsMenuFixture, BadgesCountNewSkinsAndOneForAnAffordableSkin) {
  OpenGame(Config({Pack("ball", 9), Pack("track", 9)}));
  SetGems(0);
  // Unlocking by hand leaves selectedOnce false, which is what makes these skins new.
  for (const char* id : {"s1", "s2"}) Skin("ball", id).locked = false;
  Skin("track", "s1").locked = false;
  EXPECT_EQ(SkinsNotificationController::GetCount(), 3);
  SetGems(100);
  EXPECT_EQ(SkinsNotificationController::GetNotificationCount(std::string_view("ball")), 3);
  // An affordable skin adds one to the total, not one per pack: three new skins plus one make 4,
  // although track could sell a skin too. Ball alone has two new skins plus one, which gives 3.
  EXPECT_EQ(SkinsNotificationController::GetCount(), 4);
}

TEST_F(SkinsMenuFixture, BeforeTheBuildOnlyNewSkinsCount) {
  // OpenGame is not used, because the skins manager must exist here without the screen.
  RegisterSkinsComponents();
  auto& object = engine::GameObject::Create("SkinsManager", kept_);
  skins_ = &object.AddComponent<SkinsManager>();
  skins_->config = Config({Pack("ball", 9)});
  skins_->Init();
  SetGems(1000);
  Skin("ball", "s1").locked = false;
  // The gems would pay for a skin, but without built pages affordability adds nothing and the one
  // new skin is the whole count.
  EXPECT_EQ(SkinsNotificationController::GetCount(), 1);
}

// ---- Cells ----

TEST_F(SkinsMenuFixture, CellsFollowTheSkinsState) {
  OpenGame(Config({Pack("ball", 9)}));
  Open();
  engine::GameObject& locked = Cell("ball", 0, "s3");
  auto alpha = [](engine::GameObject& cell) { return cell.GetComponent<engine::CanvasGroup>()->alpha; };
  EXPECT_TRUE(locked.Find("LockOverlay")->activeSelf());
  EXPECT_FLOAT_EQ(alpha(locked), 0.5f);
  EXPECT_FALSE(locked.Find("Notification")->activeSelf());
  // A tap on a locked cell must leave the worn skin as it was.
  Tap(locked);
  EXPECT_EQ(skins_->GetCurrentSkin("ball")->id, "s0");

  // The win goes through the challenge and not the screen, so the open cell has to pick up the
  // change by itself.
  skins_->FindChallenge("ball", "s3")->SetProgress(1);  // won elsewhere while shown
  Advance(0.1);
  EXPECT_FALSE(locked.Find("LockOverlay")->activeSelf());
  EXPECT_FLOAT_EQ(alpha(locked), 1);
  EXPECT_TRUE(locked.Find("Notification")->activeSelf());

  // The same cell now equips its skin. Unlike a tap on the worn skin, this keeps the screen open,
  // as the last check confirms.
  Tap(locked);
  Advance(0.5);
  EXPECT_EQ(skins_->GetCurrentSkin("ball")->id, "s3");
  EXPECT_TRUE(locked.Find("CheckMark")->activeSelf());
  EXPECT_FALSE(locked.Find("Notification")->activeSelf());
  EXPECT_FALSE(Cell("ball", 0, "s0").Find("CheckMark")->activeSelf());
  EXPECT_FLOAT_EQ(locked.Find("Button/SelectionGlow")->GetComponent<engine::CanvasGroup>()->alpha, 1);
  EXPECT_TRUE(IsOpen());
}

TEST_F(SkinsMenuFixture, TheFirstOpeningPreviewsPackZeroTwiceLaterOnesOnce) {
  OpenGame(Config({Pack("ball", 9), Pack("track", 9)}));
  Open();
  EXPECT_EQ(previews_, (std::vector<std::string>{"ball", "ball"}));
  manager_->Invoke("HideSkinsMenu");
  Advance(0.5);
  Open();
  // Two previews from the first opening plus one from the second make three.
  EXPECT_EQ(previews_.size(), 3u);
}

}  // namespace
