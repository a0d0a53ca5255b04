// What one stretch of the road map shows: its buttons' states, its colours and its decorations.

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "tests/metagame/roadmap/RoadMapFixture.h"

namespace {

using gameplay::World;

// Checks map chunks one at a time: which parts of a level button show, how the ground blends from
// one world's colour into the next, and how decorations are placed, animated and given back. Most
// chunks come straight from the world manager and are initialised with an index and a current
// level, so no scrolling is involved. The gradient test also looks at the map's own chunks, so it
// starts a due level first to have the map build them.
class Chunks : public RoadMapFixture {
 protected:
  RoadMapChunk& Chunk(int32_t index) {
    RoadMapChunk* chunk = roadMap_->GetChunk(index);
    EXPECT_NE(chunk, nullptr) << "chunk " << index;
    return *chunk;
  }
  // A chunk of its own, outside the map.
  RoadMapChunk& LooseChunk(int32_t index, int32_t level) {
    auto* chunk = worlds_->GetChunkInstance()->GetComponent<RoadMapChunk>();
    chunk->Init(index, level);
    return *chunk;
  }
  const World& WorldNumber(size_t index) const { return worlds_->GetWorlds()[index]; }
  static bool Shown(const engine::GameObject& button, const char* path) { return button.Find(path)->activeSelf(); }
  static glm::vec4 GradientColour(const RoadMapChunk& chunk, size_t vertex) {
    // Vertices 0 and 1 carry the chunk's own colour, 2 and 3 the next world's.
    return chunk.gameObject().Find("Gradient")->GetComponent<engine::MeshRenderer>()->mesh->vertices()[vertex].colour;
  }
};

TEST_F(Chunks, AtLevel14TheFirstStretchIsFinishedAndTheSecondRunsFinishedCurrentLocked) {
  RoadMapChunk& first = LooseChunk(0, 14);
  RoadMapChunk& second = LooseChunk(1, 14);
  for (int32_t level = 1; level <= 20; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    // Each chunk holds ten levels: 10 is the last button of index 0 and 11 the first of index 1,
    // which puts the current level 14 in the second chunk.
    const engine::GameObject& button = *(level <= 10 ? first : second).GetButton(level);
    bool finished = level < 14, current = level == 14, locked = level > 14;
    EXPECT_EQ(Shown(button, "Top/Unlocked"), finished);
    EXPECT_EQ(Shown(button, "Top/Current"), current);
    EXPECT_EQ(Shown(button, "Top/Locked"), locked);
    EXPECT_EQ(Shown(button, "Bottom/Finished"), finished);
    EXPECT_EQ(Shown(button, "Bottom/Current"), current);
    EXPECT_EQ(Shown(button, "Bottom/Unfinished"), locked);
    EXPECT_EQ(Shown(button, "Circle"), current);
    const engine::Text* text = button.GetComponent<RoadMapLevelButton>()->GetText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, locked ? "" : std::to_string(level));  // a locked level's number is not written
    float scale = button.transform().localScale().x;
    EXPECT_GE(scale, 0.08f);
    EXPECT_LT(scale, 0.1f);
  }
}

TEST_F(Chunks, TheGradientRunsIntoTheNextWorldAndAfterTheLastWorldIntoTheFirst) {
  size_t count = worlds_->GetWorlds().size();
  // With a single world, (0 + 1) % 1 would give the world itself and the two ends could not
  // differ.
  ASSERT_GE(count, 2u);
  StartLevel(3);
  for (int32_t index : {0, static_cast<int32_t>(count) - 1}) {
    RoadMapChunk& chunk = LooseChunk(index, 3);
    glm::vec4 own = RoadMapChunk::GetWorldRoadMapBackgroundColor(WorldNumber(static_cast<size_t>(index)));
    // For the last chunk (count - 1 + 1) % count is 0, so its far end takes the first world's
    // colour.
    glm::vec4 next = RoadMapChunk::GetWorldRoadMapBackgroundColor(WorldNumber((static_cast<size_t>(index) + 1) % count));
    EXPECT_NE(own, next);
    EXPECT_EQ(chunk.GetGroundMaterial()->colour, own);
    EXPECT_EQ(GradientColour(chunk, 0), own);
    EXPECT_EQ(GradientColour(chunk, 1), own);
    EXPECT_EQ(GradientColour(chunk, 2), next);
    EXPECT_EQ(GradientColour(chunk, 3), next);
  }
  // Every chunk blends its own colours: the shared description's mesh is left white.
  EXPECT_NE(GradientColour(Chunk(0), 2), GradientColour(Chunk(1), 2));
}

TEST_F(Chunks, ARoadMapColourOfAllZeroGivesWayToTheBackgroundColour) {
  World world;
  world.backgroundColor = {0.1f, 0.2f, 0.3f, 1};
  EXPECT_EQ(RoadMapChunk::GetWorldRoadMapBackgroundColor(world), world.backgroundColor);
  // Black with alpha 0.5 still counts as a set colour: one component other than zero is enough to
  // prevent the fallback.
  world.roadMapBackgroundColor = {0, 0, 0, 0.5f};
  EXPECT_EQ(RoadMapChunk::GetWorldRoadMapBackgroundColor(world), world.roadMapBackgroundColor);
}

struct Placement {
  size_t count = 0;
  float widest = 0;
};

Placement Decorations(const RoadMapChunk& chunk) {
  Placement placement;
  for (const auto& decoration : chunk.GetDecorations()) {
    ++placement.count;
    placement.widest = std::max(placement.widest, std::abs(decoration->transform().localPosition().x));
    EXPECT_LE(std::abs(decoration->transform().localPosition().z), 0.45f);
  }
  return placement;
}

TEST_F(Chunks, DecorationsSpreadOverTheScreensWidthAndACrowdedChunkPlacesFewer) {
  StartLevel(3);
  struct Width {
    int width;
    float half;  // of the aspect ratio over 9:16
  };
  // Against a height of 1280, 720 gives 0.5625, exactly 9:16, so half is 0.5; 1440 gives 1.125,
  // twice that, so half is 1.0.
  for (Width screen : {Width{720, 0.5f}, Width{1440, 1.0f}}) {
    engine::Screen::SetSize(screen.width, HEIGHT);
    Placement placement;
    // One chunk may hold nothing near the edge, so the widest spot is gathered over six before it
    // is compared with 80 % of the half width.
    for (int32_t index = 0; index < 6; ++index) {
      Placement one = Decorations(LooseChunk(index, 3));
      EXPECT_GT(one.count, 0u);
      placement.widest = std::max(placement.widest, one.widest);
    }
    EXPECT_LT(placement.widest, screen.half);
    EXPECT_GT(placement.widest, screen.half * 0.8f);
  }
  // On a sliver of a screen every spot is near the path: most decorations find no place.
  engine::Screen::SetSize(120, HEIGHT);
  // 120 / 1280 is a sixth of 9:16, which leaves about 0.083 on either side of the middle.
  EXPECT_LT(Decorations(LooseChunk(0, 3)).count, 7u);
}

TEST_F(Chunks, RecyclingHandsTheDecorationsBackStillAndOnTheDefaultLayer) {
  StartLevel(3);
  RoadMapChunk& chunk = LooseChunk(0, 3);
  // The handles are copied first, since recycling empties the chunk's own list.
  std::vector<engine::Handle<engine::GameObject>> placed = chunk.GetDecorations();
  ASSERT_GE(placed.size(), 2u);
  EXPECT_EQ(placed[0]->layer(), *engine::Layers::Find("RoadMap"));
  // This also stops the last decoration's tweens, so the zero counted after recycling tells
  // something only about the others; that is why two or more are required.
  EXPECT_GT(engine::Tween::KillAll(&placed.back()->transform()), 0) << "decorations breathe";
  worlds_->Recycle(chunk.gameObject());
  EXPECT_TRUE(chunk.GetDecorations().empty());
  for (const auto& decoration : placed) {
    EXPECT_FALSE(decoration->activeSelf());
    EXPECT_EQ(decoration->layer(), engine::Layers::DEFAULT);
    EXPECT_EQ(engine::Tween::KillAll(&decoration->transform()), 0);
  }
}

TEST_F(Chunks, AReusedCurrentButtonPulsesAgainFromTheCirclesOwnScaleAndOpacity) {
  RoadMapChunk& chunk = LooseChunk(1, 15);
  auto* button = chunk.GetButton(15)->GetComponent<RoadMapLevelButton>();
  engine::Transform& circle = *button->GetCircle();
  auto* sprite = circle.gameObject().GetComponent<engine::SpriteRenderer>();
  float scale = circle.localScale().x;
  float alpha = sprite->colour().a;
  RunFrames(20);  // a third of a second into the pulse
  EXPECT_GT(circle.localScale().x, scale * 1.2f);
  EXPECT_LT(sprite->colour().a, alpha * 0.9f);
  // Initialising the same chunk again without recycling it must put the circle back before the new
  // pulse starts; beginning from the swollen scale would make it grow with every reuse.
  chunk.Init(1, 15);
  EXPECT_FLOAT_EQ(circle.localScale().x, scale);
  EXPECT_FLOAT_EQ(sprite->colour().a, alpha);
  RunFrames(20);
  EXPECT_GT(circle.localScale().x, scale * 1.2f);
  // No longer current: the circle stops and hides.
  chunk.Init(1, 16);
  EXPECT_FALSE(circle.gameObject().activeSelf());
}

}  // namespace
