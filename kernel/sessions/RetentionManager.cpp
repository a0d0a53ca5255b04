/*
 * Counts the consecutive calendar days on which the program runs and keeps the count in a save
 * file. A step in the loading queue loads the state and then starts a routine that calls CheckDay
 * again and again. A cloud save that arrives later reloads the same fields, and the next check
 * goes on from them.
 */
#include "kernel/sessions/RetentionManager.h"

#include "kernel/app/Singleton.h"
#include "kernel/events/EventManager.h"
#include "kernel/events/ServiceEvents.h"
#include "kernel/loading/ResourceManager.h"
#include "kernel/save/GameSave.h"
#include "kernel/sessions/LocalDateTime.h"

engine::Handle<RetentionManager> RetentionManager::instance;

void RetentionManager::OnCreate() { Singleton::SetInstance(this, instance); }

void RetentionManager::OnFirstFrame() {
  // The queued step may run after this component is gone, so it holds a handle and tests it.
  engine::Handle<RetentionManager> self(this);
  if (ResourceManager* loading = ResourceManager::instance.Get()) {
    loading->AddToLoadingQueue(
        [self] {
          if (!self) return;
          // Must come before the daily check, which would otherwise judge and save the unloaded
          // fields.
          self->Load();
          self->StartRoutine(self->DailyCheck());
        },
        STEP_NAME, false);
  }
  if (EventManager* events = EventManager::instance.Get())
    events->AddListener<Events::DataStorage::CloudSaveLoaded>(this, [this] { Load(); });
}

void RetentionManager::Load() {
  if (!GameSave::Exists(SAVE_FILE_NAME)) {
    firstTime = consecutiveStartTime = LocalDateTime::Now();
    consecutiveDayCount = 1;
    Save();
    return;
  }
  GameSave save(GameSave::Type::READ, -1);
  save.Load(SAVE_FILE_NAME);
  // The fields have no names in the file, so this order must match the writes in Save.
  firstTime = save.ReadLong(0);
  consecutiveStartTime = save.ReadLong(0);
  consecutiveDayCount = save.ReadInt(0);
}

void RetentionManager::Save() {
  GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
  save.WriteLong(firstTime);
  save.WriteLong(consecutiveStartTime);
  save.WriteInt(consecutiveDayCount);
  save.Save(SAVE_FILE_NAME);
}

// Whole calendar dates are compared, so a run survives the end of a month and a date a month
// later is not mistaken for the next day.
void RetentionManager::CheckDay() {
  int64_t now = LocalDateTime::Now();
  int64_t start = LocalDateTime::DayNumber(consecutiveStartTime);
  // A run that starts on day 100 with a count of 3 has last = 102 and next = 103. Day 102 changes
  // nothing, day 103 makes the count 4, and any other day, even an earlier one after the clock was
  // set back, starts a new run at 1.
  int64_t last = start + consecutiveDayCount - 1;
  int64_t next = start + consecutiveDayCount;
  int64_t today = LocalDateTime::DayNumber(now);
  if (today != last && today != next) {
    consecutiveDayCount = 1;
    consecutiveStartTime = now;
    Save();
  } else if (today == next) {
    consecutiveDayCount += 1;
    Save();
  }
}

engine::Routine RetentionManager::DailyCheck() {
  for (;;) {
    CheckDay();
    co_await engine::WaitSeconds{DAILY_CHECK_INTERVAL};
  }
}
