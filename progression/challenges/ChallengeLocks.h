#pragma once
// Which challenges the player may start: a challenge opens when every earlier one is finished,
// and every third one also waits for its unlock video. The challenges screen draws and routes
// its buttons by these rules.

#include <cstdint>

namespace ChallengeLocks {

// Index 0 is never locked; index i is locked while challenge i - 1 is locked or unfinished.
bool IsChallengeLocked(int32_t index);
// Challenges #3, #6, #9, #12 and #15 until their video has been watched.
bool IsVideoLocked(int32_t index);
// Some open challenge still waits for its video; false without a loaded manager.
bool IsAnyChallengeVideoLocked();

}  // namespace ChallengeLocks
