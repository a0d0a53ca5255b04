#pragma once
// What the challenges screen says about a challenge; the game supplies one per challenge.

#include <string>

class ChallengeData {
 public:
  virtual ~ChallengeData() = default;
  virtual std::string GetDescription() const = 0;
};

class DefaultChallengeData final : public ChallengeData {
 public:
  std::string GetDescription() const override { return "Reach the finish line"; }
};
