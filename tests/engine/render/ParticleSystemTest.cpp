// Particle simulation: emission by count, time and distance, lifetimes, clearing, forces, spaces,
// and reading and writing live particles. No GL needed: the frames run headless.

#include <nlohmann/json.hpp>

#include "engine/data/Prefab.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/particles/ParticleForceField.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Particle;
using engine::ParticleSystem;
using testing_support::FRAME_TIME;

// Rounds to the nearest frame, since a plain cast would drop a whole frame when the division lands
// just under an integer. With a frame of 1/60 s, 0.4 s gives 24 frames.
int FramesFor(double seconds) { return static_cast<int>(std::lround(seconds / FRAME_TIME)); }

class ParticleSystemTest : public testing_support::EngineFixture {
 protected:
  // A still system that emits only when told to, with particles that live `lifetime` seconds.
  ParticleSystem& AddSystem(float lifetime = 10, const glm::vec3& position = glm::vec3(0)) {
    // The object is created at the scene root and positioned before the component is added, so the
    // system starts out at its place.
    auto& object = engine::GameObject::Create("Particles");
    object.transform().SetPosition(position);
    auto& system = object.AddComponent<ParticleSystem>();
    // With no steady emission, particle counts in the tests come from Emit or from a rate the test
    // sets itself.
    system.rateOverTime = 0;
    system.startSpeed = 0;
    system.startLifetime = lifetime;
    // A zero radius and zero speed put every particle exactly at the emitter, which the exact
    // position checks below depend on.
    system.shapeRadius = 0;
    return system;
  }

  // Sizes the buffer from the current count first, because GetParticles fills no more than the
  // buffer holds. The result is a snapshot; editing it does not touch the system.
  static std::vector<Particle> LiveParticles(const ParticleSystem& system) {
    std::vector<Particle> particles(static_cast<size_t>(system.particleCount()));
    system.GetParticles(particles);
    return particles;
  }
};

TEST_F(ParticleSystemTest, EmitAddsThatManyParticlesUpToTheMaximum) {
  auto& system = AddSystem();
  system.maxParticles = 12;
  system.Emit(5);
  EXPECT_EQ(system.particleCount(), 5);
  // Zero and negative counts add nothing and take nothing away.
  system.Emit(0);
  system.Emit(-3);
  EXPECT_EQ(system.particleCount(), 5);
  // 5 + 20 would be 25, so only 7 of these find room under the limit of 12.
  system.Emit(20);
  EXPECT_EQ(system.particleCount(), 12);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
  auto& system = AddSystem(0.5f);
  system.Emit(8);
  // Checks at 0.4 s and about 0.55 s sit on either side of the 0.5 s lifetime, far enough from it
  // that rounding to whole frames cannot change the outcome.
  RunFrames(FramesFor(0.4));
  EXPECT_EQ(system.particleCount(), 8);
  RunFrames(FramesFor(0.15));
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_TRUE(system.isPlaying());  // a looping system plays on with nothing to show
}

TEST_F(ParticleSystemTest, ClearRemovesEveryParticleAndStopLetsThemRunOut) {
  auto& system = AddSystem(1);
  system.rateOverTime = 60;
  RunFrames(30);
  EXPECT_GT(system.particleCount(), 20);
  // Clear takes effect at once, without a frame, and leaves emission running: the next 30 frames
  // fill the system again.
  system.Clear();
  EXPECT_EQ(system.particleCount(), 0);

  RunFrames(30);
  int before = system.particleCount();
  // Stop ends emission but keeps the live particles, so the system is no longer emitting yet still
  // alive. The count may fall from here on but must not rise.
  system.Stop();
  EXPECT_FALSE(system.isEmitting());
  RunFrames(1);
  EXPECT_LE(system.particleCount(), before);
  EXPECT_TRUE(system.isAlive());
  // 1.1 s outlasts the 1 s lifetime, so even a particle born in the last frame before Stop has
  // died.
  RunFrames(FramesFor(1.1));
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_FALSE(system.isAlive());
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsThatManyASecond) {
  auto& system = AddSystem();
  system.rateOverTime = 30;
  RunFrames(FramesFor(2));
  // The 10 s lifetime means nothing has died after 2 s, so the live count equals the total
  // emitted: 30 * 2 = 60. One either way allows for a fraction carried over a frame boundary.
  EXPECT_NEAR(system.particleCount(), 60, 1);
}

TEST_F(ParticleSystemTest, RateOverDistanceEmitsAlongThePathMoved) {
  auto& system = AddSystem();
  // Two per unit over a move of 10 units gives 20 particles spaced 0.5 apart, at x = 0.5, 1.0 and
  // so on up to 10.
  system.rateOverDistance = 2;
  // World space keeps each particle where it was born; in local space the positions would be
  // relative to the emitter that has just moved.
  system.simulationSpace = engine::ParticleSpace::World;
  RunFrames(10);
  EXPECT_EQ(system.particleCount(), 0);  // standing still

  system.transform().SetPosition({10, 0, 0});
  // The whole move falls in a single frame, so the particles must be spread along the path rather
  // than piled up at its end.
  RunFrames(1);
  auto particles = LiveParticles(system);
  ASSERT_EQ(particles.size(), 20u);
  for (const Particle& particle : particles) {
    EXPECT_GT(particle.position.x, 0.4f);
    EXPECT_LE(particle.position.x, 10.001f);
  }
  // The newest particle is last in the list and sits at the emitter's new position.
  EXPECT_NEAR(particles.back().position.x, 10, 1e-4);
}

TEST_F(ParticleSystemTest, ReenabledSystemDoesNotTrailAcrossItsJump) {
  auto& system = AddSystem();
  system.rateOverDistance = 5;
  // Gives the system one frame at its old position, from which a trail could be measured.
  RunFrames(1);
  system.gameObject().SetActive(false);
  // The move happens while the object is inactive. Measured as a path, 100 units at 5 per unit
  // would ask for 500 particles; reactivation has to start measuring from the new place.
  system.transform().SetPosition({0, 0, 100});
  system.gameObject().SetActive(true);
  RunFrames(1);
  EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, NonLoopingSystemEmitsForItsDurationThenStopsOnceEmpty) {
  auto& system = AddSystem(0.25f);
  system.looping = false;
  system.duration = 0.5f;
  system.rateOverTime = 20;
  // Emission ends at 0.5 s and the last particle dies by about 0.75 s, so after 1 s the system is
  // empty and has stopped by itself.
  RunFrames(FramesFor(1));
  EXPECT_NEAR(system.particleCount(), 0, 0);
  EXPECT_FALSE(system.isPlaying());
  // Play starts a finished system over; 0.25 s at 20 a second is enough for about five particles.
  system.Play();
  RunFrames(FramesFor(0.25));
  EXPECT_GT(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ReactivatedSystemPlaysFromTheStart) {
  auto& system = AddSystem(0.1f);
  system.looping = false;
  system.duration = 1;
  system.rateOverTime = 60;
  RunFrames(FramesFor(0.8));
  system.gameObject().SetActive(false);
  system.gameObject().SetActive(true);
  // The clock is back at zero as soon as the object is active again, before another frame runs.
  EXPECT_NEAR(system.time(), 0, 1e-6);
  // Without the restart the clock would read 0.8 + 0.5 = 1.3 s, past the 1 s duration, and
  // emission would be over. Counted from zero, 0.5 s is still inside it.
  RunFrames(FramesFor(0.5));
  EXPECT_TRUE(system.isEmitting());
}

TEST_F(ParticleSystemTest, SimulateRunsTheSystemAhead) {
  auto& system = AddSystem(10);
  system.playOnAwake = false;
  system.Stop();
  system.rateOverTime = 10;
  // No frame is run in this test: Simulate itself moves the clock on by 2 s, emits 10 * 2 = 20
  // particles on the way and leaves the system playing.
  system.Simulate(2);
  EXPECT_TRUE(system.isPlaying());
  EXPECT_NEAR(system.time(), 2, 1e-3);
  EXPECT_NEAR(system.particleCount(), 20, 1);
}

TEST_F(ParticleSystemTest, GravityMakesParticlesFall) {
  auto& system = AddSystem();
  system.gravityModifier = 1;
  system.Emit(1);
  RunFrames(FramesFor(1));
  // Half of g * t * t with g about 9.8 and t = 1 gives a fall of 4.9. The tolerance absorbs the
  // error of integrating in frame-sized steps.
  EXPECT_NEAR(LiveParticles(system)[0].position.y, -4.9f, 0.15f);
}

TEST_F(ParticleSystemTest, WrittenParticlesReplaceTheLiveOnesAndZeroLifetimeRemovesThem) {
  auto& system = AddSystem();
  system.Emit(6);
  std::array<Particle, 4> buffer;
  ASSERT_EQ(system.GetParticles(buffer), 4);  // only as many as fit
  // Marks the second particle as dead. It still counts right after SetParticles and goes in the
  // next frame.
  buffer[1].remainingLifetime = 0;
  buffer[2].position = {3, 4, 5};
  // The buffer becomes the whole live set: the two particles that did not fit in it are dropped,
  // taking the count from 6 to 4.
  system.SetParticles(buffer);
  EXPECT_EQ(system.particleCount(), 4);
  RunFrames(1);
  auto particles = LiveParticles(system);
  ASSERT_EQ(particles.size(), 3u);
  // Order is kept when the dead particle is removed, so what was buffer[2] is now at index 1.
  // Exact equality works because nothing moves these particles.
  EXPECT_EQ(particles[1].position, glm::vec3(3, 4, 5));
}

// One row of the parameterised test below; the name also becomes the suffix of the test's name.
struct SpaceCase {
  const char* name;
  engine::ParticleSpace space;
  glm::vec3 expectedWorldPosition;  // of a still particle after its system moves by (5, 0, 0)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// SpaceCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const SpaceCase& c, std::ostream* out) { *out << c.name; }

class ParticleSpaceTest : public ParticleSystemTest, public ::testing::WithParamInterface<SpaceCase> {};

TEST_P(ParticleSpaceTest, ParticlesFollowTheSystemOnlyInLocalSpace) {
  auto& system = AddSystem();
  system.simulationSpace = GetParam().space;
  // Emitted before the move, so the particle is born at the world origin in both cases.
  system.Emit(1);
  system.transform().SetPosition({5, 0, 0});
  RunFrames(1);
  // The bounds are in world coordinates, so with one still particle their centre shows where it
  // ended up: 5 if carried along, 0 if left behind.
  EXPECT_NEAR(system.bounds().center.x, GetParam().expectedWorldPosition.x, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Spaces, ParticleSpaceTest,
                         ::testing::Values(SpaceCase{"Local", engine::ParticleSpace::Local, {5, 0, 0}},
                                           SpaceCase{"World", engine::ParticleSpace::World, {0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

class ParticleForceFieldTest : public ParticleSystemTest {
 protected:
  // Puts the field on an object of its own, so a test can move, disable or destroy it apart from
  // the system. Tests attach it with AddForceField.
  engine::ParticleForceField& AddField(const glm::vec3& position, float gravity) {
    auto& object = engine::GameObject::Create("Field");
    object.transform().SetPosition(position);
    auto& field = object.AddComponent<engine::ParticleForceField>();
    field.gravity = gravity;
    return field;
  }
};

TEST_F(ParticleForceFieldTest, AddedFieldPullsParticlesTowardsItself) {
  auto& system = AddSystem();
  system.simulationSpace = engine::ParticleSpace::World;
  auto& field = AddField({0, 10, 0}, 20);
  system.AddForceField(field);
  system.Emit(3);
  // A constant pull of 20 for 0.5 s would give a speed of 10 and a rise of 2.5; the limits of 5
  // and 1.5 leave plenty of room.
  RunFrames(FramesFor(0.5));
  for (const Particle& particle : LiveParticles(system)) {
    EXPECT_GT(particle.position.y, 1.5f);
    EXPECT_GT(particle.velocity.y, 5);
  }
}

TEST_F(ParticleForceFieldTest, FieldActsOnlyWithinRangeWhileOnAndWhileItLives) {
  auto& system = AddSystem();
  auto& field = AddField({0, 10, 0}, 20);
  system.AddForceField(field);
  system.Emit(1);

  field.range = 5;  // the particle is 10 away
  RunFrames(5);
  EXPECT_EQ(LiveParticles(system)[0].velocity, glm::vec3(0));

  // The range now covers the particle, so the disabled state alone has to keep the field from
  // acting.
  field.range = 50;
  field.SetEnabled(false);
  RunFrames(5);
  EXPECT_EQ(LiveParticles(system)[0].velocity, glm::vec3(0));

  // Enabled again and in range, so only the destruction can explain a particle that stays still.
  field.SetEnabled(true);
  // The system still has this field registered and must cope with it being gone. The field
  // reference dangles from here on and must not be used again.
  engine::GameObject::DestroyImmediate(&field.gameObject());
  RunFrames(5);
  EXPECT_EQ(LiveParticles(system)[0].velocity, glm::vec3(0));
}

TEST_F(ParticleForceFieldTest, DragSlowsParticlesInsideTheField) {
  auto& system = AddSystem();
  system.startSpeed = 10;
  // Zero gravity leaves drag as the field's only effect.
  auto& field = AddField({0, 0, 0}, 0);
  field.drag = 2;
  system.AddForceField(field);
  system.Emit(1);
  RunFrames(FramesFor(0.5));
  // Speed decaying at a rate of 2 for 0.5 s falls from 10 to about 10 / e = 3.7, just under the
  // limit.
  EXPECT_LT(glm::length(LiveParticles(system)[0].velocity), 4);
}

TEST_F(ParticleSystemTest, FieldsComeFromDataAndBadValuesFailTheLoad) {
  // Must come before the prefab is instantiated, so that the "ParticleSystem" type name in the
  // data can be resolved.
  engine::RegisterRenderComponents();
  auto data = nlohmann::json::parse(R"({
    "name": "Sparks",
    "components": [{"type": "ParticleSystem", "rateOverTime": 0, "startLifetime": [1, 2], "startSize": 0.5,
                    "simulationSpace": "world", "shape": "sphere", "maxParticles": 7,
                    "sizeOverLifetime": [[0, 1], [1, 0]],
                    "colourOverLifetime": [{"time": 0, "colour": "#FFFFFF"}, {"time": 1, "colour": "#FFFFFF00"}]}]
  })");
  engine::GameObject* sparks = engine::Prefab::Parse(data, "sparks").Instantiate();
  ASSERT_NE(sparks, nullptr);
  auto& system = *sparks->GetComponent<ParticleSystem>();
  EXPECT_EQ(system.simulationSpace, engine::ParticleSpace::World);
  EXPECT_EQ(system.shape, engine::ParticleShape::Sphere);
  EXPECT_EQ(system.startLifetime.min, 1);
  EXPECT_EQ(system.startLifetime.max, 2);
  // The size runs straight from 1 to 0, so a quarter of the way along it is 0.75. The alpha below
  // goes from FF to 00 and is half way at 0.5.
  EXPECT_FLOAT_EQ(system.sizeOverLifetime.Evaluate(0.25f), 0.75f);
  EXPECT_FLOAT_EQ(system.colourOverLifetime.Evaluate(0.5f).a, 0.5f);
  // The limit of 7 from the data cuts this request for 10 short.
  system.Emit(10);
  EXPECT_EQ(system.particleCount(), 7);

  data["components"][0]["simulationSpace"] = "galaxy";
  // An unknown enum name makes Instantiate return null and log one error, rather than fall back to
  // a default space.
  EXPECT_EQ(engine::Prefab::Parse(data, "sparks").Instantiate(), nullptr);
  EXPECT_EQ(log_.Texts(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
