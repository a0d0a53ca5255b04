#pragma once
// Lays the current track skin down as a row of identical pieces under "Environment/TrackSkin", at
// every initialisation and whenever the player picks another track skin.

#include "engine/scene/Component.h"
#include "gameplay/level/TrackExtent.h"

namespace gameplay {

class TrackSkinFactory : public engine::Component {
  COMPONENT_TYPE(TrackSkinFactory)

 public:
  static constexpr const char* SKIN_TYPE = "track";
  static constexpr float SKIN_WIDTH = 10;
  // The pieces cover the floor, each centred on its own stretch.
  static constexpr int SKIN_PIECE_COUNT =
      static_cast<int>((TrackExtent::FLOOR_END_Z - TrackExtent::FLOOR_START_Z) / SKIN_WIDTH);
  static constexpr float FIRST_PIECE_Z = TrackExtent::FLOOR_START_Z + SKIN_WIDTH / 2;

  void ResetSkin();

 protected:
  void OnFirstFrame() override;
};

}  // namespace gameplay
