#pragma once
// How far the track reaches along world +z, shared by the game and the level tool.
//
// The floor, its rails and the skin tiles run from FLOOR_START_Z to FLOOR_END_Z. A level is laid
// START_OFFSET_Z after the ball's start and its finish lies END_OFFSET_Z after its far end: its
// track length is START_OFFSET_Z + the level's depth + END_OFFSET_Z. The level tool refuses a
// design whose track length passes MAX_TRACK_LENGTH, so every finish keeps FLOOR_END_Z −
// MAX_TRACK_LENGTH of floor after it for the ball's roll after a win and for the view ahead.

namespace gameplay::TrackExtent {

constexpr float START_OFFSET_Z = 6;
constexpr float END_OFFSET_Z = 6;
constexpr float MAX_TRACK_LENGTH = 220;
constexpr float FLOOR_START_Z = -205;
constexpr float FLOOR_END_Z = 255;

}  // namespace gameplay::TrackExtent
