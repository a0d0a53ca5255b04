/*
 * Runs the claim timer of the daily reward and keeps it in a save file. The configuration is read
 * at creation, and the saved state follows later as a loading step queued on the first frame.
 * After that OnClaim moves the timer, renews the notification and saves, while the readiness
 * checks compare the stored instant with the local clock.
 */
#include "metagame/daily/DailyReward.h"

#include "engine/data/ConfigAsset.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/save/GameSave.h"
#include "kernel/sessions/LocalDateTime.h"
#include "services/notifications/NotificationManager.h"

void DailyReward::ReadFields(engine::FieldReader& fields) { fields.Read("config", configPath); }

void DailyReward::OnCreate() {
  if (configPath.empty()) return;
  if (auto loaded = engine::LoadConfigAsset<DailyRewardConfig>(configPath)) config = std::move(*loaded);
}

void DailyReward::OnFirstFrame() {
  // The step may run after this component is gone; the handle then turns it into a no-op.
  engine::Handle<DailyReward> self(this);
  if (ResourceManager* loading = ResourceManager::instance.Get())
    loading->AddToLoadingQueue([self] { if (self) self->Init(); }, STEP_NAME, false);
}

int64_t DailyReward::Period() const {
  // Widened before multiplying: 24 hours give 86400 seconds, then ticks, all in 64 bits.
  int64_t seconds = config.testMode ? TEST_MODE_SECONDS : int64_t{config.waitHours} * 3600;
  return seconds * LocalDateTime::TICKS_PER_SECOND;
}

bool DailyReward::IsReady() const { return nextTime_ < LocalDateTime::Now(); }

// Written without the difference, which a damaged instant could overflow.
bool DailyReward::IsReadyAgain() const { return nextTime_ < LocalDateTime::Now() - Period(); }

void DailyReward::OverrideSetReady() { nextTime_ = LocalDateTime::Now() + Period(); }

// Both fields change before Save, so the file holds the new count together with its instant.
void DailyReward::OnClaim(int64_t nextTime) {
  claimedRewardsCount_ += 1;
  nextTime_ = nextTime;
  ScheduleNotification(nextTime);
  Save();
}

void DailyReward::ScheduleNotification(int64_t time) {
  if (NotificationManager* notifications = NotificationManager::instance.Get())
    notifications->Schedule(NOTIFICATION_ID, time, NOTIFICATION_TITLE, NOTIFICATION_TEXT, NotificationFeel::PRIZE);
}

void DailyReward::Load() {
  if (!GameSave::Exists(SAVE_FILE_NAME)) {
    InitFirstTime();
    return;
  }
  GameSave save(GameSave::Type::READ, -1);
  save.Load(SAVE_FILE_NAME);
  // Must follow the order of writing in Save: the instant first, then the count.
  nextTime_ = save.ReadLong(0);
  claimedRewardsCount_ = save.ReadInt(0);
}

void DailyReward::InitFirstTime() {
  claimedRewardsCount_ = 0;
  // The first day opens as soon as the clock passes this instant; its notification comes an hour
  // later.
  nextTime_ = LocalDateTime::Now();
  ScheduleNotification(nextTime_ + 3600 * LocalDateTime::TICKS_PER_SECOND);
  Save();
}

void DailyReward::Save() {
  GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
  save.WriteLong(nextTime_);
  save.WriteInt(claimedRewardsCount_);
  save.Save(SAVE_FILE_NAME);
}
