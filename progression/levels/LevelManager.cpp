/*
 * Decides which level each game scene plays and moves the sequence on after a win. At PreInit,
 * ChooseLevel() prefers an active challenge, then a bonus level, then the common level, maps the
 * number and raises LoadLevel. The win and fail handlers read the flags it set to know which
 * counters to touch, and then save. Initialize() has to come before this, since it takes the
 * configuration that the mapping and the bonus rule use. The level numbers and best progress are
 * saved, while the count towards the next bonus lives only in memory.
 */
#include "progression/levels/LevelManager.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "kernel/app/Singleton.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/console/DebugShortcuts.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/events/ServiceEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/random/QRandom.h"
#include "kernel/save/GameSave.h"
#include "kernel/scenes/SceneTransitionManager.h"
#include "progression/challenges/ChallengesManager.h"
#include "progression/levels/LevelNumberMapping.h"
#include "progression/levels/Progression.h"

engine::Handle<LevelManager> LevelManager::instance;

namespace {

constexpr const char* CONSOLE_NAMESPACE = "progression";
// Any key of the keyboard can be asked for by its SDL code.
constexpr engine::Key LEFT_BRACKET = static_cast<engine::Key>(SDLK_LEFTBRACKET);
constexpr engine::Key RIGHT_BRACKET = static_cast<engine::Key>(SDLK_RIGHTBRACKET);

void RestartGameScene() {
  if (SceneTransitionManager* transitions = SceneTransitionManager::instance.Get()) transitions->RestartGameScene();
}

void Raise(auto event) {
  if (EventManager* events = EventManager::instance.Get()) events->Call(event);
}

}  // namespace

void LevelManager::OnCreate() { Singleton::SetInstance(this, instance); }

void LevelManager::OnFirstFrame() {
  // The handle lets the queued step and the console commands do nothing once this component is
  // gone.
  engine::Handle<LevelManager> self(this);
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([self] { if (self) self->Initialize(); }, STEP_NAME, false);
  if (EventManager* events = EventManager::instance.Get()) {
    events->AddListener<Events::Core::PreInit>(this, [this] { ChooseLevel(); });
    events->AddListener<Events::Progression::Win>(this, [this] { OnWin(); });
    events->AddListener<Events::Progression::Fail>(
        this, std::function<void(const Events::Progression::Fail&)>(
                  [this](const Events::Progression::Fail& fail) { OnFail(fail); }));
    events->AddListener<Events::DataStorage::CloudSaveLoaded>(this, [this] { Load(); });
  }
}

const ProgressionConfig& LevelManager::Config() const {
  // An empty configuration stands in until one is taken, so callers need no null check.
  static const ProgressionConfig empty;
  return config_ ? *config_ : empty;
}

void LevelManager::TakeConfig() {
  Progression* progression = Progression::instance.Get();
  if (progression) config_ = progression->config;
  if (!config_) {
    engine::Log::Error("No progression configuration exists; the level sequence has no levels", ToString());
    return;
  }
  if (config_->commonLevelCount < 1 || GetRepeatableCommonLevelCount() < 1)
    engine::Log::Error("The progression configuration needs at least one common level that may repeat", ToString());
}

void LevelManager::Initialize() {
  TakeConfig();
  const ProgressionConfig& config = Config();
  // A negative count would turn into a huge size in the cast, so it is raised to 0 first.
  levels.assign(static_cast<size_t>(std::max(config.commonLevelCount, 0)), Level{});
  // Unique levels are numbered from 1, so level 3 marks slot 2. Numbers outside the list are
  // skipped, as they would index past its ends.
  for (int32_t unique : config.uniqueLevels)
    if (unique >= 1 && unique <= config.commonLevelCount) levels[static_cast<size_t>(unique - 1)].isUnique = true;
  DrawLevelsPerBonus();
  commonLevelsPlayedInSequence = 0;
  loadedLevelNumber = -1;
  loadedRetargetedLevelNumber = -1;
  hasFailedLastLevel = false;
  chestRoomLastCloseInitCount = NO_CHEST_ROOM_CLOSE;
  initCount = 0;
  RegisterConsoleCommands();
  Load();
  if (MessageManager* messages = MessageManager::instance.Get()) {
    messages->Listen("CommonLevel", [this] { return commonLevelNumber; });
    messages->Listen("IsBonusLevel", [this] { return bonusActivated; });
  }
}

void LevelManager::DrawLevelsPerBonus() {
  currentLevelPerBonusCount = Utils::QRandom::Range(Config().minLevelsPerBonus, Config().maxLevelsPerBonus + 1);
}

int32_t LevelManager::GetRepeatableCommonLevelCount() const {
  // With 20 common levels and 3 unique ones, 17 may repeat.
  return Config().commonLevelCount - static_cast<int32_t>(Config().uniqueLevels.size());
}

const std::vector<int32_t>& LevelManager::GetShuffledLevelNumbers() {
  // The order is built on first use and then kept, so later mappings agree with earlier ones. A
  // flag marks it as built because the list itself may rightly be empty, when no level may repeat.
  if (!shuffledLevelNumbersBuilt_) {
    shuffledLevelNumbers = LevelNumberMapping::BuildEndlessOrder(Config().commonLevelCount, Config().uniqueLevels);
    shuffledLevelNumbersBuilt_ = true;
  }
  return shuffledLevelNumbers;
}

int32_t LevelManager::GetPlaythroughIndex() {
  return LevelNumberMapping::PlaythroughIndex(commonLevelNumber, Config().commonLevelCount,
                                              GetShuffledLevelNumbers().size());
}

bool LevelManager::IsBonusDue() const {
  // With a draw of 4, a bonus comes due once four common levels are won. A fail holds it back
  // until a win clears the flag. The last test blocks a single scene start: a stored close count
  // of 4 rules out the bonus at start 5 but not at 6.
  return Config().bonusLevelCount >= 1 && !hasFailedLastLevel &&
         commonLevelsPlayedInSequence >= currentLevelPerBonusCount && initCount != chestRoomLastCloseInitCount + 1;
}

void LevelManager::ChooseLevel() {
  // Counted before IsBonusDue(), which compares the number of this very start.
  initCount += 1;
  if (IsBonusDue()) {
    // This stays set through a fail or a restart, so the bonus level is tried again until it is
    // won or a console command drops it.
    bonusActivated = true;
    commonLevelsPlayedInSequence = 0;
  }
  ChallengesManager* challenges = ChallengesManager::instance.Get();
  isChallengeActivated = challenges && challenges->IsAnyChallengeActive();
  // OnWin() clears `bonusActivated`; this copy keeps the value from the scene's start.
  wasBonusLevel = bonusActivated;

  LevelType type = LevelType::COMMON;
  int32_t number = commonLevelNumber;
  // A challenge goes ahead of a waiting bonus, whose flag is left set so that it can follow after
  // challenge mode ends.
  if (isChallengeActivated) {
    type = LevelType::CHALLENGE;
    number = challenges->GetChallengeIndex(challenges->GetActiveChallenge()) + 1;
  } else if (bonusActivated) {
    type = LevelType::BONUS;
    number = bonusLevelNumber;
  }
  // A retry has the same type and number, so the mapping is skipped and the same level is
  // announced again. LoadLevel is still raised each time.
  if (type != loadedLevelType || number != loadedLevelNumber) {
    loadedLevelType = type;
    loadedLevelNumber = number;
    loadedRetargetedLevelNumber = MapLevelNumber(type, number);
  }
  Raise(Events::Progression::LoadLevel(type, loadedRetargetedLevelNumber));
}

int32_t LevelManager::MapLevelNumber(LevelType type, int32_t number) {
  switch (type) {
    case LevelType::BONUS: return LevelNumberMapping::MapBonusLevel(number, Config().bonusLevelCount);
    case LevelType::COMMON:
      // With 20 common levels, number 21 is the first that needs a repeat from the shuffled order.
      if (number > Config().commonLevelCount && GetShuffledLevelNumbers().empty())
        engine::Log::Error("No common level may repeat; level " + std::to_string(number) +
                               " plays the last authored level",
                           ToString());
      return LevelNumberMapping::MapCommonLevel(number, Config().commonLevelCount, GetShuffledLevelNumbers());
    case LevelType::CHALLENGE: return number;
  }
  return number;
}

void LevelManager::OnWin() {
  // Tested in the same order as in ChooseLevel(), so the win counts for the level that was played:
  // a challenge won while a bonus waits moves neither level number.
  if (isChallengeActivated) {
    isChallengeActivated = false;
  } else if (bonusActivated) {
    bonusActivated = false;
    bonusLevelNumber = bonusLevelLimit_.Add(bonusLevelNumber, 1, ToString());
    // ChooseLevel() has cleared this for a bonus that came due, but one started from the console
    // may still carry a count.
    commonLevelsPlayedInSequence = 0;
    DrawLevelsPerBonus();
  } else {
    // The best progress belongs to the level just passed, so the next one starts from 0.
    currentLevelMaxProgressPercent = 0;
    commonLevelNumber = commonLevelLimit_.Add(commonLevelNumber, 1, ToString());
    commonLevelsPlayedInSequence += 1;
  }
  Save();
  hasFailedLastLevel = false;
}

void LevelManager::OnFail(const Events::Progression::Fail& fail) {
  // The best progress does not drop on a worse try: 40 followed by 25 stays 40. Bonus and
  // challenge fails leave it alone because it describes the common level.
  if (!bonusActivated && !isChallengeActivated)
    currentLevelMaxProgressPercent = std::max(currentLevelMaxProgressPercent, fail.progressPercent);
  Save();
  hasFailedLastLevel = true;
}

void LevelManager::Load() {
  if (!GameSave::Exists(SAVE_FILE_NAME)) {
    InitFirstTime();
    return;
  }
  GameSave save(GameSave::Type::READ, -1);
  save.Load(SAVE_FILE_NAME);
  // The reads pass no names, so they must keep the order in which Save() writes the three numbers.
  commonLevelNumber = save.ReadInt(1);
  currentLevelMaxProgressPercent = save.ReadInt(1);
  bonusLevelNumber = save.ReadInt(1);
}

void LevelManager::InitFirstTime() {
  commonLevelNumber = 1;
  currentLevelMaxProgressPercent = 0;
  bonusLevelNumber = 1;
  Save();
}

void LevelManager::Save() {
  GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
  save.WriteInt(commonLevelNumber);
  save.WriteInt(currentLevelMaxProgressPercent);
  save.WriteInt(bonusLevelNumber);
  save.Save(SAVE_FILE_NAME);
}

void LevelManager::RegisterConsoleCommands() {
  engine::Handle<LevelManager> self(this);
  auto bind = [self](void (LevelManager::*method)(int32_t)) {
    return [self, method](int32_t value) {
      if (self) (self.Get()->*method)(value);
    };
  };
  auto bindNoArgument = [self](void (LevelManager::*method)()) {
    return [self, method] {
      if (self) (self.Get()->*method)();
    };
  };
  DebugConsole::AddCommand("level", "Loads the desired level", bind(&LevelManager::LoadLevelCommand), CONSOLE_NAMESPACE);
  DebugConsole::AddCommand("bonus", "Loads the desired bonus level", bind(&LevelManager::LoadBonusCommand),
                           CONSOLE_NAMESPACE);
  DebugConsole::AddCommand("challenge", "Loads the desired challenge level", bind(&LevelManager::LoadChallengeCommand),
                           CONSOLE_NAMESPACE);
  // Raises SkipLevel, not Win; the sequence here moves on only when a Win event follows.
  DebugConsole::AddCommand("win", "Wins the current level", [] { Raise(Events::Progression::SkipLevel()); },
                           CONSOLE_NAMESPACE);
  DebugConsole::AddCommand("fail", "Fails the current level", [] { Raise(Events::Progression::Fail(0, true)); },
                           CONSOLE_NAMESPACE);
  DebugConsole::AddCommand("restart", "Restarts the current level", [] { Raise(Events::Progression::Restart()); },
                           CONSOLE_NAMESPACE);
  DebugConsole::AddCommand("previouslevel", "Loads previous level", bindNoArgument(&LevelManager::PreviousLevelCommand),
                           CONSOLE_NAMESPACE);
  DebugConsole::AddCommand("nextlevel", "Loads next level", bindNoArgument(&LevelManager::NextLevelCommand),
                           CONSOLE_NAMESPACE);
  DebugShortcuts::Add(LEFT_BRACKET, "previouslevel");
  DebugShortcuts::Add(RIGHT_BRACKET, "nextlevel");
}

// Level numbers start at 1: a typed 0 or less would announce a level file that cannot exist.
void LevelManager::LoadLevelCommand(int32_t number) {
  // Checked before anything changes: otherwise a refused restart would leave the old level running
  // under a new number.
  if (!SceneTransitionManager::CanRestartGameScene()) return;
  if (number < 1) {
    engine::Log::Error("Level numbers start at 1, not " + std::to_string(number), ToString());
    return;
  }
  // The typed number is not written here; the next Save(), such as the one after a win or a fail,
  // stores it.
  commonLevelNumber = number;
  bonusActivated = false;
  RestartGameScene();
}

void LevelManager::LoadBonusCommand(int32_t number) {
  if (!SceneTransitionManager::CanRestartGameScene()) return;
  if (number < 1) {
    engine::Log::Error("Bonus level numbers start at 1, not " + std::to_string(number), ToString());
    return;
  }
  bonusLevelNumber = number;
  // Makes ChooseLevel() take this bonus level without waiting for IsBonusDue(), unless a challenge
  // is active.
  bonusActivated = true;
  RestartGameScene();
}

void LevelManager::LoadChallengeCommand(int32_t index) {
  if (!SceneTransitionManager::CanRestartGameScene()) return;
  bonusActivated = false;
  // This index counts from 0, unlike the numbers of the two commands above: 0 starts challenge
  // number 1. StartChallenge() refuses a bad index and restarts the scene itself, so no restart is
  // requested here.
  if (ChallengesManager* challenges = ChallengesManager::instance.Get()) challenges->StartChallenge(index);
}

void LevelManager::PreviousLevelCommand() {
  if (!SceneTransitionManager::CanRestartGameScene() || isChallengeActivated) return;
  // Going back from a bonus drops it and draws a new gap. With common level 8 waiting behind the
  // bonus, the command then loads level 7.
  if (bonusActivated) {
    bonusActivated = false;
    DrawLevelsPerBonus();
  }
  if (commonLevelNumber == 1) return;
  commonLevelNumber = commonLevelLimit_.Add(commonLevelNumber, -1, ToString());
  currentLevelMaxProgressPercent = 0;
  commonLevelsPlayedInSequence = 0;
  Save();
  hasFailedLastLevel = false;
  RestartGameScene();
}

void LevelManager::NextLevelCommand() {
  if (!SceneTransitionManager::CanRestartGameScene()) return;
  // Takes the win path directly without raising Win, so the sequence advances and is saved, but
  // other listeners, such as the gem manager's, do not run.
  OnWin();
  RestartGameScene();
}
