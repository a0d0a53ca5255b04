// Roulette's save file "roulette.bin": the version, the next free spin's instant as local ticks
// (int64), the waiting-period count, the number of won sectors and each of them (int32).
#include <string>

#include "engine/core/Log.h"
#include "kernel/save/GameSave.h"
#include "kernel/sessions/LocalDateTime.h"
#include "metagame/roulette/Roulette.h"

namespace {

constexpr size_t INDEX_BYTES = 4;

void LogFault(const std::string& text) { engine::Log::Error(text, std::string("save \"") + Roulette::SAVE_FILE_NAME + "\""); }

}  // namespace

void Roulette::Save() {
  GameSave save(GameSave::Type::WRITE, SAVE_FILE_VERSION);
  save.WriteLong(nextTime_);
  save.WriteInt(waitCycleCount_);
  save.WriteInt(GetUsedRewardsCount());
  for (int32_t index : usedIndices_) save.WriteInt(index);
  save.Save(SAVE_FILE_NAME);
}

void Roulette::Load() {
  if (!GameSave::Exists(SAVE_FILE_NAME)) {
    InitFirstTime();
    return;
  }
  GameSave save(GameSave::Type::READ, -1);
  save.Load(SAVE_FILE_NAME);
  nextTime_ = save.ReadLong(0);
  if (nextTime_ < 0 || nextTime_ > MAX_TICKS) {
    LogFault("Next free spin at tick " + std::to_string(nextTime_) + ", outside the years 1 to 9999; ready now");
    nextTime_ = 0;
  }
  waitCycleCount_ = save.ReadInt(0);
  ReadUsedIndices(save);
  spinTimerUnsaved_ = false;
}

// A count is trusted only as far as the bytes left hold entries; a sector outside the wheel or
// won twice cannot be, and is dropped.
void Roulette::ReadUsedIndices(GameSave& save) {
  int32_t count = save.ReadInt(0);
  size_t available = save.RemainingBytes() / INDEX_BYTES;
  if (count > 0 && static_cast<size_t>(count) > available) {
    LogFault("Save holds " + std::to_string(available) + " of " + std::to_string(count) +
             " won sectors; the rest is missing");
    count = static_cast<int32_t>(available);
  }
  usedIndices_.clear();
  for (int32_t i = 0; i < count; ++i) {
    int32_t index = save.ReadInt(-1);
    if (index < 0 || index >= RouletteConfig::SECTOR_COUNT) {
      LogFault("Won sector " + std::to_string(index) + " is not on the wheel; dropped");
    } else if (!IsRewardAvailable(index)) {
      LogFault("Won sector " + std::to_string(index) + " is listed twice; dropped");
    } else {
      usedIndices_.push_back(index);
    }
  }
}

void Roulette::InitFirstTime() {
  waitCycleCount_ = 0;
  nextTime_ = LocalDateTime::Now();
  usedIndices_.clear();
  spinTimerUnsaved_ = false;
  ScheduleNotification(nextTime_ + FIRST_NOTIFICATION_SECONDS * LocalDateTime::TICKS_PER_SECOND);
  Save();
}
