/*
 * Checks how pointer input becomes enter, exit, down, up, click and drag events, and how buttons
 * and toggles answer them. The PointerEvents tests share one scene, a button with a smaller icon
 * on it, and write what they hear into a journal whose order is compared. Input comes from the UI
 * fixture's Press, MoveTo, Release and Click helpers, with frames run where a result needs them.
 * The last test instead queues events in the engine's input system and follows them to the
 * interface.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using engine::GameObject;
using engine::PointerEventData;

namespace {

// A button at 100..300 x 100..300 with a trigger child icon that records every event it hears.
class PointerEvents : public testing_support::UiFixture {
 protected:
  // The base SetUp runs first because the canvas and event system used here come from it. The
  // icon's position is relative to the button, so it covers 150..250 on both axes: (120, 120) hits
  // the button alone, while onIcon hits the icon. The closing frame runs before any test sends
  // input.
  void SetUp() override {
    UiFixture::SetUp();
    auto& image = AddBox(canvasObject(), "Button", {100, 100}, {200, 200});
    button = &image.gameObject().AddComponent<engine::Button>();
    button->onClick.AddListener([this] { journal.push_back("click"); });
    auto& icon = AddBox(image.gameObject(), "Icon", {50, 50}, {100, 100});
    trigger = &icon.gameObject().AddComponent<engine::EventTrigger>();
    // The returned listener keeps the bare pointer, which is fine for the string literals passed
    // below but would not be for a temporary string.
    auto note = [this](const char* what) {
      return [this, what](PointerEventData&) { journal.push_back(what); };
    };
    trigger->onPointerEnter.AddListener(note("enter"));
    trigger->onPointerExit.AddListener(note("exit"));
    trigger->onPointerDown.AddListener(note("down"));
    trigger->onPointerUp.AddListener(note("up"));
    trigger->onBeginDrag.AddListener(note("begin"));
    trigger->onDrag.AddListener(note("drag"));
    trigger->onEndDrag.AddListener(note("end"));
    RunFrames(1);
  }
  engine::Button* button = nullptr;
  engine::EventTrigger* trigger = nullptr;
  std::vector<std::string> journal;
  const glm::vec2 onIcon{200, 200};
};

// The point is off the icon, so the trigger records nothing and the button gets the click and the
// selection.
TEST_F(PointerEvents, ClickOnTheButtonItself) {
  Click({120, 120});
  EXPECT_EQ(journal, (std::vector<std::string>{"click"}));
  EXPECT_EQ(events().currentSelectedGameObject(), &button->gameObject());
  Click({500, 500});  // a press on nothing clears the selection
  EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
}

// Once the trigger also listens for clicks, the button below it does not get its own "click" for
// the same press.
TEST_F(PointerEvents, TheNearestHandlerTakesEachEvent) {
  // The icon's trigger takes down and up; the click goes to the button only when the press did.
  trigger->onPointerClick.AddListener([this](PointerEventData&) { journal.push_back("trigger click"); });
  Click(onIcon);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter", "down", "up", "trigger click"}));
}

// Distance is measured from the press: (6, 6) is about 8.5 pixels, and (8, 6) is exactly 10, which
// is enough to start. That move gives both begin and the first drag, and on release up comes
// before end.
TEST_F(PointerEvents, MovesBelowTheThresholdAreNoDrag) {
  events().pixelDragThreshold = 10;
  Press(onIcon);
  MoveTo(onIcon + glm::vec2(6, 6));  // 8.5 pixels
  RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter", "down"}));
  MoveTo(onIcon + glm::vec2(8, 6));  // 10 pixels
  MoveTo(onIcon + glm::vec2(20, 6));
  Release(onIcon + glm::vec2(20, 6));
  RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter", "down", "begin", "drag", "drag", "up", "end"}));
}

// A move within the icon gives no second enter. Going to the bare part of the button already
// counts as leaving the icon, so the last move adds nothing.
TEST_F(PointerEvents, HoverEntersAndExitsEachObjectOnce) {
  MoveTo(onIcon);
  MoveTo(onIcon + glm::vec2(1, 0));
  MoveTo({120, 120});  // still on the button, off the icon
  MoveTo({500, 500});
  RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter", "exit"}));
}

// Pointer 3 stands for a touch. Its release also sends exit without any further move, and
// afterwards it is over nothing.
TEST_F(PointerEvents, FingerIsOverThingsOnlyWhileItTouches) {
  Press(onIcon, 3);
  Release(onIcon, 3);
  RunFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter", "down", "up", "exit"}));
  EXPECT_FALSE(events().IsPointerOverGameObject(3));
}

// The listener added in SetUp must be gone, so "click" may not appear next to "new click".
TEST_F(PointerEvents, ReplacedListenersAreTheOnlyOnesCalled) {
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([this] { journal.push_back("new click"); });
  Click({120, 120});
  EXPECT_EQ(journal, (std::vector<std::string>{"new click"}));
}

// The throwing listener comes first on purpose: the second one must still run, and the exception
// ends up in the log.
TEST_F(PointerEvents, AThrowingListenerIsLoggedAndTheOthersRun) {
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([] { throw std::runtime_error("broken menu"); });
  button->onClick.AddListener([this] { journal.push_back("second"); });
  Click({120, 120});
  EXPECT_EQ(journal, (std::vector<std::string>{"second"}));
  EXPECT_FALSE(log_.Texts(engine::LogLevel::Exception).empty());
}

// The listener from SetUp runs first and records the click, then this one destroys the button
// during its own event. From then on the button pointer dangles, so the test must not use it; the
// second click finds nothing to call.
TEST_F(PointerEvents, AButtonThatDestroysItselfOnClickIsSafe) {
  button->onClick.AddListener([this] { GameObject::DestroyImmediate(&button->gameObject()); });
  Click({120, 120});
  Click({120, 120});
  EXPECT_EQ(journal, (std::vector<std::string>{"click"}));
}

// The tint follows the state after a frame. After the release the pointer is still over the
// button, so it turns to highlighted rather than normal, and being disabled outranks that hover.
TEST_F(PointerEvents, PressTintsTheTargetGraphic) {
  auto* graphic = button->gameObject().GetComponent<engine::Image>();
  Press({120, 120});
  RunFrames(1);
  EXPECT_EQ(graphic->tint, button->colors.pressedColor);
  Release({120, 120});
  RunFrames(1);
  EXPECT_EQ(graphic->tint, button->colors.highlightedColor);
  button->interactable = false;
  RunFrames(1);
  EXPECT_EQ(graphic->tint, button->colors.disabledColor);
}

// The toggle starts on, so the click turns it off and hides the checkmark. SetIsOn(true) notifies,
// while the second argument false changes the state silently, which leaves two entries instead of
// three.
TEST_F(PointerEvents, ToggleFlipsOnClickAndTellsOnProgrammaticChanges) {
  auto& box = AddBox(canvasObject(), "Toggle", {400, 400}, {50, 50});
  auto& toggle = box.gameObject().AddComponent<engine::Toggle>();
  auto& check = AddBox(box.gameObject(), "Checkmark", {0, 0}, {50, 50});
  toggle.graphic = &check;
  std::vector<bool> heard;
  toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  RunFrames(1);
  Click({425, 425});
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(check.enabled());
  toggle.SetIsOn(true);
  toggle.SetIsOn(false, false);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace

#include "engine/input/InputSystem.h"

namespace {

// The host installs the input system before any scene, so its hook runs before the interface's.
class InputBridge : public testing_support::EngineFixture {};

// The scene is built by hand because the input system must be installed before the canvas and
// event system exist. The size override fixes the screen at 576 x 1280 whatever the real window
// is.
TEST_F(InputBridge, TouchesOfTheInputSystemReachTheInterface) {
  auto& input = engine::InputSystem::Install(engine());
  engine::UiSystem::Get().SetScreenSizeOverride(glm::vec2(576, 1280));
  auto& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<engine::Canvas>();
  GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  auto& image = testing_support::UiFixture::AddBox(canvas, "Button", {100, 100}, {200, 200});
  int clicks = 0, enters = 0;
  image.gameObject().AddComponent<engine::Button>().onClick.AddListener([&] { ++clicks; });
  image.gameObject().AddComponent<engine::EventTrigger>().onPointerEnter.AddListener([&](PointerEventData&) { ++enters; });
  // Each event gets its own frame, so the move is seen as an enter before the press, and the press
  // before the release that makes the click.
  input.Queue({engine::InputEventType::MouseMove, 0, {120, 120}});
  RunFrames(1);
  EXPECT_EQ(enters, 1);
  input.Queue({engine::InputEventType::MouseDown, 0, {120, 120}});
  RunFrames(1);
  input.Queue({engine::InputEventType::MouseUp, 0, {120, 120}});
  RunFrames(1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
