#pragma once
// A daily mission: a counter with a target that hears game events. Progress never passes the
// target; the first time it reaches it the mission announces its completion (once per process),
// and every change is announced so the series file and the screen follow. A mission hears its
// events only while it is incomplete, and not at all once it is destroyed: a replaced mission
// counts nothing.
//
// Kinds are made through Create, which runs the kind's Init (target and subscriptions) once the
// object is whole.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "kernel/events/EventManager.h"
#include "kernel/events/EventOwner.h"

class IDailyMission {
 public:
  virtual ~IDailyMission();
  IDailyMission(const IDailyMission&) = delete;
  IDailyMission& operator=(const IDailyMission&) = delete;

  template <class Kind, class... Args>
  static std::unique_ptr<Kind> Create(Args... args) {
    std::unique_ptr<Kind> mission(new Kind(args...));
    IDailyMission& base = *mission;
    base.Init();
    base.AfterInit();
    return mission;
  }

  int32_t Progress() const { return progress; }
  int32_t Target() const { return target; }
  int32_t Difficulty() const { return difficulty; }
  bool RewardCollected() const { return rewardCollected; }
  void SetRewardCollected(bool collected) { rewardCollected = collected; }
  bool IsCompleted() const { return progress >= target; }

  void SetProgress(int32_t value);
  // Saturates instead of overflowing: gem and score counts come from outside.
  void AddProgress(int32_t count);
  int32_t GetReward(int32_t rewardBase) const { return rewardBase * difficulty; }
  virtual std::string GetDescription() const = 0;

 protected:
  IDailyMission(int32_t difficulty, int32_t progress, bool rewardCollected)
      : progress(progress), rewardCollected(rewardCollected), difficulty(difficulty) {}

  // Sets the target and subscribes to the kind's events.
  virtual void Init() = 0;
  // What a kind does once its target is set (the special mission sets its target here).
  virtual void AfterInit() {}
  void OnFinished();

  template <class Event>
  void AddEventListener(std::function<void(const Event&)> callback) {
    if (EventManager* events = EventManager::instance.Get())
      events->AddListener<Event>(Owner(), [this, callback = std::move(callback)](const Event& event) {
        if (progress < target) callback(event);
      });
  }
  template <class Event>
  void AddEventListener(std::function<void()> callback) {
    if (EventManager* events = EventManager::instance.Get())
      events->AddListener<Event>(Owner(), [this, callback = std::move(callback)] {
        if (progress < target) callback();
      });
  }

  int32_t progress = 0;
  int32_t target = 0;
  bool rewardCollected = false;
  int32_t difficulty = 0;

 private:
  EventOwner Owner() const;

  bool finished_ = false;
};
