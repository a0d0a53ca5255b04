#pragma once
// The one kind of challenge: reaching the finish line of its level once.

#include "progression/challenges/Challenge.h"

class ChallengeWinLevel final : public Challenge {
 public:
  explicit ChallengeWinLevel(EventOwner owner);

  int32_t GetTargetProgress() const override { return 1; }

 private:
  void OnWin() { SetProgress(GetTargetProgress()); }
};
