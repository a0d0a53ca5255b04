// The recording cursor: its fade, its press and release, and where it stands for a pointer.

#include <gtest/gtest.h>

#include "devtools/RecordingCursor.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/window/Screen.h"
#include "kernel/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

class Cursor : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Log::SetStderrEnabled(false);
    // The expected places below are worked out from this size, whose centre is (360, 640).
    engine::Screen::SetSize(720, 1280);
    // The fade and the press run as tweens and the pointer comes through the input system, so both
    // are installed before the objects that use them.
    engine::TweenManager::Install(engine());
    input_ = &engine::InputSystem::Install(engine());
    GameObject::Create("Input").AddComponent<Input>();
    auto& root = GameObject::Create("RecordingCursor");
    auto& canvas = GameObject::Create("RecordingCursorCanvas", &root);
    canvas_ = &canvas.AddComponent<engine::Canvas>();
    auto& elements = GameObject::Create("Elements", &canvas);
    group_ = &elements.AddComponent<engine::CanvasGroup>();
    cursor_ = &GameObject::Create("Cursor", &elements);
    // The result is dropped on purpose: the call is made so that the plain object has its rect
    // transform before the manager is added.
    engine::RectTransform::Of(*cursor_);
    manager_ = &root.AddComponent<RecordingCursor>();
    RunFrames(1);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    // The screen size is shared by the whole process and would carry over into later tests.
    engine::Screen::SetSize(engine::Screen::DEFAULT_WIDTH, engine::Screen::DEFAULT_HEIGHT);
    engine::Log::SetStderrEnabled(true);
  }
  // The event waits in the queue until a frame runs, so at least one frame is needed for it to
  // have an effect. The position is in pixels from the lower left corner.
  void Pointer(engine::InputEventType type, glm::vec2 position, int frames = 1) {
    input_->Queue({type, 0, position});
    RunFrames(frames);
  }
  float Scale() const { return cursor_->transform().localScale().x; }
  glm::vec2 Anchored() const { return engine::RectTransform::Of(*cursor_).anchoredPosition; }

  engine::InputSystem* input_ = nullptr;
  engine::Canvas* canvas_ = nullptr;
  engine::CanvasGroup* group_ = nullptr;
  GameObject* cursor_ = nullptr;
  RecordingCursor* manager_ = nullptr;
};

TEST_F(Cursor, HiddenAtStartItIgnoresThePointerUntilShown) {
  EXPECT_FALSE(manager_->IsShowing());
  EXPECT_EQ(group_->alpha, 0);
  EXPECT_FALSE(group_->blocksRaycasts);
  // 20 frames are twice as long as a press takes to shrink the cursor, so an unchanged scale means
  // that the press was ignored and not merely slow.
  Pointer(engine::InputEventType::MouseDown, {100, 100}, 20);
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(Anchored(), glm::vec2(0));
  Pointer(engine::InputEventType::MouseUp, {100, 100});
  manager_->ToggleShow();
  RunFrames(9);  // 0.15 s
  EXPECT_FLOAT_EQ(group_->alpha, 1);
  // The place is measured from the centre: (100, 100) on this screen becomes (-260, -540).
  EXPECT_EQ(Anchored(), glm::vec2(100 - 360, 100 - 640));
}

TEST_F(Cursor, ASecondToggleWithinTheFadeTurnsBackFromWhereItStands) {
  manager_->ToggleShow();
  // Five of the fade's nine frames leave it clearly between its ends. The wide bounds do not tie
  // the test to one easing curve.
  RunFrames(5);
  float reached = group_->alpha;
  EXPECT_GT(reached, 0.3f);
  EXPECT_LT(reached, 0.8f);
  manager_->ToggleShow();
  RunFrames(1);
  EXPECT_LT(group_->alpha, reached);
  // With the frame before, this makes ten, enough for a whole fade even though this one started
  // partway.
  RunFrames(9);
  EXPECT_EQ(group_->alpha, 0);
}

TEST_F(Cursor, APressShrinksItAndTheReleaseGrowsItBack) {
  manager_->ToggleShow();
  RunFrames(9);
  // The shrinking takes ten frames. After five the scale must lie strictly between 1 and the
  // pressed one, which rules out a jump.
  Pointer(engine::InputEventType::MouseDown, {360, 640}, 5);
  float halfway = Scale();
  EXPECT_LT(halfway, 1);
  EXPECT_GT(halfway, RecordingCursor::PRESSED_SCALE);
  RunFrames(5);
  EXPECT_FLOAT_EQ(Scale(), RecordingCursor::PRESSED_SCALE);
  RunFrames(5);  // held: no new tween
  EXPECT_FLOAT_EQ(Scale(), RecordingCursor::PRESSED_SCALE);
  Pointer(engine::InputEventType::MouseUp, {360, 640}, 10);
  EXPECT_FLOAT_EQ(Scale(), 1);
}

struct MappingCase {
  const char* name;
  glm::ivec2 screen;
  glm::vec2 pointer;  // as a fraction of the screen
  glm::vec2 expected;  // as a fraction of the canvas
};
void PrintTo(const MappingCase& c, std::ostream* out) { *out << c.name; }

// Takes over the whole set-up of Cursor and adds the parameter, so each case starts with a canvas
// that has no scaler yet.
class Mapping : public Cursor, public testing::WithParamInterface<MappingCase> {};

TEST_P(Mapping, ThePointersPlaceFromTheCentreInCanvasUnits) {
  const MappingCase& c = GetParam();
  engine::Screen::SetSize(c.screen.x, c.screen.y);
  auto& scaler = canvas_->gameObject().AddComponent<engine::CanvasScaler>();
  scaler.referenceResolution = {576, 1280};
  // A match of 1 scales by height alone. A 405 x 900 window has the factor 900 / 1280 = 0.703,
  // which makes the canvas 576 x 1280 units. At 720 x 1280 the factor is 1 and the width is 720,
  // so the test reads the width from the canvas.
  scaler.matchWidthOrHeight = 1;
  // The scaler needs a frame to size the canvas before its rect is read.
  RunFrames(1);
  glm::vec2 size = canvas_->rectTransform().rect().size();
  EXPECT_FLOAT_EQ(size.y, 1280);
  glm::vec2 at = RecordingCursor::ScreenToAnchoredPosition(c.pointer * glm::vec2(c.screen), *canvas_);
  EXPECT_NEAR(at.x, c.expected.x * size.x, 1e-3f);
  EXPECT_NEAR(at.y, c.expected.y * size.y, 1e-3f);
}

// The window cases catch a mapping that leaves out the canvas scale. The upper right corner (405,
// 900) must give (288, 640), where plain pixels would give (202.5, 450). At the phone's size the
// two agree.
INSTANTIATE_TEST_SUITE_P(
    RecordingCursor, Mapping,
    testing::Values(MappingCase{"CentrePhone", {720, 1280}, {0.5f, 0.5f}, {0, 0}},
                    MappingCase{"UpperRightPhone", {720, 1280}, {1, 1}, {0.5f, 0.5f}},
                    MappingCase{"LowerLeftPhone", {720, 1280}, {0, 0}, {-0.5f, -0.5f}},
                    MappingCase{"CentreWindow", {405, 900}, {0.5f, 0.5f}, {0, 0}},
                    MappingCase{"UpperRightWindow", {405, 900}, {1, 1}, {0.5f, 0.5f}},
                    MappingCase{"LowerLeftWindow", {405, 900}, {0, 0}, {-0.5f, -0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
