// When the road map shows, where it looks, how it scrolls and what closes it.

#include <cmath>
#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/metagame/roadmap/RoadMapFixture.h"

namespace {

// Drives a whole map through level starts, pointer input and frames, and checks when it is due,
// where its camera rests, which chunks are streamed in, how drags and flings move it, and when the
// markers for an out-of-sight level appear. Level n lies at z = (n - 1) * 0.1 - 0.5, and focusing
// puts the camera one size below that unless a lower limit stops it. Camera state is read between
// pointer calls, so their order and the frame counts matter.
constexpr float SIZE = 0.889f;  // the prefab camera's orthographic size

using Screen = RoadMapFixture;

struct VisibilityCase {
  const char* name;
  int32_t level;
  bool bonus;
  bool challenge;
  bool shown;
};
void PrintTo(const VisibilityCase& c, std::ostream* out) { *out << c.name; }

class Visibility : public RoadMapFixture, public testing::WithParamInterface<VisibilityCase> {};

TEST_P(Visibility, DueAtThreeSevenAndThoseEndingInOneOrFiveFromTenOn) {
  const VisibilityCase& c = GetParam();
  StartLevel(c.level, c.bonus, c.challenge);
  EXPECT_EQ(roadMap_->IsVisible(), c.shown);
  EXPECT_EQ(queries_->AskBool("IsRoadMapVisible"), c.shown);
  // The panel manager asks after the map has shown itself at the same start and agrees.
  EXPECT_EQ(roadMap_->ShouldBeVisible(), c.shown);
}

std::vector<VisibilityCase> VisibilityCases() {
  std::vector<VisibilityCase> cases;
  // The cases keep only const char pointers, so the strings behind them have to outlive this
  // function; a static vector, filled completely before the first pointer is taken, does that.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (int level = 1; level <= 15; ++level) all.push_back("Level" + std::to_string(level));
    return all;
  }();
  // Levels 1 and 5 end in the right digit but lie below ten, so only 3 and 7 are due there.
  for (int level = 1; level <= 15; ++level)
    cases.push_back({names[static_cast<size_t>(level - 1)].c_str(), level, false, false,
                     level == 3 || level == 7 || level == 11 || level == 15});
  // Level 100 ends in 0 and is not due. The bonus and challenge rows use levels that would be due
  // otherwise, so the flag alone must hide the map.
  cases.insert(cases.end(), {{"Level21", 21, false, false, true},
                             {"Level25", 25, false, false, true},
                             {"Level101", 101, false, false, true},
                             {"Level105", 105, false, false, true},
                             {"Level100", 100, false, false, false},
                             {"BonusAt11", 11, true, false, false},
                             {"BonusAt3", 3, true, false, false},
                             {"ChallengeAt7", 7, false, true, false},
                             {"ChallengeAt15", 15, false, true, false}});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(RoadMap, Visibility, testing::ValuesIn(VisibilityCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Screen, ShowingHidesTheWorldAndARestartAfterClosingGoesStraightToTheStartMenu) {
  StartLevel(11);
  EXPECT_EQ(occlusions_, (std::vector<std::string>{"occluded"}));
  Tap(ScreenPointOf(*Button(11)));
  ASSERT_FALSE(roadMap_->IsVisible());
  // Level 11 is still due by its number; it stays hidden because the map was already closed at
  // that level. Level 15 is a new due level, so the map shows again.
  StartLevel(11);  // the level failed and starts again
  EXPECT_FALSE(roadMap_->IsVisible());
  EXPECT_FALSE(roadMap_->ShouldBeVisible());
  StartLevel(15);
  EXPECT_TRUE(roadMap_->IsVisible());
}

TEST_F(Screen, ANewInitWhileShownKeepsItShownAndRebuilt) {
  StartLevel(11);
  RoadMapChunk* before = roadMap_->GetChunk(1);
  ASSERT_NE(before, nullptr);
  StartLevel(11);
  EXPECT_TRUE(roadMap_->IsVisible());
  EXPECT_EQ(ChunkIndexes(), (std::vector<int32_t>{0, 1, 2}));
  StartLevel(21);
  EXPECT_TRUE(roadMap_->IsVisible());
  EXPECT_EQ(ChunkIndexes(), (std::vector<int32_t>{0, 1, 2, 3}));
  // Hidden at a level it is not due: the world shows again.
  occlusions_.clear();
  StartLevel(12);
  EXPECT_FALSE(roadMap_->IsVisible());
  EXPECT_EQ(occlusions_, (std::vector<std::string>{"clear"}));
}

struct FocusCase {
  const char* name;
  int32_t level;
  bool ads;
  float cameraZ;
  std::vector<int32_t> chunks;
};
void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }

class Focus : public RoadMapFixture, public testing::WithParamInterface<FocusCase> {};

TEST_P(Focus, PutsTheLevelOneSizeAboveTheCameraAndStreamsTheChunksInView) {
  const FocusCase& c = GetParam();
  SetAds(c.ads);
  StartLevel(3);  // shown, so the focus below works on a live map
  roadMap_->FocusOnLevel(c.level);
  EXPECT_NEAR(roadMap_->GetCameraZ(), c.cameraZ, 1e-4f);
  EXPECT_EQ(ChunkIndexes(), c.chunks);
  EXPECT_EQ(map_->Find("_Canvas/BottomBar")->activeSelf(), c.ads);
}

// Level 11 gives 0.5 - 0.889 = -0.389. Level 3 would give -0.3 - 0.889 = -1.189, which is under
// the lowest allowed position, so it rests at -0.46 like level 1; with ads that limit is -0.555.
// Level 130 shows that the range can be four chunks long.
INSTANTIATE_TEST_SUITE_P(
    RoadMap, Focus,
    testing::Values(FocusCase{"Level1", 1, false, -0.46f, {0, 1, 2}}, FocusCase{"Level1Ads", 1, true, -0.555f, {0, 1, 2}},
                    FocusCase{"Level3", 3, false, -0.46f, {0, 1, 2}}, FocusCase{"Level11", 11, false, 0.5f - SIZE, {0, 1, 2}},
                    FocusCase{"Level14Ads", 14, true, 0.8f - SIZE, {0, 1, 2}},
                    FocusCase{"Level105", 105, false, 9.9f - SIZE, {9, 10, 11}},
                    FocusCase{"Level105Ads", 105, true, 9.9f - SIZE, {9, 10, 11}},
                    FocusCase{"Level130", 130, false, 12.4f - SIZE, {11, 12, 13, 14}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Screen, AJumpDownByTwoChunksKeepsEveryChunkOfTheNewRangeOnce) {
  StartLevel(105);
  roadMap_->FocusOnLevel(125);
  ASSERT_EQ(ChunkIndexes(), (std::vector<int32_t>{11, 12, 13}));
  // The old range 11 to 13 and the new range 9 to 11 share only chunk 11, which must be neither
  // dropped nor added a second time.
  roadMap_->FocusOnLevel(105);
  std::vector<int32_t> indexes = ChunkIndexes();
  // A multiset keeps duplicates, so a chunk listed twice fails here; the next check adds the
  // order.
  EXPECT_EQ(std::multiset<int32_t>(indexes.begin(), indexes.end()), (std::multiset<int32_t>{9, 10, 11}));
  EXPECT_EQ(indexes, (std::vector<int32_t>{9, 10, 11}));
}

// Chunks in the scene, in use or parked, and decorations likewise.
std::pair<size_t, size_t> PoolSizes(const engine::GameObject& pool, const engine::GameObject& map) {
  // Shown chunks hang under the map and parked ones under the pool, so only the sum over both
  // trees tells whether something new was created.
  size_t chunks = pool.GetComponentsInChildren<RoadMapChunk>(true).size() +
                  map.GetComponentsInChildren<RoadMapChunk>(true).size();
  size_t objects = pool.GetComponentsInChildren<ReusableObject>(true).size() +
                   map.GetComponentsInChildren<ReusableObject>(true).size();
  return {chunks, objects};
}

TEST_F(Screen, AFarScrollUpAndBackGrowsNoPoolBeyondItsFirstPass) {
  StartLevel(11);
  auto pass = [&] {
    // Three levels are 0.3 units against a chunk length of 1, so the chunks change gradually. The
    // way up ends at 398 and the way down at 13.
    for (int level = 11; level <= 400; level += 3) roadMap_->FocusOnLevel(level);
    for (int level = 400; level >= 11; level -= 3) roadMap_->FocusOnLevel(level);
  };
  pass();
  auto first = PoolSizes(worlds_->gameObject(), *map_);
  pass();
  EXPECT_EQ(PoolSizes(worlds_->gameObject(), *map_), first);
  EXPECT_EQ(first.first, static_cast<size_t>(gameplay::RoadMapManager::CHUNK_POOL_SIZE));
}

// ---- Driven input ----

TEST_F(Screen, ADragFollowsTheFingerAndAReleaseFlingsWithTheLastMovementUntilFrictionStopsIt) {
  StartLevel(11);
  float start = roadMap_->GetCameraZ();
  float perPixel = roadMap_->PixelsToWorld(1);
  EXPECT_FLOAT_EQ(perPixel, RoadMap::CAMERA_SCROLL_COEFFICIENT / HEIGHT);
  Pointer(engine::InputEventType::MouseDown, {360, 700});
  Pointer(engine::InputEventType::MouseMove, {360, 600});
  Pointer(engine::InputEventType::MouseMove, {360, 550});
  // The finger moved down: the view moves up the map by as much.
  EXPECT_NEAR(roadMap_->GetCameraZ(), start + 150 * perPixel, 1e-5f);
  // Speed stays at zero while the finger is down; the release turns the last movement into speed.
  EXPECT_EQ(roadMap_->GetCameraSpeed(), 0);
  Pointer(engine::InputEventType::MouseUp, {360, 550});
  // Only the last move counts: 50 pixels in one frame, not the 150 of the whole drag. The release
  // frame already travels that distance once, which makes 200 pixels from the start, and friction
  // then lowers the speed.
  float fling = 50 * perPixel / static_cast<float>(testing_support::FRAME_TIME);
  float afterRelease = start + 150 * perPixel + fling * static_cast<float>(testing_support::FRAME_TIME);
  EXPECT_NEAR(roadMap_->GetCameraZ(), afterRelease, 1e-4f);
  EXPECT_NEAR(roadMap_->GetCameraSpeed(), fling * (1 - RoadMap::CAMERA_DRAG_COEFFICIENT * testing_support::FRAME_TIME),
              1e-3f);
  RunFrames(180);
  EXPECT_EQ(roadMap_->GetCameraSpeed(), 0);
  float rest = roadMap_->GetCameraZ();
  EXPECT_GT(rest, afterRelease + 0.1f);
  RunFrames(10);
  EXPECT_EQ(roadMap_->GetCameraZ(), rest);
}

TEST_F(Screen, NothingBelowTheFirstLevelsAndAFlingThatReachesTheBottomStopsThere) {
  StartLevel(11);
  Pointer(engine::InputEventType::MouseDown, {360, 300});
  // The camera starts at -0.389 and may go no lower than -0.46, so this drag of 700 pixels runs
  // into the limit, and the release adds a fling in the same direction.
  for (float y = 400; y <= 1000; y += 100) Pointer(engine::InputEventType::MouseMove, {360, y});
  EXPECT_EQ(roadMap_->GetCameraZ(), roadMap_->GetCameraMinZ());
  Pointer(engine::InputEventType::MouseUp, {360, 1000});
  EXPECT_EQ(roadMap_->GetCameraZ(), roadMap_->GetCameraMinZ());
  EXPECT_EQ(roadMap_->GetCameraSpeed(), 0);
}

class TimeScale : public RoadMapFixture, public testing::WithParamInterface<float> {};

TEST_P(TimeScale, ScrollsOnUnscaledTimeSoNoScaleMakesTheFlingInfiniteOrFaster) {
  // Starting level 11 again focuses the map anew, so both flings begin at the same camera position
  // and their ends can be compared.
  auto fling = [this] {
    StartLevel(11);
    Pointer(engine::InputEventType::MouseDown, {360, 700});
    Pointer(engine::InputEventType::MouseMove, {360, 600});
    Pointer(engine::InputEventType::MouseUp, {360, 600});
    RunFrames(30);
    return roadMap_->GetCameraZ();
  };
  float normal = fling();
  engine().clock().SetTimeScale(GetParam());
  float scaled = fling();
  EXPECT_TRUE(std::isfinite(scaled));
  EXPECT_TRUE(std::isfinite(roadMap_->GetCameraSpeed()));
  EXPECT_FLOAT_EQ(scaled, normal);
}

// Dividing a movement by scaled frame time would give infinity at 0 and a speed 10000 times too
// high at 0.0001.
INSTANTIATE_TEST_SUITE_P(RoadMap, TimeScale, testing::Values(0.0f, 0.0001f));

// ---- The tap on the current level ----

TEST_F(Screen, APressOnTheCurrentLevelClosesTheMapAndBringsUpTheStartMenu) {
  StartLevel(11);
  occlusions_.clear();
  Pointer(engine::InputEventType::MouseDown, ScreenPointOf(*Button(11)));
  EXPECT_FALSE(roadMap_->IsVisible());  // on the press, not on the release
  EXPECT_EQ(ui_->hides, 1);
  EXPECT_EQ(sounds_, (std::vector<std::string>{"click"}));
  EXPECT_EQ(occlusions_, (std::vector<std::string>{"clear"}));
  EXPECT_FALSE(queries_->AskBool("IsRoadMapVisible"));
}

TEST_F(Screen, OtherTapsLeaveTheMapUp) {
  StartLevel(11);
  Tap(ScreenPointOf(*Button(12)));
  Tap(ScreenPointOf(*Button(10)));
  // Pressed beside the button and released on it.
  Pointer(engine::InputEventType::MouseDown, ScreenPointOf(*Button(13)));
  Pointer(engine::InputEventType::MouseMove, ScreenPointOf(*Button(11)));
  // The move has dragged the map along, so the button's screen point is worked out again. Ending
  // on it does nothing, since the press decides.
  Pointer(engine::InputEventType::MouseUp, ScreenPointOf(*Button(11)));
  EXPECT_TRUE(roadMap_->IsVisible());
  EXPECT_EQ(ui_->hides, 0);
  EXPECT_TRUE(sounds_.empty());
}

TEST_F(Screen, TheTapRadiusIsHalfOneAndAHalfButtonsAndItsEdgeDoesNotCount) {
  map_->transform().SetPosition(glm::vec3(0));  // level 11's button then sits at x = 0 exactly
  StartLevel(11);
  glm::vec2 target = roadMap_->GetInputTargetPosition();
  // With the target at exactly 0, a point at x = radius is exactly one radius away and no rounding
  // blurs the edge. The target's y holds world z.
  ASSERT_EQ(target.x, 0);
  float radius = roadMap_->GetInputTargetRadius();
  EXPECT_FLOAT_EQ(radius, Button(11)->transform().lossyScale().x * 0.75f);
  EXPECT_TRUE(roadMap_->HitsInputTarget({radius * 0.99f, 0, target.y}));
  EXPECT_FALSE(roadMap_->HitsInputTarget({radius, 0, target.y}));
  EXPECT_FALSE(roadMap_->HitsInputTarget({-radius, 0, target.y}));
  EXPECT_TRUE(roadMap_->HitsInputTarget({0, 5, target.y - radius * 0.99f})) << "height does not count";
}

// ---- Lost markers ----

struct LostCase {
  const char* name;
  float cameraZ;
  float markerZ;
  bool top;
  bool bottom;
};
void PrintTo(const LostCase& c, std::ostream* out) { *out << c.name; }

class LostMarkers : public testing::TestWithParam<LostCase> {};

TEST_P(LostMarkers, ShowWhenTheCurrentLevelIsMoreThanTwoFromTheViewsCentreLine) {
  const LostCase& c = GetParam();
  RoadMap::LostMarkerSides sides = RoadMap::LostMarkersFor(c.cameraZ, 1, c.markerZ);
  EXPECT_EQ(sides.top, c.top);
  EXPECT_EQ(sides.bottom, c.bottom);
}

// The centre line is the camera's z plus the size, 1 here. FarBelow: 2.5 + 1 = 3.5, and a marker
// at 1 is 2.5 under it, so the bottom side shows. ExactlyTwoAbove: 0 + 1 = 1, and a marker at 3 is
// just 2 away, so neither side does.
INSTANTIATE_TEST_SUITE_P(RoadMap, LostMarkers,
                         testing::Values(LostCase{"InView", 0, 1, false, false}, LostCase{"ExactlyTwoBelow", 2, 1, false, false},
                                         LostCase{"FarBelow", 2.5f, 1, false, true},
                                         LostCase{"ExactlyTwoAbove", 0, 3, false, false},
                                         LostCase{"FarAbove", 0, 3.5f, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Screen, ScrollingFarAwayFadesALostMarkerInAndPressingItRefocuses) {
  StartLevel(11);
  float focus = roadMap_->GetCameraZ();
  auto* bottom = map_->Find("_Canvas/LostMarkers/Bottom")->GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(bottom->alpha, 0);
  Pointer(engine::InputEventType::MouseDown, {360, 1200});
  Pointer(engine::InputEventType::MouseMove, {360, 100});
  Pointer(engine::InputEventType::MouseUp, {360, 100});
  RunFrames(60);
  // At the focus the current level lies on the centre line, so the camera has to be more than 2
  // above that position before the bottom marker is due.
  ASSERT_GT(roadMap_->GetCameraZ(), focus + 2);
  EXPECT_TRUE(roadMap_->IsBottomLostMarkerShowing());
  EXPECT_FALSE(roadMap_->IsTopLostMarkerShowing());
  EXPECT_FLOAT_EQ(bottom->alpha, 1);
  EXPECT_TRUE(bottom->blocksRaycasts);
  // Invokes the handler directly, without a pointer event. The camera returns at once, while the
  // marker needs the following frames to fade out.
  bottom->gameObject().Find("Button")->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_FLOAT_EQ(roadMap_->GetCameraZ(), focus);
  RunFrames(20);
  EXPECT_FALSE(roadMap_->IsBottomLostMarkerShowing());
  EXPECT_EQ(bottom->alpha, 0);
}

}  // namespace
