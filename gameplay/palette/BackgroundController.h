#pragma once
// Keeps the backdrop two units inside the largest far clip distance the main camera has had since
// the level began (or 19 units ahead while that is smaller), so the horizon never comes closer
// when the far clip drops behind a full-screen menu. Its particle children are switched off at
// every initialisation.

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class ParticleSystem;
}

namespace gameplay {

class BackgroundController : public engine::Component {
  COMPONENT_TYPE(BackgroundController)

 public:
  static constexpr float INITIAL_CAMERA_FAR = 21;
  static constexpr float INSIDE_FAR_CLIP = 2;
  static constexpr const char* PARTICLE_CHILDREN[] = {"Particles1", "Particles2", "Particles3", "Particles4"};

  float GetCameraFar() const { return cameraFar; }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void OnInit();

  static constexpr glm::vec3 NOT_RECORDED{-1, -1, -1};
  glm::vec3 initialPosition = NOT_RECORDED;
  std::vector<engine::Handle<engine::ParticleSystem>> particleSystems;
  float cameraFar = INITIAL_CAMERA_FAR;
};

}  // namespace gameplay
