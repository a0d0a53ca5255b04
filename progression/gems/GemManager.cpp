/*
 * Applies pay and spend events to the gem balance and writes it to the save file. The listeners
 * are attached on the first frame, while the console commands and the first Load() wait for the
 * loading step. The add and spend commands raise the same events as the game, so they pass the
 * same checks, saving and announcement.
 */
#include "progression/gems/GemManager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "kernel/app/Singleton.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/console/DebugShortcuts.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ProgressionEvents.h"
#include "kernel/events/ServiceEvents.h"
#include "kernel/events/UiEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/save/GameSave.h"

engine::Handle<GemManager> GemManager::instance;

namespace {

constexpr const char* CONSOLE_NAMESPACE = "progression";
constexpr glm::vec3 CONSOLE_PARTICLES_POSITION{100, 100, 0};
constexpr int32_t CONSOLE_PARTICLE_COUNT = 20;

void Raise(auto event) {
  if (EventManager* events = EventManager::instance.Get()) events->Call(event);
}

// The absolute value of a typed count; the most negative int has none and counts as the largest.
int32_t Magnitude(int32_t value) {
  return value == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : std::abs(value);
}

}  // namespace

void GemManager::OnCreate() { Singleton::SetInstance(this, instance); }

void GemManager::OnFirstFrame() {
  engine::Handle<GemManager> self(this);
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([self] { if (self) self->Initialize(); }, STEP_NAME, false);
  EventManager* events = EventManager::instance.Get();
  if (!events) return;
  using namespace Events::Progression;
  events->AddListener<AddGems>(this, std::function<void(const AddGems&)>([this](const AddGems& e) { OnAddGems(e.count); }));
  events->AddListener<SpendGems>(
      this, std::function<void(const SpendGems&)>([this](const SpendGems& e) { OnSpendGems(e.count); }));
  // Only the count for the level starts over here; the balance carries on.
  events->AddListener<Start>(this, [this] { currentLevelGemsCollected = 0; });
  events->AddListener<Win>(this, [this] { SaveAndAnnounce(); });
  events->AddListener<Fail>(this, [this] { SaveAndAnnounce(); });
  events->AddListener<Events::DataStorage::CloudSaveLoaded>(this, [this] { Load(); });
}

void GemManager::Initialize() {
  RegisterConsoleCommands();
  Load();
}

// A count of 0 is no payment at all, and a negative one would charge where it means to pay.
void GemManager::OnAddGems(int32_t count) {
  if (count < 0) {
    engine::Log::Error("Refused to add a negative number of gems: " + std::to_string(count), ToString());
    return;
  }
  if (count == 0) return;
  gemCount = gemCountLimit_.Add(gemCount, count, ToString());
  // A payment of 50 is written now. A single gem only raises the level's count and waits for a
  // win, a fail or the next larger payment, whose Save() writes the whole balance.
  if (count > 1)
    Save();
  else
    currentLevelGemsCollected += 1;
  AnnounceGemCount();
}

void GemManager::OnSpendGems(int32_t count) {
  if (count < 0) {
    engine::Log::Error("Refused to spend a negative number of gems: " + std::to_string(count), ToString());
    return;
  }
  // A charge above the balance is dropped whole: with 30 gems, a charge of 50 leaves 30, writes
  // nothing and announces nothing.
  if (gemCount < count) return;
  gemCount -= count;
  Save();
  AnnounceGemCount();
}

void GemManager::SaveAndAnnounce() {
  Save();
  AnnounceGemCount();
}

void GemManager::AnnounceGemCount() { Raise(Events::Progression::GemCountChanged(gemCount)); }

void GemManager::Load() {
  if (!GameSave::Exists(SAVE_FILE_NAME)) {
    // Without a file the balance starts at 0 and is written immediately.
    InitFirstTime();
    return;
  }
  GameSave save(GameSave::Type::READ, -1);
  save.Load(SAVE_FILE_NAME);
  gemCount = save.ReadInt(0);
}

void GemManager::InitFirstTime() {
  gemCount = 0;
  Save();
}

void GemManager::Save() {
  GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
  save.WriteInt(gemCount);
  save.Save(SAVE_FILE_NAME);
}

void GemManager::RegisterConsoleCommands() {
  engine::Handle<GemManager> self(this);
  // Wraps a method so that the console keeps a handle, not a pointer: a command typed after the
  // manager is gone does nothing.
  auto bind = [self](void (GemManager::*method)(int32_t)) {
    return [self, method](int32_t value) {
      if (self) (self.Get()->*method)(value);
    };
  };
  DebugConsole::AddCommand("setgems", "Sets the number of gems", bind(&GemManager::SetGemsCommand), CONSOLE_NAMESPACE);
  DebugConsole::AddCommand("addgems", "Adds the desired amount of gems", bind(&GemManager::AddGemsCommand),
                           CONSOLE_NAMESPACE);
  DebugConsole::AddCommand("spendgems", "Spends the desired amount of gems", bind(&GemManager::SpendGemsCommand),
                           CONSOLE_NAMESPACE);
  DebugShortcuts::Add(engine::Key::G, "addgems 1000", "spendgems 1000");
}

void GemManager::SetGemsCommand(int32_t target) {
  // A negative target counts as 0. The target then becomes a difference: with 30 gems, 100 adds
  // 70, 10 spends 20 and 30 does nothing.
  target = std::max(target, 0);
  if (target > gemCount)
    AddGemsCommand(target - gemCount);
  else if (target < gemCount)
    SpendGemsCommand(gemCount - target);
}

void GemManager::AddGemsCommand(int32_t count) {
  if (count == 0) return;
  // Typing -5 pays 5, where OnAddGems() would refuse the negative count.
  int32_t amount = Magnitude(count);
  Raise(Events::Progression::AddGems(amount));
  if (amount >= 2) Raise(Events::UI::AddGemParticlesWorld(CONSOLE_PARTICLES_POSITION, CONSOLE_PARTICLE_COUNT));
}

void GemManager::SpendGemsCommand(int32_t count) {
  // Capping at the balance lets a large count empty it instead of being refused: with 300 gems,
  // 1000 spends 300. The cap comes before the absolute value, so -50 passes through it unchanged
  // and spends 50.
  Raise(Events::Progression::SpendGems(Magnitude(std::min(count, gemCount))));
}
