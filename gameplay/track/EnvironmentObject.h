#pragma once
// The scene object "Environment": it holds the ball, "TrackSkin" and the level on the track.

namespace engine {
class GameObject;
}

namespace gameplay {

// Null while the game scene is not loaded.
engine::GameObject* FindEnvironmentObject();

}  // namespace gameplay
