/*
 * Simulates particles on the CPU and turns them into quads for the renderer. Each frame's Step
 * ages and moves the live particles, emits new ones, advances the play clock and refreshes the
 * cached bounds, in that order. Play, Emit and both emission rates add particles through Spawn,
 * which enforces the cap. Fractions of a particle owed by the rates carry over between steps, and
 * the last emitter position is what the distance rate measures from. CollectDrawItems rebuilds one
 * mesh from the current particles for the camera it is given.
 */
#include "engine/render/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <limits>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "engine/data/FieldReader.h"
#include "engine/host/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/mesh/MeshFromData.h"
#include "engine/render/particles/ParticleForceField.h"
#include "engine/render/particles/ParticleMaterial.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

constexpr glm::vec3 GRAVITY{0, -9.81f, 0};
// Longest step Simulate takes: 0.05 seconds runs as one step of 1/30 and one of about 0.017.
constexpr float SIMULATE_STEP = 1.0f / 30.0f;
constexpr int MAX_PARTICLES_LIMIT = 100000;

// Every system gets its own stream, the same from run to run.
uint32_t NextSeed() {
  static uint32_t seed = 1;
  return seed++;
}

// An absent key leaves `out` at its current value; a name outside the table throws with the path
// of the key.
template <class Enum>
void ReadName(const FieldReader& fields, std::string_view key, const std::map<std::string, Enum, std::less<>>& names,
              Enum& out) {
  std::string name;
  if (!fields.Read(key, name)) return;
  auto found = names.find(name);
  if (found == names.end()) throw DataError(fields.KeyPath(key) + ": unknown value \"" + name + "\"");
  out = found->second;
}

void ReadNonNegative(const FieldReader& fields, std::string_view key, float& out) {
  // Written as a negated comparison so that NaN, which fails every comparison, is rejected too.
  if (fields.Read(key, out) && !(out >= 0)) throw DataError(fields.KeyPath(key) + ": must not be negative");
}

LifetimeCurve<float> ReadSizeCurve(const FieldReader& fields) {
  std::vector<glm::vec2> points;
  fields.Read("sizeOverLifetime", points);
  std::vector<LifetimeCurve<float>::Key> keys;
  for (const glm::vec2& point : points) keys.push_back({point.x, point.y});
  return keys;
}

LifetimeCurve<glm::vec4> ReadColourCurve(const FieldReader& fields) {
  std::vector<LifetimeCurve<glm::vec4>::Key> keys;
  for (const FieldReader& key : fields.Children("colourOverLifetime")) {
    LifetimeCurve<glm::vec4>::Key read{0, glm::vec4(1)};
    key.Require("time", read.time);
    key.Require("colour", read.value);
    keys.push_back(read);
  }
  return keys;
}

float Random01(std::mt19937& random) { return std::uniform_real_distribution<float>(0, 1)(random); }

struct ShapeSample {
  glm::vec3 position;
  glm::vec3 direction;
};

// A uniform z with a uniform angle spreads directions evenly over the sphere; two uniform angles
// would crowd them at the poles.
ShapeSample SampleSphere(std::mt19937& random, float radius) {
  float z = Random01(random) * 2 - 1;
  float angle = Random01(random) * glm::two_pi<float>();
  float ring = std::sqrt(std::max(0.0f, 1 - z * z));
  glm::vec3 direction(ring * std::cos(angle), ring * std::sin(angle), z);
  // The cube root evens out the volume: a draw of 0.125 gives half the radius, and the inner
  // half-radius ball holds an eighth of the volume.
  return {direction * radius * std::cbrt(Random01(random)), direction};
}

// Points spread evenly over the base disc; directions tilt outwards up to the cone's angle at the rim.
ShapeSample SampleCone(std::mt19937& random, float radius, float angleDegrees) {
  // The square root evens out the area: a draw of 0.25 lands at half the radius, which encloses a
  // quarter of the disc.
  float distance = std::sqrt(Random01(random));
  float around = Random01(random) * glm::two_pi<float>();
  glm::vec2 disc(distance * std::cos(around), distance * std::sin(around));
  // The tangent grows without bound towards 90 degrees, hence the clamp. At 45 degrees the spread
  // is 1, so a rim point leaves along (1, 0, 1) normalised and the centre straight along +z.
  float spread = std::tan(glm::radians(glm::clamp(angleDegrees, 0.0f, 89.0f)));
  return {glm::vec3(disc * radius, 0), glm::normalize(glm::vec3(disc * spread, 1))};
}

}  // namespace

ParticleSystem::ParticleSystem() : random_(NextSeed()) {}
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::ReadFields(FieldReader& fields) {
  fields.Read("duration", duration);
  // Step wraps the clock with fmod by this value, so zero must not get through; the negated test
  // also catches NaN.
  if (!(duration > 0)) throw DataError(fields.KeyPath("duration") + ": must be above 0");
  fields.Read("looping", looping);
  fields.Read("playOnAwake", playOnAwake);
  if (fields.Read("maxParticles", maxParticles) && (maxParticles < 0 || maxParticles > MAX_PARTICLES_LIMIT))
    throw DataError(fields.KeyPath("maxParticles") + ": expected 0 to " + std::to_string(MAX_PARTICLES_LIMIT));
  ValueRange::Read(fields, "startLifetime", startLifetime);
  ValueRange::Read(fields, "startSpeed", startSpeed);
  ValueRange::Read(fields, "startSize", startSize);
  fields.Read("startColour", startColour);
  fields.Read("gravityModifier", gravityModifier);
  ReadName(fields, "simulationSpace", {{"local", ParticleSpace::Local}, {"world", ParticleSpace::World}},
           simulationSpace);
  fields.Read("useUnscaledTime", useUnscaledTime);
  if (fields.Read("burstCount", burstCount) && (burstCount < 0 || burstCount > MAX_PARTICLES_LIMIT))
    throw DataError(fields.KeyPath("burstCount") + ": expected 0 to " + std::to_string(MAX_PARTICLES_LIMIT));
  ReadNonNegative(fields, "rateOverTime", rateOverTime);
  ReadNonNegative(fields, "rateOverDistance", rateOverDistance);
  ReadName(fields, "shape", {{"sphere", ParticleShape::Sphere}, {"cone", ParticleShape::Cone}}, shape);
  ReadNonNegative(fields, "shapeRadius", shapeRadius);
  fields.Read("coneAngle", coneAngle);
  // Without the key the present curve stays; reading regardless would replace it with one built
  // from no keys.
  if (fields.Has("sizeOverLifetime")) sizeOverLifetime = ReadSizeCurve(fields);
  if (fields.Has("colourOverLifetime")) colourOverLifetime = ReadColourCurve(fields);
  if (fields.Has("material")) material = MaterialField(fields, "material");
}

// Does nothing while already playing, so a restart needs Stop first. Live particles from an
// earlier run are kept and count towards the cap.
void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  time_ = 0;
  timeEmission_ = 0;
  distanceEmission_ = 0;
  // Movement made before playing must not be charged to the distance rate.
  lastEmitterPosition_ = transform().position();
  if (burstCount > 0) Emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() {
  particles_.clear();
  UpdateBounds();
}

void ParticleSystem::Emit(int count) {
  glm::vec3 emitter = transform().position();
  for (int i = 0; i < count; ++i) Spawn(emitter);
  UpdateBounds();
}

// Starts the system if it is stopped, including its burst. The object stays put during the loop,
// so any distance emission falls in the first step.
void ParticleSystem::Simulate(float seconds) {
  Play();
  while (seconds > 0) {
    float step = std::min(seconds, SIMULATE_STEP);
    Step(step);
    seconds -= step;
  }
}

// A one-shot system past its duration still counts as playing while particles live, but no longer
// emits.
bool ParticleSystem::isEmitting() const { return playing_ && (looping || time_ < duration); }

int ParticleSystem::GetParticles(std::span<Particle> out) const {
  size_t count = std::min(out.size(), particles_.size());
  std::copy_n(particles_.begin(), count, out.begin());
  return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
  // A negative cap is raised to 0 first, since converting it to size_t would give a huge limit.
  size_t count = std::min(particles.size(), static_cast<size_t>(std::max(maxParticles, 0)));
  particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(count));
  UpdateBounds();
}

void ParticleSystem::AddForceField(ParticleForceField& field) {
  Handle<ParticleForceField> handle(&field);
  // Adding a field twice has no effect, so its pull is not doubled.
  if (std::find(forceFields_.begin(), forceFields_.end(), handle) == forceFields_.end()) forceFields_.push_back(handle);
}

void ParticleSystem::RemoveForceField(ParticleForceField& field) {
  std::erase(forceFields_, Handle<ParticleForceField>(&field));
}

void ParticleSystem::OnEnable() {
  RendererComponent::OnEnable();
  // A pooled or re-shown system may have moved while off: no trail across the jump.
  lastEmitterPosition_ = transform().position();
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  RendererComponent::OnDisable();
  // Clearing the playing flag is what lets Play start afresh on the next enable, as it returns
  // early while playing.
  Stop();
}

void ParticleSystem::OnLateFrame() {
  const Clock& clock = Engine::Get().clock();
  Step(useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
}

void ParticleSystem::Step(float deltaTime) {
  // With the clock frozen nothing moves, emits or ages, and the bounds stay as they were.
  if (deltaTime <= 0) return;
  // Moving comes before emission, so a new particle keeps its spawn position and full lifetime
  // until the next step.
  MoveParticles(deltaTime);
  if (isEmitting()) {
    EmitOverTime(deltaTime);
    EmitOverDistance();
  }
  // Updated even when not emitting, so distance covered in that time is not paid out later as a
  // sudden trail.
  lastEmitterPosition_ = transform().position();
  if (playing_) {
    time_ += deltaTime;
    // Keeps the overshoot: with a duration of 5, a time of 5.02 becomes 0.02. Wrapping does not
    // call Play, so the burst is not repeated.
    if (looping && time_ >= duration) time_ = std::fmod(time_, duration);
    // A one-shot stays playing until its last particle is gone, so Play cannot restart it before
    // then without a Stop.
    if (!looping && time_ >= duration && particles_.empty()) playing_ = false;
  }
  UpdateBounds();
}

void ParticleSystem::MoveParticles(float deltaTime) {
  // Expired particles go before the motion pass, so no force is worked out for them.
  for (Particle& particle : particles_) particle.remainingLifetime -= deltaTime;
  std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0; });

  // Empty handles must go first, because the loop below dereferences each one that is left.
  std::erase_if(forceFields_, [](const Handle<ParticleForceField>& field) { return field.IsEmpty(); });
  std::vector<const ParticleForceField*> fields;
  for (const auto& field : forceFields_)
    if (field->isActiveAndEnabled()) fields.push_back(field.Get());

  bool local = simulationSpace == ParticleSpace::Local;
  // Gravity and field forces are in world axes while local particles store velocity in the
  // object's axes, so the sum is turned back by the inverse rotation.
  glm::quat toLocal = glm::inverse(transform().rotation());
  for (Particle& particle : particles_) {
    glm::vec3 acceleration = GRAVITY * gravityModifier;
    float keep = 1;
    if (!fields.empty()) {
      glm::vec3 world = ToWorld(particle.position);
      for (const ParticleForceField* field : fields) {
        acceleration += field->AccelerationAt(world);
        // Drag 2 over 0.1 seconds keeps 0.8 of the velocity, and several fields multiply. The
        // floor at 0 makes strong drag stop a particle instead of reversing it.
        if (field->drag > 0 && field->Reaches(world)) keep *= std::max(0.0f, 1 - field->drag * deltaTime);
      }
    }
    if (local) acceleration = toLocal * acceleration;
    // Velocity is updated before position, so this step's acceleration and drag already affect the
    // move.
    particle.velocity = (particle.velocity + acceleration * deltaTime) * keep;
    particle.position += particle.velocity * deltaTime;
  }
}

void ParticleSystem::EmitOverTime(float deltaTime) {
  // At 10 a second and steps of 0.016, each step adds 0.16; the seventh reaches 1.12, spawns one
  // particle and carries 0.12 on.
  timeEmission_ += rateOverTime * deltaTime;
  auto count = static_cast<int>(timeEmission_);
  timeEmission_ -= static_cast<float>(count);
  glm::vec3 emitter = transform().position();
  for (int i = 0; i < count; ++i) Spawn(emitter);
}

void ParticleSystem::EmitOverDistance() {
  glm::vec3 emitter = transform().position();
  if (rateOverDistance <= 0) return;
  // At 2.5 per unit, a move of 3 units from a zero balance owes 7.5: seven spawn and 0.5 is
  // carried over.
  distanceEmission_ += rateOverDistance * glm::length(emitter - lastEmitterPosition_);
  auto count = static_cast<int>(std::min(distanceEmission_, static_cast<float>(maxParticles)));
  // Takes off the whole part, not `count`, so particles beyond the cap are dropped rather than
  // owed to later frames.
  distanceEmission_ -= std::floor(distanceEmission_);
  // Spread along the path moved this frame, so a fast trail has no gaps.
  for (int i = 1; i <= count; ++i)
    Spawn(glm::mix(lastEmitterPosition_, emitter, static_cast<float>(i) / static_cast<float>(count)));
}

// Draws from the random stream in a fixed order: lifetime, shape, speed, size. Reordering them
// changes every later particle of the same seed. At the cap the request is dropped silently.
void ParticleSystem::Spawn(const glm::vec3& emitterWorldPosition) {
  if (particleCount() >= maxParticles) return;
  float lifetime = startLifetime.Sample(random_);
  if (lifetime <= 0) return;
  ShapeSample sample = shape == ParticleShape::Sphere ? SampleSphere(random_, shapeRadius)
                                                      : SampleCone(random_, shapeRadius, coneAngle);
  Particle particle;
  float speed = startSpeed.Sample(random_);
  // World particles are placed once and stay behind when the object moves. Local ones ignore the
  // emitter position and follow the object through ToWorld.
  if (simulationSpace == ParticleSpace::World) {
    particle.position = emitterWorldPosition + transform().TransformDirection(sample.position);
    particle.velocity = transform().TransformDirection(sample.direction) * speed;
  } else {
    particle.position = sample.position;
    particle.velocity = sample.direction * speed;
  }
  particle.startColour = startColour;
  particle.startSize = startSize.Sample(random_);
  particle.startLifetime = lifetime;
  particle.remainingLifetime = lifetime;
  particles_.push_back(particle);
}

glm::vec3 ParticleSystem::ToWorld(const glm::vec3& point) const {
  return simulationSpace == ParticleSpace::World ? point : transform().TransformPoint(point);
}

// Must run after any change to the particles, as bounds() only returns the cached value. An empty
// system gets a zero-sized box at its own position.
void ParticleSystem::UpdateBounds() {
  if (particles_.empty()) {
    bounds_ = {transform().position(), glm::vec3(0)};
    return;
  }
  // Starts inverted so the first particle sets both corners. The negated max is needed because
  // numeric_limits::min() is the smallest positive float.
  glm::vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
  for (const Particle& particle : particles_) {
    glm::vec3 world = ToWorld(particle.position);
    // The absolute value keeps a negative size from swapping the low and high sides.
    float half = std::abs(particle.startSize * sizeOverLifetime.Evaluate(particle.normalisedAge())) * 0.5f;
    low = glm::min(low, world - half);
    high = glm::max(high, world + half);
  }
  bounds_ = Bounds::FromMinMax(low, high);
}

Bounds ParticleSystem::bounds() const { return bounds_; }

void ParticleSystem::CollectDrawItems(const Camera& camera, std::vector<DrawItem>& items) {
  if (particles_.empty()) return;
  if (!material) material = DefaultParticleMaterial();
  if (!mesh_) mesh_ = std::make_shared<Mesh>("Particles");
  const Transform& view = camera.transform();
  // Quads lie in the camera's right-up plane, with normals pointing back against its view
  // direction.
  glm::vec3 right = view.right(), up = view.up(), normal = -view.forward();
  // Corners relative to the system, so transparent sorting sees the system's own depth.
  glm::vec3 origin = transform().position();
  auto& vertices = mesh_->vertices();
  auto& indices = mesh_->indices();
  vertices.clear();
  indices.clear();
  for (const Particle& particle : particles_) {
    float age = particle.normalisedAge();
    float half = particle.startSize * sizeOverLifetime.Evaluate(age) * 0.5f;
    glm::vec4 colour = particle.startColour * colourOverLifetime.Evaluate(age);
    glm::vec3 centre = ToWorld(particle.position) - origin;
    glm::vec3 across = right * half, along = up * half;
    auto first = static_cast<uint32_t>(vertices.size());
    // Counter-clockwise as the camera sees it.
    vertices.push_back({centre - across - along, normal, {0, 0}, colour});
    vertices.push_back({centre + across - along, normal, {1, 0}, colour});
    vertices.push_back({centre + across + along, normal, {1, 1}, colour});
    vertices.push_back({centre - across + along, normal, {0, 1}, colour});
    // Two triangles share the diagonal from the first corner to the third; with first = 4 the
    // indices are 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  mesh_->MarkChanged();
  // The translation restores the origin subtracted from the corners. The item holds raw pointers,
  // while this system keeps the mesh and material alive.
  items.push_back({mesh_.get(), material.get(), glm::translate(glm::mat4(1), origin)});
}

}  // namespace engine
