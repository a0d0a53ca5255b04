// A chest's opening and idle animation on a driven clock: when the sounds, the effects and the
// vibrations come, when the prize is due, and how the other chests pause and resume.
#include "tests/ui/game/chestroom/ChestRoomFixture.h"

namespace {

using ChestAnimation = ChestRoomScreenFixture;

// One kind of prize: the sound it plays and the seconds from the tap until it is due, which
// OnClick returns.
struct OpeningCase {
  const char* name;
  bool special;
  const char* prizeSound;
  float result;
};
void PrintTo(const OpeningCase& c, std::ostream* out) { *out << c.name; }

class ChestOpening : public ChestRoomScreenFixture, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(ChestOpening, SoundsEffectsAndVibrationsComeOnTime) {
  const OpeningCase& c = GetParam();
  ChestRoomChestController& chest = Chest(4);
  chest.Init(4);
  // Lets the chest finish popping in; the recordings are then cleared so that only what the tap
  // causes is counted.
  Advance(1.5);
  services_.sounds.clear();
  services_.vibrations.clear();
  EXPECT_FLOAT_EQ(chest.OnClick(c.special), c.result);
  EXPECT_EQ(services_.vibrations, std::vector<MenuServices::Vibration>{MenuServices::Vibration::SELECTION});
  const double frame = 0.01;
  // Advances by t, not to t, so the steps add up: 0.58, 0.62, 1.15, 1.19, 1.47 and 1.49 s after
  // the tap. Each pair brackets one event, and the 0.01 s frames are fine enough to hit a gap of
  // 0.02 s.
  auto at = [&](double t) { Advance(t, frame); };
  at(0.58);
  EXPECT_TRUE(services_.sounds.empty());
  at(0.04);
  EXPECT_EQ(services_.sounds, std::vector<std::string>{"chest-room/key@1.00"});
  at(0.53);  // 1.15
  EXPECT_EQ(services_.sounds.size(), 1u);
  at(0.04);
  EXPECT_EQ(services_.sounds.back(), std::string("chest-room/") + c.prizeSound + "@1.00");
  at(0.28);  // 1.47
  EXPECT_FALSE(chest.effects->activeSelf());
  EXPECT_EQ(services_.vibrations.size(), 1u);
  at(0.02);
  EXPECT_TRUE(chest.effects->activeSelf());
  EXPECT_TRUE(chest.defaultEffect->activeSelf());
  // The special effect plays on top of the default one and does not replace it.
  EXPECT_EQ(chest.specialEffect->activeSelf(), c.special);
  EXPECT_EQ(services_.vibrations.back(), MenuServices::Vibration::HEAVY);
  float modelScale = chest.model->transform().localScale().x;
  // Stops 0.02 s short of the prize: for gems 1.82 - 1.49 - 0.02 = 0.31 s, which ends at 1.80 s.
  at(c.result - 1.49 - 0.02);
  EXPECT_FLOAT_EQ(chest.model->transform().localScale().x, modelScale) << "the model waits for the prize";
  // Ends 0.33 s after the prize is due, by when model and shadow have shrunk away.
  at(0.35);
  EXPECT_NEAR(chest.model->transform().localScale().x, 0, 1e-4);
  EXPECT_NEAR(chest.shadow->transform().localScale().x, 0, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Prizes, ChestOpening,
                         ::testing::Values(OpeningCase{"Gems", false, "gem", 1.82f},
                                           OpeningCase{"Skin", true, "special", 1.92f}),
                         [](const ::testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.name); });

TEST_F(ChestAnimation, ChestsPopInStaggeredAndATapStopsThePopIn) {
  Open();
  Advance(0.1, 0.01);  // 0.15 s in: chest 8 waits until 0.24 s
  EXPECT_GT(Chest(0).chest->transform().localScale().x, 0);
  EXPECT_FLOAT_EQ(Chest(8).chest->transform().localScale().x, 0);
  EXPECT_TRUE(Chest(8).IsAppearing());
  OnlyGems({2, 4, 8, 16, 32, 64, 128, 256, 512});
  Tap(8);
  EXPECT_FALSE(Chest(8).IsAppearing());
  EXPECT_TRUE(Chest(7).IsAppearing()) << "another chest's tap leaves an appearing chest alone";
  // Longer than the 0.2 s return, so a pop-in still running on chest 8 would show as a wrong
  // scale.
  Advance(0.25, 0.01);
  EXPECT_NEAR(Chest(8).chest->transform().localScale().y, 1, 1e-3) << "back to its own scale in 0.2 s";
  // About 1.2 s after opening, enough for chest 7 to finish its pop-in and go over to the idle
  // loop.
  Advance(0.8, 0.01);
  EXPECT_TRUE(Chest(7).IsRotating());
  EXPECT_TRUE(Chest(7).IsBreathing());
}

TEST_F(ChestAnimation, PausedChestsResumeStaggeredChestZeroFirst) {
  OnlyGems({2, 4, 8, 16, 32, 64, 128, 256, 512});
  Open();
  Advance(1.5);
  Tap(4);
  // The first and last chests, where the stagger differs most.
  for (int i : {0, 8}) {
    EXPECT_FALSE(Chest(i).IsRotating()) << i;
    EXPECT_TRUE(Chest(i).IsBreathing()) << "breathing goes on";
  }
  // The others stay paused until the tapped chest's prize shows; the extra 0.02 s steps just past
  // that moment.
  Advance(ChestRoomChestController::GEM_RESULT_TIME + 0.02);
  for (int i : {0, 8}) EXPECT_TRUE(Chest(i).IsRotating()) << i;
  // After the resume, chest 0 is (8 - 0) x 0.03 s into its loop's first second of rest, chest 8 at
  // its start: chest 0 starts turning 0.24 s before chest 8.
  glm::vec3 start0 = Chest(0).chest->transform().localEulerAngles();
  glm::vec3 start8 = Chest(8).chest->transform().localEulerAngles();
  // Chest 0 has rested 0.24 + 0.85 = 1.09 s, past its second of rest, so it is turning. Chest 8
  // has rested only about 0.85 s and must not have moved.
  Advance(0.85, 0.01);
  EXPECT_GT(glm::length(Chest(0).chest->transform().localEulerAngles() - start0), 1);
  EXPECT_LT(glm::length(Chest(8).chest->transform().localEulerAngles() - start8), 1e-3);
}

}  // namespace
