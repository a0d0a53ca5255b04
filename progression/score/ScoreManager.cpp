/*
 * Turns AddScore events into a run score and carries it through the level events. Each Start event
 * fixes the multiplier for the points that follow; Win, Fail and Revive write the file, so points
 * added since the last of them exist in memory only. A fail parks the score in scoreBeforeFail,
 * where a revive can fetch it until the next Start clears it. Loading runs in a loading-queue step
 * and again when a cloud save arrives.
 */
#include "progression/score/ScoreManager.h"

#include <algorithm>

#include "kernel/app/Singleton.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/events/ServiceEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/save/GameSave.h"
#include "progression/challenges/ChallengesManager.h"
#include "progression/levels/LevelManager.h"
#include "progression/score/ScoreMultiplier.h"

engine::Handle<ScoreManager> ScoreManager::instance;

// Level 14 gives 12: one step for each of levels 1 to 10, then one each for 12 and 14.
int32_t ScoreManager::CalculateScoreMultiplier(int32_t levelNumber) { return ScoreMultiplier::Calculate(levelNumber); }

int32_t ScoreManager::GetAddedScoreMultiplierForRange(int32_t levelNumber, int32_t rangeStart, int32_t rangeEnd,
                                                      int32_t interval) {
  return ScoreMultiplier::AddedForRange(levelNumber, rangeStart, rangeEnd, interval);
}

void ScoreManager::OnCreate() {
  Singleton::SetInstance(this, instance);
  scoreMultiplier = 1;
}

void ScoreManager::OnFirstFrame() {
  engine::Handle<ScoreManager> self(this);
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([self] { if (self) self->Load(); }, STEP_NAME, false);
  EventManager* events = EventManager::instance.Get();
  if (!events) return;
  using namespace Events::Progression;
  events->AddListener<AddScore>(this,
                                std::function<void(const AddScore&)>([this](const AddScore& e) { OnAddScore(e.count); }));
  events->AddListener<Start>(this, [this] { OnStart(); });
  events->AddListener<Win>(this, [this] { OnWin(); });
  events->AddListener<Fail>(this, [this] { OnFail(); });
  events->AddListener<Revive>(this, [this] { OnRevive(); });
  events->AddListener<Events::DataStorage::CloudSaveLoaded>(this, [this] { Load(); });
}

bool ScoreManager::IsChallengeActive() {
  ChallengesManager* challenges = ChallengesManager::instance.Get();
  return challenges && challenges->IsAnyChallengeActive();
}

void ScoreManager::UpdateHighscore() { highscore = std::max(highscore, score); }

// In bonus and challenge levels too: the multiplier follows the common level.
void ScoreManager::OnStart() {
  scoreBeforeFail = 0;
  if (LevelManager* levels = LevelManager::instance.Get())
    scoreMultiplier = CalculateScoreMultiplier(levels->GetCommonLevelNumber());
}

void ScoreManager::OnAddScore(int32_t count) {
  if (IsChallengeActive()) return;
  // The product is formed in 64 bits, because count times multiplier can exceed 32 bits. With a
  // multiplier of 12 an event of 5 points adds 60.
  score = scoreLimit_.Add(score, static_cast<int64_t>(count) * scoreMultiplier, ToString());
  if (EventManager* events = EventManager::instance.Get()) events->Call(Events::Progression::ScoreChanged(score));
}

void ScoreManager::OnWin() {
  if (IsChallengeActive()) return;
  UpdateHighscore();
  Save();
}

void ScoreManager::OnFail() {
  if (IsChallengeActive()) return;
  // The best score is taken before the score is zeroed; in the other order the run just lost would
  // never count.
  UpdateHighscore();
  scoreBeforeFail = score;
  score = 0;
  Save();
}

void ScoreManager::OnRevive() {
  if (IsChallengeActive()) return;
  // Expects a fail before it: with scoreBeforeFail at 0 the score would become 0. Clearing the
  // parked value also makes IsHighscore false again.
  score = scoreBeforeFail;
  scoreBeforeFail = 0;
  Save();
}

void ScoreManager::Load() {
  if (!GameSave::Exists(SAVE_FILE_NAME)) {
    InitFirstTime();
    return;
  }
  GameSave save(GameSave::Type::READ, -1);
  save.Load(SAVE_FILE_NAME);
  // Score first, then high score, as Save writes them; the file is read by position.
  score = save.ReadInt(0);
  highscore = save.ReadInt(0);
}

void ScoreManager::InitFirstTime() {
  score = 0;
  highscore = 0;
  Save();
}

void ScoreManager::Save() {
  GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
  save.WriteInt(score);
  save.WriteInt(highscore);
  save.Save(SAVE_FILE_NAME);
}
