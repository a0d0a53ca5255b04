/*
 * Keeps the player's key count and decides whether a level may carry a key. Other code talks to it
 * through events: key events change the count and write it to the save file, while the scene
 * events run the draw. PreInit draws from the number of levels since the last key, Init clears the
 * key mark and notes the kind of level, and End uses both to move that number on for the next
 * draw.
 */
#include "metagame/chestroom/ChestRoomManager.h"

#include "engine/data/ConfigAsset.h"
#include "kernel/app/Singleton.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/audio/SfxConfig.h"
#include "kernel/audio/SfxManager.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/events/ServiceEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/messages/MessageManager.h"
#include "kernel/random/QRandom.h"
#include "kernel/save/GameSave.h"
#include "progression/challenges/ChallengesManager.h"
#include "progression/levels/LevelManager.h"

engine::Handle<ChestRoomManager> ChestRoomManager::instance;

namespace {

constexpr const char* CONSOLE_NAMESPACE = "chestroom";

void Raise(auto event) {
  if (EventManager* events = EventManager::instance.Get()) events->Call(event);
}

bool BonusLevelActive() { return LevelManager::instance && LevelManager::instance->bonusActivated; }
bool ChallengeActive() { return ChallengesManager::instance && ChallengesManager::instance->IsAnyChallengeActive(); }

}  // namespace

void ChestRoomManager::ReadFields(engine::FieldReader& fields) {
  fields.Read("config", configPath);
  fields.Read("sfxConfig", sfxConfigPath);
}

void ChestRoomManager::OnCreate() {
  Singleton::SetInstance(this, instance);
  // If the asset fails to load, the defaults stay: with an empty chance table and a counter of 0,
  // the draw always succeeds.
  if (auto loaded = engine::LoadConfigAsset<ChestRoomConfig>(configPath)) config = std::move(*loaded);
  sfxConfig = SfxConfig::Load(sfxConfigPath);
}

void ChestRoomManager::OnFirstFrame() {
  engine::Handle<ChestRoomManager> self(this);
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([self] { if (self) self->Initialize(); }, STEP_NAME, false);
  EventManager* events = EventManager::instance.Get();
  if (!events) return;
  events->AddListener<Events::ChestRoom::AddKey>(this, [this] { OnAddKey(); });
  events->AddListener<Events::ChestRoom::ConsumeKey>(this, [this] { OnConsumeKey(); });
  events->AddListener<Events::ChestRoom::RefillKey>(this, [this] { OnRefillKey(); });
  events->AddListener<Events::Progression::Win>(this, [this] { Save(); });
  events->AddListener<Events::Progression::Fail>(this, [this] { Save(); });
  events->AddListener<Events::Core::PreInit>(this, [this] { UpdateKeyAvailable(); });
  events->AddListener<Events::Core::Init>(this, [this] { OnInit(); });
  events->AddListener<Events::Core::End>(this, [this] { OnEnd(); });
  // Reads the count again after a cloud save arrives; otherwise the next Save would write the old
  // count over it.
  events->AddListener<Events::DataStorage::CloudSaveLoaded>(this, [this] { Load(); });
  if (SfxManager* sfx = AudioManager::Sfx(); sfx && sfxConfig) sfx->AddConfig(sfxConfig);
}

void ChestRoomManager::Initialize() {
  engine::Handle<ChestRoomManager> self(this);
  DebugConsole::AddCommand(
      "setkeys", "Sets the current number of keys", [self](int32_t count) { if (self) self->SetKeyCount(count); },
      CONSOLE_NAMESPACE);
  Load();
  // The counter is not in the save file, so each start begins from the configured value.
  sessionsAfterLastKey = config.startProbabilityIndex;
  RegisterQueries();
}

void ChestRoomManager::RegisterQueries() {
  MessageManager* messages = MessageManager::instance.Get();
  if (!messages) return;
  messages->Listen("ChestRoomSkinsPageIndex", [this] { return config.chestSkinsPageIndex; });
  messages->Listen("ChestRoomSkinsPageCount", [this] { return config.chestSkinsPageCount; });
  messages->Listen("KeyCount", [this] { return keyCount; });
}

bool ChestRoomManager::IsKeyAvailable() const {
  return keyCount <= MAX_KEYS - 1 && !BonusLevelActive() && !ChallengeActive() && keyAvailable;
}

bool ChestRoomManager::DrawKeyAvailable(const ChestRoomConfig& config, int32_t levelsSinceLastKey, float u) {
  // With three chances in the table, counts 0 to 2 compare u with their entry, 3 and above always
  // succeed, and a negative count always fails.
  if (levelsSinceLastKey < 0 || static_cast<size_t>(levelsSinceLastKey) >= config.keyProbabilities.size())
    return levelsSinceLastKey >= 0;
  return u <= config.keyProbabilities[static_cast<size_t>(levelsSinceLastKey)];
}

void ChestRoomManager::UpdateKeyAvailable() {
  // Drawn at every game-scene start, whatever the level and the keys held, so the shared
  // sequence does not depend on them.
  bool inTable = sessionsAfterLastKey >= 0 &&
                 static_cast<size_t>(sessionsAfterLastKey) < config.keyProbabilities.size();
  // Outside the table the result does not depend on u, so no value is taken from the shared
  // sequence.
  float u = inTable ? Utils::QRandom::Value() : 0;
  keyAvailable = DrawKeyAvailable(config, sessionsAfterLastKey, u);
}

void ChestRoomManager::OnInit() {
  // Noted at the start because OnEnd must judge the level that was played, and these states may
  // have changed by then.
  wasBonusLevel = BonusLevelActive();
  wasChallengeLevel = ChallengeActive();
  keyAdded = false;
}

void ChestRoomManager::OnEnd() {
  // A key picked up restarts the count even in a bonus or challenge level. Without one, such
  // levels leave it as it was, and an ordinary level adds one: from 0, two ordinary levels without
  // a key make the next draw use entry 2.
  if (keyAdded)
    sessionsAfterLastKey = 0;
  else if (!wasBonusLevel && !wasChallengeLevel)
    sessionsAfterLastKey += 1;
}

void ChestRoomManager::OnAddKey() {
  // With the keys full, nothing is marked as added, so the count of levels since the last key is
  // not reset either.
  if (keyCount >= MAX_KEYS) return;
  keyAdded = true;
  keyCount += 1;
  Save();
  if (SfxManager* sfx = AudioManager::Sfx()) sfx->Play(SFX_SET, KEY_PICKUP_SOUND);
}

void ChestRoomManager::OnConsumeKey() {
  // Without a key there is nothing to spend, so nothing is saved or announced.
  if (keyCount <= 0) return;
  keyCount -= 1;
  Save();
  Raise(Events::ChestRoom::KeyCountChanged(keyCount));
}

void ChestRoomManager::OnRefillKey() {
  // Fills up from any count. It leaves keyAdded alone, so a refill does not restart the count of
  // levels since the last key.
  keyCount = MAX_KEYS;
  Save();
  Raise(Events::ChestRoom::KeyCountChanged(keyCount));
}

void ChestRoomManager::SetKeyCount(int32_t count) {
  keyCount = count;
  Save();
  Raise(Events::ChestRoom::KeyCountChanged(count));
}

void ChestRoomManager::Load() {
  // Without a file the count starts at zero and is written at once, so later loads find one.
  if (!GameSave::Exists(SAVE_FILE_NAME)) {
    InitFirstTime();
    return;
  }
  GameSave save(GameSave::Type::READ, -1);
  save.Load(SAVE_FILE_NAME);
  keyCount = save.ReadInt(0);
}

void ChestRoomManager::InitFirstTime() {
  keyCount = 0;
  Save();
}

void ChestRoomManager::Save() {
  GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
  save.WriteInt(keyCount);
  save.Save(SAVE_FILE_NAME);
}
