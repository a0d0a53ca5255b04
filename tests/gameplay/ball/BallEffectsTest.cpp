// The ball's effects through a run: which of the skin's effects play at each moment, the rates
// they are given back, and the time they run on.
#include <set>
#include <string>

#include "engine/data/Prefab.h"
#include "tests/gameplay/ball/BallEffectsFixture.h"

namespace {

using State = gameplay::GameManager::State;

// The steps a case is played from, in the order listed. Start is a real tap and takes effect only
// after Init, which waits out the start delay; Win, Fail and Revive are raised directly on the
// bus.
enum class Moment { Init, Start, Win, Fail, Revive };

struct EffectsCase {
  const char* name;
  // Both the factory and the ball listen to Init and Revive. The fixture creates the ball's
  // controller first, so by default the ball hears them first; true turns the order round, and the
  // result must be the same.
  bool factoryHearsFirst;
  std::vector<Moment> moments;
  std::set<std::string> playing;  // every other effect is switched off
};
void PrintTo(const EffectsCase& c, std::ostream* out) { *out << c.name; }

class BallEffectsAtEachMoment : public BallEffectsFixture, public testing::WithParamInterface<EffectsCase> {};

TEST_P(BallEffectsAtEachMoment, PlayExactlyTheEffectsOfTheMoment) {
  const EffectsCase& c = GetParam();
  if (c.factoryHearsFirst) LetTheFactoryHearFirst();
  for (Moment moment : c.moments) {
    switch (moment) {
      case Moment::Init: Init(); break;
      case Moment::Start: Tap(); break;
      case Moment::Win: Win(); break;
      case Moment::Fail: Fail(); break;
      case Moment::Revive: Revive(); break;
    }
  }
  RunFrames(2);
  ASSERT_NE(CurrentSkin().Find("Effects"), nullptr);
  EXPECT_TRUE(CurrentSkin().Find("Effects")->activeSelf());
  // Each of the eight names is checked both ways, so an effect missing from the case's set must be
  // off. An effect without a particle system, such as the FeverShockwave mesh, counts as playing
  // when it is active.
  for (const char* effect : BALL_EFFECT_NAMES) EXPECT_EQ(Plays(effect), c.playing.count(effect) == 1) << effect;
}

using M = Moment;
// The aura plays in every case. The trails join it at the start and stay on through a win or a
// fail, and only a new Init takes them away again; a fail before the start therefore shows the
// shards without trails.
INSTANTIATE_TEST_SUITE_P(
    Ball, BallEffectsAtEachMoment,
    testing::Values(
        EffectsCase{"ReadyAfterInit", false, {M::Init}, {"Aura"}},
        EffectsCase{"RollingAfterStart", false, {M::Init, M::Start}, {"TrailLine", "ParticleTrail", "Aura"}},
        EffectsCase{"WinBurst", false, {M::Init, M::Start, M::Win},
                    {"TrailLine", "ParticleTrail", "Aura", "WinParticles"}},
        EffectsCase{"FailShatters", false, {M::Init, M::Start, M::Fail},
                    {"TrailLine", "ParticleTrail", "Aura", "DeathParticles"}},
        EffectsCase{"FailBeforeTheStart", false, {M::Init, M::Fail}, {"Aura", "DeathParticles"}},
        EffectsCase{"ReviveRollsOn", false, {M::Init, M::Start, M::Fail, M::Revive},
                    {"TrailLine", "ParticleTrail", "Aura"}},
        EffectsCase{"ReviveRollsOnWhenTheFactoryHearsFirst", true, {M::Init, M::Start, M::Fail, M::Revive},
                    {"TrailLine", "ParticleTrail", "Aura"}},
        EffectsCase{"InitAfterAWin", false, {M::Init, M::Start, M::Win, M::Init}, {"Aura"}},
        EffectsCase{"InitAfterAFail", false, {M::Init, M::Start, M::Fail, M::Init}, {"Aura"}},
        EffectsCase{"InitAfterAFailWhenTheFactoryHearsFirst", true, {M::Init, M::Start, M::Fail, M::Init},
                    {"Aura"}}),
    [](const auto& info) { return std::string(info.param.name); });

class BallEffectsTest : public BallEffectsFixture {};

TEST_F(BallEffectsTest, TheAuraIsInFullFlowAsSoonAsTheSkinIsPlaced) {
  // InitLevel and a single frame instead of Init, whose 40 frames would give the aura time to fill
  // up by itself and hide a cold start.
  InitLevel(100);
  RunFrames(1);
  EXPECT_GT(Particles("Aura").particleCount(), 10) << "run ahead, not starting up from nothing";
}

TEST_F(BallEffectsTest, TheTrailsStreamBehindTheRollingBallOnly) {
  Init();
  RunFrames(60);
  // The trail emits by distance covered, so a ball that stands still for a second must leave no
  // particle at all.
  EXPECT_EQ(Particles("TrailLine").particleCount(), 0) << "no trail while the ball waits";
  Tap();
  RunFrames(60);
  float ballZ = ball_->transform().position().z;
  auto particlesOf = [&](const char* trail) {
    std::vector<engine::Particle> particles(500);
    // GetParticles returns how many entries it filled. Trimming to that count keeps untouched
    // default particles out of the position checks.
    particles.resize(static_cast<size_t>(Particles(trail).GetParticles(particles)));
    return particles;
  };
  std::vector<engine::Particle> line = particlesOf("TrailLine");
  ASSERT_FALSE(line.empty());
  // The 0.3 leaves room for particles that have only just left the ball.
  for (const engine::Particle& particle : line) EXPECT_LT(particle.position.z, ballZ + 0.3f);
  // These start anywhere in a sphere around the ball and drift in random directions, so single
  // ones may lie ahead: the cloud as a whole trails behind.
  std::vector<engine::Particle> cloud = particlesOf("ParticleTrail");
  ASSERT_FALSE(cloud.empty());
  float meanZ = 0;
  for (const engine::Particle& particle : cloud) meanZ += particle.position.z / static_cast<float>(cloud.size());
  EXPECT_LT(meanZ, ballZ);
}

// The expected rates are read from a fresh instance of the shipped prefab, so retuning the effects
// does not break the test. That instance lives in the scene beside the ball's own skin and is
// destroyed at the end.
TEST_F(BallEffectsTest, ARunStartGivesTheSkinsRatesBack) {
  auto shipped = engine::Prefab::Load("prefabs/skins/ball/BallEffects.json");
  ASSERT_TRUE(shipped);
  engine::GameObject* reference = shipped->Instantiate();
  auto rate = [&](const char* name, bool overDistance) {
    auto* system = reference->Find(name)->GetComponent<engine::ParticleSystem>();
    return overDistance ? system->rateOverDistance : system->rateOverTime;
  };
  Init();
  Tap();
  // As fever mode leaves them: the normal trails and the aura silenced, the fever ones emptied.
  for (const char* name : {"TrailLine", "ParticleTrail", "FeverFire", "FeverParticleTrail"})
    Particles(name).rateOverDistance = 0;
  // The aura emits by time and the trails by distance, hence the two different rate fields.
  Particles("Aura").rateOverTime = 0;
  // Fail followed by Revive starts the ball rolling again without a new Init, so the rates have to
  // come back through Revive.
  Fail();
  Revive();
  // Guards the comparison below: if the shipped rate were 0, a trail that stayed silenced would
  // pass as restored.
  EXPECT_GT(rate("TrailLine", true), 0);
  for (const char* name : {"TrailLine", "ParticleTrail", "FeverFire", "FeverParticleTrail"})
    EXPECT_EQ(Particles(name).rateOverDistance, rate(name, true)) << name;
  EXPECT_EQ(Particles("Aura").rateOverTime, rate("Aura", false));
  engine::GameObject::DestroyImmediate(reference);
}

TEST_F(BallEffectsTest, TheWinBurstPlaysFromItsStart) {
  Init();
  Tap();
  RunFrames(30);
  Win();
  engine::ParticleSystem& burst = Particles("WinParticles");
  EXPECT_GT(burst.particleCount(), 0);
  // 0.05 s is three frames, and Win runs one. A system that had been running since the tap, 30
  // frames earlier, would already stand at half a second.
  EXPECT_LT(burst.time(), 0.05f);
}

TEST_F(BallEffectsTest, TheShardsDustSlowsDownWithTheGame) {
  Init();
  Tap();
  RunFrames(30);
  Fail();
  engine::ParticleSystem& dust = Particles("DeathParticles");
  EXPECT_GT(dust.particleCount(), 0);
  // 1.2 s of real time is longer than the burst's life, so dust that ran on the real clock would
  // be gone by now.
  RealSeconds(1.2f);  // the game's clock covers under half a second while the time scale falls to 0.1
  EXPECT_GT(dust.particleCount(), 0) << "a burst that lives at most 1 s of game time";
  // Even at a time scale of 0.1 these 12 s add 1.2 s of game time, more than the longest particle
  // life.
  RealSeconds(12);
  EXPECT_EQ(dust.particleCount(), 0);
}

TEST_F(BallEffectsTest, ASkinWithoutEffectsIsLoggedAndTheRunGoesOn) {
  ballController_->OnSkinReset();  // the fixture's plain skin, before any placement
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "The ball skin \"TestSkin\" has no \"Effects\""));
  EXPECT_FALSE(ballController_->effects);
  // The events go straight onto the bus, with no Init before them, so each handler meets the ball
  // while it has no effects.
  bus_->Call<Events::Progression::Start>();
  bus_->Call(Events::Progression::Win(0, false, 0));
  bus_->Call(Events::Progression::Fail(0, true));
  RunFrames(2);
  int effectErrors = 0;
  // Searching for "ffects" matches the word with a capital or a small first letter. Each log text
  // adds 0 or 1, however many of the words it contains.
  for (const std::string& text : log_.Texts(engine::LogLevel::Error))
    effectErrors += text.find("ffects") != std::string::npos || text.find("particle") != std::string::npos;
  EXPECT_EQ(effectErrors, 1) << "one error for the skin, none at each moment";
}

}  // namespace
