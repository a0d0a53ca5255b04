/*
 * Holds the lock state, the worn state and the current skin of the configured packs, and answers
 * lookups on them. The configuration is read at creation; the queued loading step then sets the
 * defaults, creates the challenges and loads the save file over both. A won skin travels from its
 * finished challenge to UnlockSkin, which sends an event and then saves. Current skins and lookup
 * results are plain pointers into the skin lists of config, so those lists must not grow, shrink
 * or be replaced while such pointers are in use.
 */
#include "metagame/skins/SkinsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/ConfigAsset.h"
#include "engine/scene/GameObject.h"
#include "kernel/app/Singleton.h"
#include "kernel/events/CoreEvents.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/events/ServiceEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/messages/MessageManager.h"
#include "metagame/skins/SkinsMenu.h"

engine::Handle<SkinsManager> SkinsManager::instance;

void SkinsManager::ReadFields(engine::FieldReader& fields) { fields.Read("config", configPath); }

void SkinsManager::OnCreate() {
  Singleton::SetInstance(this, instance);
  if (configPath.empty()) return;
  // A damaged asset is logged by the loader; the game then has no skins rather than a crash.
  if (auto loaded = engine::LoadConfigAsset<SkinsConfig>(configPath)) config = std::move(*loaded);
}

void SkinsManager::OnFirstFrame() {
  // The queued step may run after this component is gone; the handle then reads as empty and Init
  // is skipped.
  engine::Handle<SkinsManager> self(this);
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([self] { if (self) self->Init(); }, STEP_NAME, false);
  if (EventManager* events = EventManager::instance.Get()) {
    events->AddListener<Events::Core::Init>(this, [this] { OnInit(); });
    events->AddListener<Events::Core::End>(this, [this] { Save(); });
    // A cloud save calls Load rather than Init, which would add the console commands a second
    // time.
    events->AddListener<Events::DataStorage::CloudSaveLoaded>(this, [this] { Load(); });
  }
}

// The skins screen builds its pages at the first game-scene start; later starts find them built.
void SkinsManager::OnInit() {
  MessageManager* messages = MessageManager::instance.Get();
  engine::GameObject* screen = messages ? messages->AskSceneObject("SkinsMenu") : nullptr;
  if (SkinsMenu* menu = screen ? screen->GetComponent<SkinsMenu>() : nullptr) menu->Populate();
}

// Load comes last because it lays the saved state over the defaults, and the skin records carry
// challenge progress, so the challenges must exist by then.
void SkinsManager::Init() {
  InitSkins();
  InitChallenges();
  InitConsoleCommands();
  Load();
}

void SkinsManager::InitSkins() {
  currentSkin_.clear();
  for (SkinPack& pack : config.skinPacks) {
    if (pack.skins.empty()) {
      LogEmptyPack(pack.id);
      continue;
    }
    currentSkin_[pack.id] = &pack.skins.front();
    for (size_t i = 0; i < pack.skins.size(); ++i) {
      // The first skin starts unlocked and worn, the others locked and unworn. A fresh pack of
      // three thus has two locked skins and none that counts as new.
      pack.skins[i].SetLocked(i != 0);
      pack.skins[i].SetSelectedOnce(i == 0);
    }
  }
}

// Custom skins get no challenge. Running this again destroys the old challenges, so pointers from
// an earlier FindChallenge end here.
void SkinsManager::InitChallenges() {
  challenges_.clear();
  for (const SkinPack& pack : config.skinPacks)
    for (const UnlockableSkin& skin : pack.skins)
      challenges_.push_back(std::make_unique<SampleSkinChallengeBuy>(pack.id, skin.id));
}

UnlockableSkin* SkinsManager::GetCurrentSkin(std::string_view type) {
  SkinPack* pack = GetSkinPack(type);
  if (!pack) return nullptr;
  // The map's transparent comparison lets find take the string_view without building a string.
  auto found = currentSkin_.find(type);
  if (found != currentSkin_.end() && found->second) return found->second;
  // Before the loading step has run, gameplay still gets a skin to build with.
  if (pack->skins.empty()) {
    LogEmptyPack(pack->id);
    return nullptr;
  }
  return &pack->skins.front();
}

// The data loader refuses such packs; one built in code wears nothing rather than crash.
void SkinsManager::LogEmptyPack(std::string_view id) const {
  engine::Log::Error("Skin pack \"" + std::string(id) + "\" has no skins", ToString());
}

void SkinsManager::SetCurrentSkin(std::string_view type, std::string_view id) {
  UnlockableSkin* skin = FindSkin(type, id);
  // Choosing the skin already worn neither writes the file nor sends an event.
  if (!skin || GetCurrentSkin(type) == skin) return;
  currentSkin_[std::string(type)] = skin;
  if (!skin->IsSelectedOnce()) skin->SetSelectedOnce(true);
  // Saved before the event, so listeners run with the choice already stored.
  Save();
  if (EventManager* events = EventManager::instance.Get())
    events->Call(Events::Skins::SkinChanged(std::string(type), skin));
}

// Searches the regular skins; custom ones come from GetCustomSkin.
UnlockableSkin* SkinsManager::FindSkin(std::string_view type, std::string_view id) {
  SkinPack* pack = GetSkinPack(type);
  if (!pack) return nullptr;
  auto found = std::find_if(pack->skins.begin(), pack->skins.end(), [id](const UnlockableSkin& s) { return s.id == id; });
  return found == pack->skins.end() ? nullptr : &*found;
}

// Both ids must match, because two packs may use the same skin id, such as "default".
SampleSkinChallenge* SkinsManager::FindChallenge(std::string_view skinType, std::string_view skinId) {
  for (const auto& challenge : challenges_)
    if (challenge->GetSkinType() == skinType && challenge->GetId() == skinId) return challenge.get();
  return nullptr;
}

void SkinsManager::UnlockSkin(std::string_view type, std::string_view id) {
  UnlockableSkin* skin = FindSkin(type, id);
  // An open skin is left alone, so finishing its challenge does not mark it as new again or repeat
  // the event.
  if (!skin || !skin->IsLocked()) return;
  skin->SetLocked(false);
  skin->SetSelectedOnce(false);
  if (EventManager* events = EventManager::instance.Get()) events->Call(Events::Skins::SkinUnlocked(std::string(id)));
  // Saving in the middle of a read would store a state that is only partly loaded, so the need to
  // write is just noted.
  if (reading_)
    unlockedWhileReading_ = true;
  else
    Save();
}

// The bounds check of at() throws std::out_of_range for a bad index, whereas GetSkin returns null.
const std::string& SkinsManager::GetSkinPackId(int32_t index) const {
  return config.skinPacks.at(static_cast<size_t>(index)).id;
}

// The first pack with the id wins; -1 means there is none.
int32_t SkinsManager::GetSkinPackIndex(std::string_view id) const {
  for (size_t i = 0; i < config.skinPacks.size(); ++i)
    if (config.skinPacks[i].id == id) return static_cast<int32_t>(i);
  return -1;
}

SkinsManager::SkinPack* SkinsManager::GetSkinPack(std::string_view id) {
  int32_t index = GetSkinPackIndex(id);
  return index < 0 ? nullptr : &config.skinPacks[static_cast<size_t>(index)];
}

// An unknown pack counts 0 skins, so a loop over it simply does not run.
int32_t SkinsManager::GetSkinCount(std::string_view type) {
  SkinPack* pack = GetSkinPack(type);
  return pack ? static_cast<int32_t>(pack->skins.size()) : 0;
}

int32_t SkinsManager::GetSkinCount() const {
  size_t count = 0;
  for (const SkinPack& pack : config.skinPacks) count += pack.skins.size();
  return static_cast<int32_t>(count);
}

UnlockableSkin* SkinsManager::GetSkin(std::string_view type, int32_t index) {
  SkinPack* pack = GetSkinPack(type);
  if (!pack || index < 0 || static_cast<size_t>(index) >= pack->skins.size()) return nullptr;
  return &pack->skins[static_cast<size_t>(index)];
}

// Goes on to later packs with the same id when the first lacks the skin, unlike the lookups
// through GetSkinPack.
UnlockableSkin* SkinsManager::GetCustomSkin(std::string_view type, std::string_view id) {
  for (SkinPack& pack : config.skinPacks) {
    if (pack.id != type) continue;
    for (UnlockableSkin& skin : pack.customSkins)
      if (skin.id == id) return &skin;
  }
  return nullptr;
}

int32_t SkinsManager::GetSkinPrice(std::string_view pack, int32_t pageIndex) {
  SkinPack* found = GetSkinPack(pack);
  if (!found) return 0;
  const std::vector<int32_t>& prices = found->prices;
  // Must be tested before size() - 1, which would wrap to a huge index on an empty list.
  if (prices.empty()) {
    engine::Log::Error("Skin pack \"" + std::string(pack) + "\" has no prices", ToString());
    return 0;
  }
  size_t last = prices.size() - 1;
  // A negative page also gets the last price. With prices 100 and 200, page 0 costs 100, and pages
  // 1, 5 and -1 cost 200.
  return pageIndex >= 0 && static_cast<size_t>(pageIndex) < last ? prices[static_cast<size_t>(pageIndex)]
                                                                 : prices[last];
}

glm::vec3 SkinsManager::GetSkinPackMenuRotation(std::string_view id) {
  SkinPack* pack = GetSkinPack(id);
  return pack ? pack->menuRotation : glm::vec3(0);
}

SkinAnimation SkinsManager::GetSkinPackMenuElementAnimation(std::string_view id) {
  SkinPack* pack = GetSkinPack(id);
  return pack ? pack->menuElementAnimation : SkinAnimation::NONE;
}

int32_t SkinsManager::GetNewUnplayedSkinCount(std::optional<std::string_view> packId) const {
  int32_t count = 0;
  for (const SkinPack& pack : config.skinPacks) {
    if (packId && pack.id != *packId) continue;
    for (const UnlockableSkin& skin : pack.skins)
      if (!skin.locked && !skin.selectedOnce) ++count;
  }
  return count;
}

int32_t SkinsManager::GetLockedSkinCount() const {
  int32_t count = 0;
  for (const SkinPack& pack : config.skinPacks)
    for (const UnlockableSkin& skin : pack.skins)
      if (skin.locked) ++count;
  return count;
}

// Derived from the other two counts, so locked and unlocked add up to the total. Custom skins are
// in none of them.
int32_t SkinsManager::GetUnlockedSkinCount() const { return GetSkinCount() - GetLockedSkinCount(); }
