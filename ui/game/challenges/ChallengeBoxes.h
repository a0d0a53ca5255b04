#pragma once
// The two boxes of the challenges screen: the challenge box (title, description, start) and the
// video box, whose button plays the rewarded video that opens a video-locked challenge. Each lives
// under the screen's object and fills itself for the challenge it opens on.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

class ChallengesMenuChallengeBox final : public engine::Component {
  COMPONENT_TYPE(ChallengesMenuChallengeBox)
 public:
  void OnOpen(int32_t challengeIndex);
};

class ChallengesMenuVideoLockBox final : public engine::Component {
  COMPONENT_TYPE(ChallengesMenuVideoLockBox)
 public:
  static constexpr const char* PLACEMENT = "unlock-challenge";

  void OnOpen(int32_t challengeIndex);
  void OnClosePressed();
};

// Marks an entry of the challenges list.
class ChallengesMenuListElement final : public engine::Component {
  COMPONENT_TYPE(ChallengesMenuListElement)
};

// "Challenge #" and the 1-based number.
std::string ChallengeTitle(int32_t challengeIndex);
