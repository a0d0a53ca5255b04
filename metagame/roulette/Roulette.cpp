/*
 * Tracks when the prize wheel may spin and which sectors are already won. The first frame reads
 * the configuration and queues Init, which loads the save; a cloud save loaded later runs Load
 * again. A free spin goes through OnNormalSpin, which moves the timer in memory, and then
 * OnSelected, which records the sector and saves. CanSpinFree needs an empty list of won sectors
 * and CanSpinExtra a filled one, so the two are never true together.
 */
#include "metagame/roulette/Roulette.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/ConfigAsset.h"
#include "kernel/app/Singleton.h"
#include "kernel/console/DebugConsole.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ServiceEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/sessions/LocalDateTime.h"
#include "services/notifications/NotificationManager.h"

engine::Handle<Roulette> Roulette::instance;

namespace {

constexpr int64_t SecondsToTicks(int64_t seconds) { return seconds * LocalDateTime::TICKS_PER_SECOND; }

}  // namespace

void Roulette::ReadFields(engine::FieldReader& fields) { fields.Read("config", configPath); }

void Roulette::OnFirstFrame() {
  Singleton::SetInstance(this, instance);
  if (!configPath.empty()) {
    // If the asset does not load, config keeps the values it had.
    if (auto loaded = engine::LoadConfigAsset<RouletteConfig>(configPath)) config = std::move(*loaded);
  }
  CheckConfig();
  engine::Handle<Roulette> self(this);
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([self] { if (self) self->Init(); }, STEP_NAME,
                               std::vector<std::string>{NotificationManager::STEP_NAME}, false);
  if (EventManager* events = EventManager::instance.Get())
    events->AddListener<Events::DataStorage::CloudSaveLoaded>(this, [this] { Load(); });
}

void Roulette::Init() {
  InitConsoleCommands();
  Load();
  if (IsReady()) {
    usedIndices_.clear();  // the file keeps them until its next write
  } else if (config.testMode) {
    // In test mode a stored wait is replaced by a short one, 20 seconds from loading.
    nextTime_ = LocalDateTime::Now() + SecondsToTicks(TEST_MODE_LOAD_SECONDS);
  }
}

void Roulette::InitConsoleCommands() {
  engine::Handle<Roulette> self(this);
  DebugConsole::AddCommand(
      "reset", "Resets the timer", [self] { if (self) self->OverrideSetReady(); }, CONSOLE_NAMESPACE);
}

void Roulette::CheckConfig() const {
  for (const std::string& fault : config.Faults()) engine::Log::Error("Prize wheel configuration: " + fault, ToString());
}

bool Roulette::IsReady() const { return nextTime_ < LocalDateTime::Now(); }

void Roulette::OnNormalSpin() {
  waitCycleCount_ += 1;
  // The hours are widened to 64 bits before multiplying; 24 hours become 86,400 seconds, then
  // ticks.
  int64_t wait = config.testMode ? SecondsToTicks(TEST_MODE_SPIN_SECONDS) : SecondsToTicks(int64_t{config.waitHours} * 3600);
  nextTime_ = LocalDateTime::Now() + wait;
  spinTimerUnsaved_ = true;
}

void Roulette::OnSelected(int32_t rewardIndex) {
  // A repeated sector returns before the flag is looked at, so a pending timer stays pending and
  // nothing is saved.
  if (!IsRewardAvailable(rewardIndex)) return;
  usedIndices_.push_back(rewardIndex);
  // Set only by a free spin, so extra spins in the same period save their sector without
  // scheduling the reminder again.
  if (spinTimerUnsaved_) {
    spinTimerUnsaved_ = false;
    ScheduleNotification(nextTime_);
  }
  Save();
}

bool Roulette::IsRewardAvailable(int32_t index) const {
  return std::find(usedIndices_.begin(), usedIndices_.end(), index) == usedIndices_.end();
}

void Roulette::ResetRewards() {
  usedIndices_.clear();
  Save();
}

void Roulette::OverrideSetReady() {
  waitCycleCount_ += 1;
  // IsReady compares strictly, so it turns true once the clock has passed this very tick. Won
  // sectors stay listed.
  nextTime_ = LocalDateTime::Now();
}

void Roulette::ScheduleNotification(int64_t time) {
  if (NotificationManager* notifications = NotificationManager::instance.Get())
    notifications->Schedule(NOTIFICATION_ID, time, NOTIFICATION_TITLE, NOTIFICATION_TEXT, NotificationFeel::PRIZE);
}

const Roulette::PrizeData* Roulette::PrizeAt(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(config.prizes.size())) return nullptr;
  return &config.prizes[static_cast<size_t>(index)];
}

// The result has SECTOR_COUNT entries even when fewer prizes are configured, so an index is the
// sector itself. Negative chances count as 0.
std::vector<int32_t> Roulette::SectorWeights() const {
  std::vector<int32_t> weights(RouletteConfig::SECTOR_COUNT, 0);
  for (int32_t i = 0; i < RouletteConfig::SECTOR_COUNT; ++i) {
    const PrizeData* prize = PrizeAt(i);
    if (prize && IsRewardAvailable(i)) weights[static_cast<size_t>(i)] = std::max(prize->chance, 0);
  }
  return weights;
}

bool Roulette::HasDrawableSector() const {
  std::vector<int32_t> weights = SectorWeights();
  return std::any_of(weights.begin(), weights.end(), [](int32_t weight) { return weight > 0; });
}

bool Roulette::CanSpinFree() const { return IsReady() && usedIndices_.empty() && HasDrawableSector(); }

bool Roulette::CanSpinExtra() const {
  // The count includes the free spin's sector, hence <=. With maxAdSpins at 3, extra spins are
  // offered at 1, 2 and 3 won sectors and refused at 4.
  return !usedIndices_.empty() && GetUsedRewardsCount() <= config.maxAdSpins && HasDrawableSector();
}
