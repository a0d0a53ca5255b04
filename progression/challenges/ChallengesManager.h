#pragma once
// Holds the fifteen challenges and their file "challenges.bin", starts a challenge try (which
// restarts the game scene in challenge mode) and leaves challenge mode at the first game-scene
// end after the try is over. The level sequence plays challenge number index + 1 meanwhile.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "progression/challenges/ChallengeData.h"
#include "progression/challenges/ChallengeWinLevel.h"

class ChallengesManager : public engine::Component {
  COMPONENT_TYPE(ChallengesManager)

 public:
  static constexpr int32_t CHALLENGE_COUNT = 15;
  static constexpr int32_t SAVE_FILE_VERSION = 1;
  static constexpr const char* SAVE_FILE_NAME = "challenges.bin";
  static constexpr const char* STEP_NAME = "ChallengesManager";

  static engine::Handle<ChallengesManager> instance;

  // An index outside 0..14 is refused with a logged error.
  void StartChallenge(int32_t index);
  // Null for an index outside the list, or before the loading step built it.
  ChallengeWinLevel* GetChallenge(int32_t index) const;
  bool IsAnyChallengeActive() const { return activeChallenge != nullptr; }
  ChallengeWinLevel* GetActiveChallenge() const { return activeChallenge; }
  int32_t GetActiveChallengeNumber() const { return GetChallengeIndex(activeChallenge) + 1; }
  int32_t GetChallengeIndex(const Challenge* challenge) const;
  void SetTryOver();
  bool HasAnyChallengeBeenPlayed() const { return hasPlayedAnyChallenge; }
  bool WasCurrentChallengeFinishedForFirstTime() const;
  static int32_t GetChallengeCount() { return CHALLENGE_COUNT; }
  bool IsInitialized() const { return !challenges.empty(); }
  void SetChallengesData(std::vector<std::shared_ptr<const ChallengeData>> data);
  // Empty for an index without data.
  std::string GetChallengeDescription(int32_t index) const;

  void Load();
  void Save();
  void InitFirstTime();
  void OnChallengeFinished() { Save(); }
  void OnChallengeVideoWatched() { Save(); }

  std::vector<std::unique_ptr<ChallengeWinLevel>> challenges;
  ChallengeWinLevel* activeChallenge = nullptr;  // one of `challenges`, or none
  bool hasPlayedAnyChallenge = false;
  bool wasChallengeFinishedBeforeStart = false;
  std::vector<std::shared_ptr<const ChallengeData>> challengesData;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void Initialize();
  void OnGameSceneEnd();
  void DeactivateAll();
};
