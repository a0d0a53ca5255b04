/*
 * Exercises a UI manager through its events and its public calls: Init hides the panels and
 * empties the stack, Show and Hide notify a panel and keep the stack, End notifies what is still
 * stacked. Test panels record each notification as a string, so a test compares the recorded calls
 * and the stack's names with what it expects. Further tables cover the walk of the back key down
 * the stack and the scaling of the drag threshold. The last tests cover the choice of the main
 * manager, the canvas scaler and pointer blocking.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/ui/framework/PanelFixture.h"
#include "ui/framework/panels/FrameworkPanels.h"
#include "ui/framework/panels/Ui.h"

namespace {

using testing_support::OtherPanel;
using testing_support::PanelFixture;
using testing_support::TestManager;
using testing_support::TestPanel;
using Strings = std::vector<std::string>;

// Starts each test after a first Init, with "Menu" and "Other" present but hidden and the stack
// empty.
class PanelManager : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    AddPanel("Menu");
    AddPanel<OtherPanel>("Other");
    // The panels exist before the manager starts and Init is raised, so Init finds them and hides
    // them.
    StartManager();
    RaiseInit();
  }
  // The name must belong to a test panel under the canvas, as the result is dereferenced
  // unchecked. Inactive panels are found too.
  TestPanel& Panel(const char* name) { return *canvasObject().Find(name)->GetComponent<TestPanel>(); }
  // Lists the stack from bottom to top, the panel shown last coming last.
  Strings StackNames() {
    Strings names;
    for (const auto& element : manager().stack) names.push_back(element->gameObject().name());
    return names;
  }
};

TEST_F(PanelManager, ToggleUiCamerasSwitchesTheInterfaceCameraOffAndOn) {
  auto& camera = engine::GameObject::Create("UICamera").AddComponent<engine::Camera>();
  canvas().worldCamera = &camera;
  UiManagerBase::ToggleUiCameras();
  EXPECT_FALSE(camera.enabled());
  UiManagerBase::ToggleUiCameras();
  EXPECT_TRUE(camera.enabled());
}

TEST_F(PanelManager, InitHidesEveryPanelAndStartsAnEmptyStack) {
  EXPECT_FALSE(Panel("Menu").gameObject().activeSelf());
  EXPECT_FALSE(Panel("Other").gameObject().activeSelf());
  EXPECT_TRUE(Panel("Menu").calls.empty());  // hidden without being told
  manager().Show("Menu");
  // A second Init works as a reset: it hides the shown panel and drops it from the stack.
  RaiseInit();
  EXPECT_TRUE(manager().stack.empty());
  EXPECT_FALSE(Panel("Menu").gameObject().activeSelf());
}

TEST_F(PanelManager, ShowingTwiceNotifiesTwiceAndStacksOnce) {
  manager().Show("Menu");
  manager().Show("Menu");
  EXPECT_EQ(Panel("Menu").calls, (Strings{"show", "show"}));
  EXPECT_EQ(StackNames(), (Strings{"Menu"}));
  EXPECT_TRUE(Ui::IsActive(Panel("Menu").gameObject()));
}

TEST_F(PanelManager, HidingAnInactivePanelDoesNothingEvenWhenStacked) {
  manager().Show("Menu");
  Panel("Menu").gameObject().SetActive(false);  // hidden behind the manager's back
  Panel("Menu").calls.clear();
  // The panel is still returned, so a non-null result says that it was found, not that it was
  // hidden.
  EXPECT_EQ(manager().Hide("Menu"), &Panel("Menu"));
  EXPECT_TRUE(Panel("Menu").calls.empty());
  EXPECT_EQ(StackNames(), (Strings{"Menu"}));
}

TEST_F(PanelManager, HideTellsThePanelAndTakesItOffTheStack) {
  manager().Show("Menu", false, false);
  manager().Show("Other", false, false);
  // Removal works from the middle of the stack: "Menu" lies below "Other" and leaves it in place.
  // With both flags false the object is inactive on return, without a frame being run.
  manager().Hide("Menu", false, false);
  EXPECT_EQ(Panel("Menu").calls, (Strings{"show", "hide"}));
  EXPECT_EQ(StackNames(), (Strings{"Other"}));
  EXPECT_FALSE(Panel("Menu").gameObject().activeSelf());
}

TEST_F(PanelManager, AShowWithoutRequiredDataIsLoggedAndStillShown) {
  Panel("Menu").requiresData = true;
  // The missing data costs only an error entry. The panel gets the call without data and is
  // stacked as usual, and Hide below behaves the same way.
  manager().Show("Menu");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "UI element \"Menu\" requires data passed to its OnShow"));
  EXPECT_EQ(Panel("Menu").calls, (Strings{"show"}));
  EXPECT_EQ(StackNames(), (Strings{"Menu"}));
  manager().Hide("Menu");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "UI element \"Menu\" requires data passed to its OnHide"));
  EXPECT_EQ(Panel("Menu").calls, (Strings{"show", "hide"}));
}

TEST_F(PanelManager, DataSkipsTheRequirementWhateverThePanelAnswers) {
  Panel("Menu").requiresData = true;
  // The last argument is the data and selects the overload that takes it. It may be of different
  // types, here a string and then an int. The empty log shows that the requirement raised no
  // error.
  manager().Show("Menu", false, true, 1, std::string("win"));
  manager().Hide("Menu", false, true, 1, 3);
  EXPECT_EQ(Panel("Menu").calls, (Strings{"show(data)", "hide(data)"}));
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(PanelManager, BadNamesAreLoggedAndShowNothing) {
  // An object under the canvas without a UiElement component, to tell "not found" from "found but
  // not a panel".
  engine::GameObject::Create("Plain", &canvasObject());
  EXPECT_EQ(manager().Show("Missing"), nullptr);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "UI object \"Missing\" not found"));
  EXPECT_EQ(manager().Hide("Plain"), nullptr);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "UI object \"Plain\" is not a UiElement"));
  EXPECT_TRUE(manager().stack.empty());
}

TEST_F(PanelManager, PathsReachPanelsDeeperInTheCanvas) {
  AddPanel("Inner", &Panel("Menu").gameObject());
  // The path is relative to the canvas. Only the panel at its end is shown and stacked, not the
  // "Menu" it passes through.
  manager().Show("Menu/Inner");
  EXPECT_EQ(StackNames(), (Strings{"Inner"}));
}

TEST_F(PanelManager, ByClassFindsTheFirstPanelOfThatClassInactiveOnesIncluded) {
  EXPECT_EQ(manager().Get<OtherPanel>(), &Panel("Other"));
  EXPECT_EQ(manager().Get<TestPanel>(), &Panel("Menu"));  // derived classes count, in hierarchy order
  EXPECT_EQ(manager().Show<OtherPanel>(), &Panel("Other"));
  EXPECT_TRUE(manager().IsActive<OtherPanel>());
  // Looking up by class fails silently, unlike looking up by name, which logs an error.
  EXPECT_EQ(manager().Show<WaitOverlay>(), nullptr);  // no such panel: nothing
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(PanelManager, EndTellsStackedPanelsWithoutHidingThem) {
  manager().Show("Menu");
  manager().Show("Other");
  RaiseEnd();
  EXPECT_EQ(Panel("Menu").calls, (Strings{"show", "hide"}));
  EXPECT_EQ(Panel("Other").calls, (Strings{"show", "hide"}));
  // The panels hear "hide" but stay active and stacked, so End is a notice and not a call to Hide.
  // A later Init is what clears the stack.
  EXPECT_EQ(StackNames(), (Strings{"Menu", "Other"}));
  EXPECT_TRUE(Panel("Menu").gameObject().activeSelf());
}

TEST_F(PanelManager, AnUnknownInvokeNameLogsItsExactTextAndChangesNothing) {
  manager().Invoke("count");  // letter case counts
  ASSERT_EQ(log_.entries().size(), 1u);
  EXPECT_EQ(log_.entries()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log_.entries()[0].text, "UI method \"count\" not found");
  EXPECT_EQ(manager().countCalls, 0);
}

TEST_F(PanelManager, InvokeCallsTheNamedOperationWithItsArguments) {
  manager().Invoke("Count");
  // The operation casts each argument to std::string exactly. A bare literal would be stored as a
  // const char pointer and the cast would throw.
  std::vector<UiData> arguments{std::string("No video")};
  manager().Invoke("ShowMessage", arguments);
  EXPECT_EQ(manager().countCalls, 1);
  EXPECT_EQ(manager().received, (Strings{"No video"}));
}

// One row of the back key table: the stack to build, the expected answer and the panels that
// should have been asked.
struct BackCase {
  const char* name;
  std::vector<std::pair<const char*, bool>> stack;  // bottom first: panel, consumes
  bool consumed;
  Strings asked;  // panels offered the key, in order
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class BackKeyWalk : public PanelFixture, public ::testing::WithParamInterface<BackCase> {};

// Shows the row's panels in order, presses back once and reads from the recorded calls who was
// asked.
TEST_P(BackKeyWalk, GoesDownTheStackUntilAPanelConsumesIt) {
  for (const char* name : {"A", "B", "C"}) AddPanel(name);
  AddPanel<WaitOverlay>("Wait");
  StartManager();
  RaiseInit();
  for (const auto& [name, consumes] : GetParam().stack) {
    // WaitOverlay is not a TestPanel, so the lookup gives null for "Wait" and its row's flag has
    // no effect.
    if (auto* panel = canvasObject().Find(name)->GetComponent<TestPanel>()) panel->consumesBack = consumes;
    manager().Show(name);
  }
  Strings asked;
  EXPECT_EQ(manager().HandleBackButtonPress(), GetParam().consumed);
  // The list is built in the fixed order C, B, A rather than by time. That equals top to bottom as
  // long as a row stacks its panels in alphabetical order.
  for (const char* name : {"C", "B", "A"})
    for (const auto& call : canvasObject().Find(name)->GetComponent<TestPanel>()->calls)
      if (call == "back") asked.push_back(name);
  EXPECT_EQ(asked, GetParam().asked);
}

// In "MiddleConsumes" C is asked first and declines, B consumes, and A is not asked although it
// would consume too. In the last row the overlay consumes the key before A is reached, so no test
// panel is asked.
INSTANTIATE_TEST_SUITE_P(
    Stacks, BackKeyWalk,
    ::testing::Values(BackCase{"EmptyStack", {}, false, {}},
                      BackCase{"NobodyConsumes", {{"A", false}, {"B", false}}, false, {"B", "A"}},
                      BackCase{"TopConsumes", {{"A", true}, {"B", true}}, true, {"B"}},
                      BackCase{"MiddleConsumes", {{"A", true}, {"B", true}, {"C", false}}, true, {"C", "B"}},
                      BackCase{"WaitOverlayOnTopAlwaysConsumes", {{"A", true}, {"Wait", false}}, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DragCase {
  const char* name;
  float dpi;
  int defaultThreshold;
  int expected;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class DragThreshold : public PanelFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragThreshold, GrowsWithTheScreensDotsPerInch) {
  engine::Screen::SetDisplayInfo(GetParam().dpi, 60);
  // Set before the manager starts, so that this value is the default it captures.
  eventSystem().pixelDragThreshold = GetParam().defaultThreshold;
  StartManager();
  RaiseInit();
  EXPECT_EQ(eventSystem().pixelDragThreshold, GetParam().expected);
  // If the second Init scaled the current value, the 720 dpi row would go from 45 to 202.
  RaiseInit();  // the default is captured once, so inits do not compound
  EXPECT_EQ(eventSystem().pixelDragThreshold, GetParam().expected);
  EXPECT_EQ(manager().defaultPixelDragThreshold, GetParam().defaultThreshold);
}

// The threshold is the default times dpi / 160, truncated, but not below the default. 720 dpi
// gives 10 * 4.5 = 45, 401 dpi gives 25.06 and so 25, and 120 dpi would give 7.5 and so stays at
// 10.
INSTANTIATE_TEST_SUITE_P(Screens, DragThreshold,
                         ::testing::Values(DragCase{"Dpi720", 720, 10, 45}, DragCase{"Dpi120KeepsTheDefault", 120, 10, 10},
                                           DragCase{"Dpi160", 160, 10, 10}, DragCase{"Dpi401Truncates", 401, 10, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

class MainManager : public PanelFixture {};

TEST_F(MainManager, ARootManagerBecomesMainAndASecondOneIsRefused) {
  // The main manager is static state, so it is cleared to let the first manager here claim the
  // place.
  UiManagerBase::main = {};
  TestManager& first = StartManager();
  EXPECT_EQ(UiManagerBase::main.Get(), &first);
  auto& second = engine::GameObject::Create("SecondManager").AddComponent<TestManager>();
  RunFrames(1);
  EXPECT_EQ(UiManagerBase::main.Get(), &first);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Two UI managers qualify for main"));
  // A manager below another object is not a candidate for main, so it is passed over without the
  // error a second root manager causes. The log is cleared first to make that visible.
  auto& nested = engine::GameObject::Create("Nested", &second.gameObject()).AddComponent<TestManager>();
  log_.Clear();
  RunFrames(1);
  EXPECT_NE(UiManagerBase::main.Get(), &nested);
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(MainManager, InitSetsTheCanvasScalerToTheReferenceMatchedByHeight) {
  auto* scaler = canvasObject().GetComponent<engine::CanvasScaler>();
  // Deliberately different from the expected values, so the checks below pass only if Init writes
  // them.
  scaler->referenceResolution = {100, 100};
  scaler->matchWidthOrHeight = 0;
  StartManager();
  RaiseInit();
  EXPECT_EQ(manager().canvas.Get(), &canvas());
  EXPECT_EQ(scaler->referenceResolution, glm::vec2(576, 1280));
  EXPECT_EQ(scaler->matchWidthOrHeight, 1);
}

TEST_F(MainManager, APointerOverTheInterfaceKeepsTheRunFromStarting) {
  auto& button = engine::GameObject::Create("Button", &canvasObject());
  engine::RectTransform::Of(button).sizeDelta = {200, 200};
  button.AddComponent<engine::Image>();
  StartManager();
  eventSystem().Feed({engine::MOUSE_POINTER_ID, {WIDTH / 2, HEIGHT / 2}, false, false});
  // The fed pointer is processed in the next frame, so one must run before the question is asked.
  RunFrames(1);
  EXPECT_FALSE(UiManagerBase::CanStartGame());
  eventSystem().Feed({engine::MOUSE_POINTER_ID, {10, 10}, false, false});
  RunFrames(1);
  EXPECT_TRUE(UiManagerBase::CanStartGame());
}

}  // namespace
