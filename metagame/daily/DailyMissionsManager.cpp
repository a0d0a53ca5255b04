/*
 * Runs the life of a mission series: loading, drawing, replacing and saving on progress. Creation
 * reads the configuration, the first frame queues Init behind the skins' step, and Init completes
 * the registry before Load draws from it. The missions sit in one list, the normal ones first and
 * the special one last, and much of the code relies on that order. Kinds and difficulties follow
 * from the series number and the registry order, so changing either changes the missions of a
 * saved series.
 */
#include "metagame/daily/DailyMissionsManager.h"

#include <limits>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/data/ConfigAsset.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/MetagameEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/random/QRandom.h"
#include "kernel/sessions/LocalDateTime.h"
#include "metagame/daily/FrameworkMissions.h"

namespace {

constexpr int32_t SERIES_LIMIT = std::numeric_limits<int32_t>::max();

// Computed unsigned because signed overflow is undefined. Series 12, index 2 gives 1202; series
// 42949673, index 0 wraps around to 4.
int32_t WrappingSeed(int32_t series, int32_t index) {
  return static_cast<int32_t>(static_cast<uint32_t>(series) * 100u + static_cast<uint32_t>(index));
}

}  // namespace

DailyMissionsManager::ListOfTypes& DailyMissionsManager::registeredMissions() {
  // A function's static is built on first use, so kinds can register before any manager exists.
  static ListOfTypes registry;
  return registry;
}

int32_t DailyMissionsManager::GetSeed(int32_t missionSeries, int32_t index) {
  return WrappingSeed(missionSeries, index);
}

int32_t DailyMissionsManager::SeriesAfterReset(int32_t series) {
  return series >= SERIES_LIMIT - 1 ? 1 : series + 1;
}

int32_t DailyMissionsManager::SeriesAfterLoad(int32_t series) { return series == SERIES_LIMIT ? 1 : series + 1; }

void DailyMissionsManager::ReadFields(engine::FieldReader& fields) { fields.Read("config", configPath); }

void DailyMissionsManager::OnCreate() {
  if (configPath.empty()) return;
  // When loading yields nothing, config keeps the values it had.
  if (auto loaded = engine::LoadConfigAsset<DailyMissionsConfig>(configPath)) config = std::move(*loaded);
}

void DailyMissionsManager::OnFirstFrame() {
  // The queued step may run after this component is gone; the handle is tested then, where a bare
  // this would dangle.
  engine::Handle<DailyMissionsManager> self(this);
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([self] { if (self) self->Init(); }, STEP_NAME,
                               std::vector<std::string>{"SkinsManager"}, false);
  if (EventManager* events = EventManager::instance.Get())
    events->AddListener<Events::Daily::Missions::MissionProgress>(this, [this] { OnMissionProgress(); });
}

void DailyMissionsManager::OnDestroy() {
  missions_.clear();
  // The registry belongs to the process's one series: a new manager starts from an empty one.
  registeredMissions().clear();
}

// These kinds are appended behind those already registered. Load comes last because it draws from
// the registry, and a kind added afterwards would change what the same series number gives.
void DailyMissionsManager::Init() {
  Register<Missions::WinMission>();
  Register<Missions::CollectGemMission>();
  Register<Missions::UnlockSkinMission>();
  Register<Missions::OpenChestsMission>();
  Register<Missions::SpinRouletteMission>();
  Load();
}

int64_t DailyMissionsManager::GetNextTime() const {
  // Widened before multiplying, so a large waitHours cannot overflow 32 bits. 24 hours give 86400
  // seconds.
  int64_t seconds = config.testMode ? TEST_MODE_SECONDS : int64_t{config.waitHours} * 3600;
  return LocalDateTime::Now() + seconds * LocalDateTime::TICKS_PER_SECOND;
}

bool DailyMissionsManager::IsReady() const { return nextTime_ < LocalDateTime::Now(); }

IDailyMission* DailyMissionsManager::GetMissionByIndex(int32_t index) const {
  if (index < 0 || index >= MissionCount()) return nullptr;
  return missions_[static_cast<size_t>(index)].get();
}

int32_t DailyMissionsManager::GetNotificationCount() const {
  if (IsReady() || lastSeenSeries_ < missionsSeries_) return 1;
  for (const auto& mission : missions_)
    if (mission->IsCompleted() && !mission->RewardCollected()) return 1;
  return 0;
}

std::optional<std::vector<int32_t>> DailyMissionsManager::DrawKinds(int32_t series, int32_t count) const {
  // Draws places in the registry, not kinds. The seed is that of index 0, so series 7 draws its
  // kinds with 700.
  std::vector<int32_t> places(registeredMissions().size());
  std::iota(places.begin(), places.end(), 0);
  auto drawn = Utils::QRandom::Randoms(places, count, WrappingSeed(series, 0));
  if (!drawn)
    engine::Log::Error("The registry holds " + std::to_string(places.size()) + " mission kinds, fewer than the " +
                           std::to_string(count) + " of a series",
                       ToString());
  return drawn;
}

bool DailyMissionsManager::BuildNormalMissions(int32_t series, const std::vector<std::pair<int32_t, bool>>& states) {
  // The draw comes before the first push, so a failure leaves missions_ untouched.
  auto kinds = DrawKinds(series, static_cast<int32_t>(states.size()));
  if (!kinds) return false;
  for (size_t i = 0; i < kinds->size(); ++i) {
    // Each mission has its own seed: in series 7 the difficulties come from 700, 701 and 702.
    int32_t difficulty = Utils::QRandom::Range(MIN_DIFFICULTY, MAX_DIFFICULTY + 1,
                                               GetSeed(series, static_cast<int32_t>(i)));
    const MissionKind& kind = registeredMissions()[static_cast<size_t>((*kinds)[i])];
    missions_.push_back(kind.create(difficulty, states[i].first, states[i].second));
  }
  return true;
}

// The normal missions must already be in the list, since the goal and the prize factor come from
// them: difficulties 1, 2 and 4 pass a count of 3 and a factor of 3.5.
void DailyMissionsManager::AppendSpecialMission(int32_t progress, bool collected, bool fresh) {
  int32_t difficultySum = 0;
  int32_t completed = 0;
  for (const auto& mission : missions_) {
    difficultySum += mission->Difficulty();
    completed += mission->IsCompleted() ? 1 : 0;
  }
  auto special = IDailyMission::Create<FinishMissionMission>(MissionCount(), progress, collected,
                                                             static_cast<float>(difficultySum) * 0.5f);
  // A kind complete from its creation announced itself before the special mission existed.
  if (fresh && completed > 0) special->SetProgress(completed);
  // Stays last: GetSpecialMissionIndex, ResetMissions and the save file all find the special
  // mission by that place.
  missions_.push_back(std::move(special));
}

void DailyMissionsManager::ResetMissions(bool ad) {
  // On an empty list the index is -1 and the lookup gives null, so nothing is kept. The reward
  // flag has to be read before the list is taken apart below.
  IDailyMission* oldSpecial = GetMissionByIndex(GetSpecialMissionIndex());
  bool keepSpecial = ad && oldSpecial && !oldSpecial->RewardCollected();
  if (!keepSpecial) nextTime_ = GetNextTime();
  missionsSeries_ = SeriesAfterReset(missionsSeries_);

  std::unique_ptr<IDailyMission> special;
  if (!missions_.empty()) {
    // Moved out before the clear, which would destroy it along with the normal missions.
    special = std::move(missions_.back());
    missions_.pop_back();
  }
  // Leaving missions stop hearing events at once.
  missions_.clear();
  if (!keepSpecial) special.reset();

  // A mission may report progress while the list is still incomplete, and Save refuses such a
  // list. The flag holds those saves back, and the single Save at the end writes the whole series.
  building_ = true;
  bool built = BuildNormalMissions(missionsSeries_, std::vector<std::pair<int32_t, bool>>(NORMAL_MISSION_COUNT));
  // If the registry was too small the list stays empty, a special mission held back is dropped
  // with the local pointer, and Save leaves the file alone.
  if (built) {
    if (special)
      missions_.push_back(std::move(special));
    else
      AppendSpecialMission(0, false, true);
  }
  building_ = false;
  Save();
}

void DailyMissionsManager::SetMissionRewardCollected(IDailyMission& mission) {
  mission.SetRewardCollected(true);
  Save();
}

void DailyMissionsManager::OnSeenMissions() {
  // Equal numbers end the "unseen" reason for the badge in GetNotificationCount.
  lastSeenSeries_ = missionsSeries_;
  Save();
}

void DailyMissionsManager::OnMissionProgress() {
  if (!building_) Save();
}
