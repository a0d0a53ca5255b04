/*
 * Runs challenge mode from a start request to the end of the game scene. The loading step builds
 * the list and then reads the save into it; until then lookups give null and saving is refused.
 * Starting a try sets `activeChallenge` and restarts the scene. The challenge's own listeners
 * record the result, and the next scene end clears the mode once that try is over.
 */
#include "progression/challenges/ChallengesManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "kernel/app/Singleton.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/ServiceEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/save/GameSave.h"
#include "kernel/scenes/SceneTransitionManager.h"

engine::Handle<ChallengesManager> ChallengesManager::instance;

void ChallengesManager::OnCreate() { Singleton::SetInstance(this, instance); }

void ChallengesManager::OnFirstFrame() {
  // The queued step may run after this component is gone, so it holds a handle and checks it
  // first.
  engine::Handle<ChallengesManager> self(this);
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([self] { if (self) self->Initialize(); }, STEP_NAME, false);
  if (EventManager* events = EventManager::instance.Get()) {
    events->AddListener<Events::Core::End>(this, [this] { OnGameSceneEnd(); });
    events->AddListener<Events::DataStorage::CloudSaveLoaded>(this, [this] { Load(); });
  }
}

void ChallengesManager::Initialize() {
  activeChallenge = nullptr;
  // Built once: the bus holds the challenges' addresses.
  if (challenges.empty())
    for (int32_t i = 0; i < CHALLENGE_COUNT; ++i) challenges.push_back(std::make_unique<ChallengeWinLevel>(this));
  Load();
  if (MessageManager* messages = MessageManager::instance.Get())
    messages->Listen("IsChallengeLevel", [this] { return IsAnyChallengeActive(); });
}

ChallengeWinLevel* ChallengesManager::GetChallenge(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(challenges.size())) return nullptr;
  return challenges[static_cast<size_t>(index)].get();
}

int32_t ChallengesManager::GetChallengeIndex(const Challenge* challenge) const {
  for (size_t i = 0; i < challenges.size(); ++i)
    if (challenge && challenges[i].get() == challenge) return static_cast<int32_t>(i);
  // Covers null as well as a challenge not in the list; GetActiveChallengeNumber() turns it into
  // 0.
  return -1;
}

void ChallengesManager::StartChallenge(int32_t index) {
  ChallengeWinLevel* challenge = GetChallenge(index);
  if (!challenge) {
    engine::Log::Error("There is no challenge with the index " + std::to_string(index), ToString());
    return;
  }
  // Needed when the same challenge is started again: SetActive(true) opens a new try only on a
  // challenge that was not active. Without this the old try would still count as over, and the
  // scene end caused by the restart would leave challenge mode.
  DeactivateAll();
  challenge->SetActive(true);
  challenge->SetProgress(0);
  activeChallenge = challenge;
  if (!hasPlayedAnyChallenge) {
    hasPlayedAnyChallenge = true;
    Save();
  }
  // Taken before the new try can be won, so a first finish can later be told from a repeat.
  wasChallengeFinishedBeforeStart = challenge->IsFinishedOnce();
  if (SceneTransitionManager* transitions = SceneTransitionManager::instance.Get()) transitions->RestartGameScene();
}

void ChallengesManager::SetTryOver() {
  if (activeChallenge) activeChallenge->SetTryOver();
}

bool ChallengesManager::WasCurrentChallengeFinishedForFirstTime() const {
  return activeChallenge && activeChallenge->IsFinishedOnce() && !wasChallengeFinishedBeforeStart;
}

void ChallengesManager::SetChallengesData(std::vector<std::shared_ptr<const ChallengeData>> data) {
  if (static_cast<int32_t>(data.size()) != CHALLENGE_COUNT)
    engine::Log::Error("Challenge data must have 15 elements", ToString());
  // A list of the wrong size is still kept; GetChallengeDescription() checks its own bounds, so a
  // short list gives empty texts.
  challengesData = std::move(data);
}

std::string ChallengesManager::GetChallengeDescription(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(challengesData.size()) || !challengesData[static_cast<size_t>(index)])
    return {};
  return challengesData[static_cast<size_t>(index)]->GetDescription();
}

// A try that is still going (the restart that starts it, or one before the level ended) keeps
// challenge mode; a finished try leaves it.
void ChallengesManager::OnGameSceneEnd() {
  if (!activeChallenge || !activeChallenge->IsTryOver()) return;
  activeChallenge = nullptr;
  DeactivateAll();
}

void ChallengesManager::DeactivateAll() {
  for (auto& challenge : challenges) challenge->SetActive(false);
}

void ChallengesManager::Load() {
  // If a cloud save arrives before the list is built, there is nothing to fill yet; Initialize()
  // reads the file later.
  if (!IsInitialized()) return;
  if (GameSave::Exists(SAVE_FILE_NAME)) {
    GameSave save(GameSave::Type::READ, -1);
    save.Load(SAVE_FILE_NAME);
    // Version 0 is handled like an absent file: control falls through to InitFirstTime(), which
    // writes a new one.
    if (save.GetVersion() != 0) {
      int32_t count = save.ReadInt(0);
      // A damaged or foreign file may claim any count; only the fifteen slots exist.
      if (count < 0 || count > CHALLENGE_COUNT)
        engine::Log::Error("\"challenges.bin\" holds " + std::to_string(count) + " challenges; reading at most " +
                               std::to_string(CHALLENGE_COUNT),
                           ToString());
      count = std::clamp(count, 0, CHALLENGE_COUNT);
      for (int32_t i = 0; i < CHALLENGE_COUNT; ++i) {
        // Each challenge is a pair of flags, finished then video, in the order Save() writes them.
        // With a count of 10, slots 10 to 14 read nothing and become false, so the last flag of
        // the file is not taken for one of theirs.
        bool finished = i < count && save.ReadBool(false);
        bool videoWatched = i < count && save.ReadBool(false);
        challenges[static_cast<size_t>(i)]->SetFinished(finished);
        challenges[static_cast<size_t>(i)]->SetSpecialUnlockConditionComplete(videoWatched);
      }
      hasPlayedAnyChallenge = save.ReadBool(false);
      return;
    }
  }
  InitFirstTime();
}

void ChallengesManager::InitFirstTime() {
  hasPlayedAnyChallenge = false;
  for (auto& challenge : challenges) challenge->SetFinished(false);
  Save();
}

void ChallengesManager::Save() {
  // Before the list exists a file would claim fifteen challenges it does not hold.
  if (!IsInitialized()) {
    engine::Log::Warning("The challenges are not loaded yet; \"challenges.bin\" was not saved", ToString());
    return;
  }
  GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
  // The count goes first because Load() needs it to know how many pairs follow.
  save.WriteInt(CHALLENGE_COUNT);
  for (const auto& challenge : challenges) {
    save.WriteBool(challenge->IsFinishedOnce());
    save.WriteBool(challenge->IsSpecialUnlockConditionComplete());
  }
  save.WriteBool(hasPlayedAnyChallenge);
  save.Save(SAVE_FILE_NAME);
}
