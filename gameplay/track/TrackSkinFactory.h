#pragma once
// Lays the current track skin down as a row of identical pieces under "Environment/TrackSkin", at
// every initialisation and whenever the player picks another track skin.

#include "engine/scene/Component.h"

namespace gameplay {

class TrackSkinFactory : public engine::Component {
  COMPONENT_TYPE(TrackSkinFactory)

 public:
  static constexpr const char* SKIN_TYPE = "track";
  static constexpr int SKIN_PIECE_COUNT = 40;
  static constexpr float SKIN_WIDTH = 10;
  static constexpr float FIRST_PIECE_Z = -200;

  void ResetSkin();

 protected:
  void OnFirstFrame() override;
};

}  // namespace gameplay
