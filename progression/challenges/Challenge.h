#pragma once
// One challenge of the fifteen: whether it was ever finished, whether it is the one being tried,
// whether that try is over, and whether its unlock video was watched. Its event listeners run
// only while it is the active challenge, so only the challenge being tried reacts to a win.

#include <cstdint>
#include <functional>
#include <utility>

#include "kernel/events/EventManager.h"

class Challenge {
 public:
  virtual ~Challenge() = default;
  // Listeners hold this challenge's address.
  Challenge(const Challenge&) = delete;
  Challenge& operator=(const Challenge&) = delete;

  virtual int32_t GetTargetProgress() const = 0;

  bool IsFinishedOnce() const { return finished; }
  void SetFinished(bool value) { finished = value; }
  // Activating a challenge that was not active starts a new try.
  void SetActive(bool value);
  bool IsActive() const { return active; }
  void SetProgress(int32_t value);
  int32_t GetProgress() const { return progress; }
  bool IsTryOver() const { return tryOver; }
  void SetTryOver() { tryOver = true; }
  void OnFail() { tryOver = true; }
  bool IsSpecialUnlockConditionComplete() const { return specialUnlockConditionComplete; }
  void SetSpecialUnlockConditionComplete(bool complete) { specialUnlockConditionComplete = complete; }

 protected:
  // `owner` is the manager holding this challenge: the bus drops the listeners with it.
  explicit Challenge(EventOwner owner);

  // Saves the manager's file the first time the challenge is finished.
  virtual void OnFinished();

  template <GameEvent T>
  void AddEventListener(std::function<void()> callback) {
    if (EventManager* events = EventManager::instance.Get())
      events->AddListener<T>(owner_, [this, callback = std::move(callback)] {
        if (active) callback();
      });
  }

 private:
  EventOwner owner_;
  int32_t progress = 0;
  bool finished = false;
  bool active = false;
  bool tryOver = true;
  bool specialUnlockConditionComplete = false;
};
