#pragma once
// CPU particles drawn as camera-facing quads, one draw per system and material.
//
// While playing, a system emits `rateOverTime` particles a second and `rateOverDistance` per unit
// its object moves, for `duration` seconds (for ever when `looping`). Each particle starts with a
// lifetime, speed, size and colour picked from the start values, leaves the emission shape, falls
// with `gravityModifier` times the world's gravity, is pulled by the added force fields, and is
// drawn at its start size and colour times the curves over its life. Stopping ends the emission;
// live particles run out their lives. The system steps after every frame's tweens, in game time
// (or unscaled time), and also while stopped until its last particle is gone.
//
// Data fields: the public fields below by name; "startLifetime", "startSpeed" and "startSize" take
// a number or [min, max]; "simulationSpace" is "local" or "world"; "shape" is "sphere" or "cone";
// "sizeOverLifetime" is [[time, size], ...]; "colourOverLifetime" is [{"time": t, "colour": c}, ...];
// "material" as in mesh/MeshFromData.h (default: vertex colour, transparent, a soft round dot).

#include <random>
#include <span>
#include <vector>

#include "engine/render/RendererComponent.h"
#include "engine/render/particles/LifetimeCurve.h"
#include "engine/render/particles/Particle.h"
#include "engine/render/particles/ValueRange.h"
#include "engine/scene/Handle.h"

namespace engine {

class ParticleForceField;

enum class ParticleSpace { Local, World };
enum class ParticleShape { Sphere, Cone };  // the cone opens along the object's +z

class ParticleSystem : public RendererComponent {
  COMPONENT_TYPE(ParticleSystem)
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;  // plays from the start whenever it is enabled (switching off stops it)
  int maxParticles = 1000;
  ValueRange startLifetime{5};
  ValueRange startSpeed{5};
  ValueRange startSize{1};
  glm::vec4 startColour{1};
  float gravityModifier = 0;
  ParticleSpace simulationSpace = ParticleSpace::Local;
  bool useUnscaledTime = false;

  int burstCount = 0;          // emitted at once each time it starts playing (a one-shot cannon)
  float rateOverTime = 10;     // particles per second
  float rateOverDistance = 0;  // particles per unit moved in the world

  ParticleShape shape = ParticleShape::Cone;
  float shapeRadius = 1;
  float coneAngle = 25;  // degrees from +z at the rim

  LifetimeCurve<float> sizeOverLifetime;
  LifetimeCurve<glm::vec4> colourOverLifetime;

  MaterialPtr material;  // shared between systems that should look alike

  void ReadFields(FieldReader& fields) override;

  void Play();
  void Stop();  // stops emitting; live particles run on
  void Clear();  // removes every live particle
  // Emits `count` particles now, playing or not (up to `maxParticles`).
  void Emit(int count);
  // Runs the system `seconds` ahead at once, in small steps, as if that time had passed.
  void Simulate(float seconds);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const;
  // Playing, or still has live particles.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }

  // Copies up to out.size() live particles; returns how many.
  int GetParticles(std::span<Particle> out) const;
  // Replaces the live particles (at most `maxParticles`); a remaining lifetime at or below 0
  // removes the particle at the next step.
  void SetParticles(std::span<const Particle> particles);

  void AddForceField(ParticleForceField& field);
  void RemoveForceField(ParticleForceField& field);

  Bounds bounds() const override;
  void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& items) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  void Step(float deltaTime);
  void MoveParticles(float deltaTime);
  void EmitOverTime(float deltaTime);
  void EmitOverDistance();
  void Spawn(const glm::vec3& emitterWorldPosition);
  glm::vec3 ToWorld(const glm::vec3& point) const;
  void UpdateBounds();

  std::vector<Particle> particles_;
  std::vector<Handle<ParticleForceField>> forceFields_;
  std::mt19937 random_;
  bool playing_ = false;
  float time_ = 0;
  float timeEmission_ = 0;      // fractional particles owed by the rate over time
  float distanceEmission_ = 0;  // and by the rate over distance
  glm::vec3 lastEmitterPosition_{0};
  Bounds bounds_;
  MeshPtr mesh_;
};

}  // namespace engine
