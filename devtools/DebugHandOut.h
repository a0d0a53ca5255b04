#pragma once
// The machinery shared by the debug line and text managers. Code under development asks for an
// object with a life (0 = this frame only, above 0 = seconds of real time, below 0 = for ever) and
// forgets it; the updater takes it back when its life is over and the manager hands it out again,
// so drawing code that asks for the same number every frame reaches a steady number of objects.
// An object someone else destroyed is dropped wherever the pool or the in-use list is read, so it
// is never handed out again.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/FieldReader.h"
#include "engine/data/Prefab.h"
#include "engine/host/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace QInternal {

inline double DebugRealTime() { return engine::Engine::Get().clock().realtime(); }

// One object in use.
template <class T>
struct DebugUse {
  engine::Handle<T> object;
  int startFrame = 0;
  float duration = 0;
  double startTime = 0;
};

template <class T>
using DebugPool = std::deque<engine::Handle<T>>;

template <class T>
class DebugUpdater : public engine::Component {
 public:
  static bool IsDead(const DebugUse<T>& entry, int currentFrameCounter, double currentTime) {
    if (entry.duration == 0) return entry.startFrame < currentFrameCounter;
    return entry.duration > 0 && currentTime >= entry.startTime + entry.duration;
  }

  void SetPool(std::shared_ptr<DebugPool<T>> pool) { pool_ = std::move(pool); }

  void Add(T& object, float duration) {
    if (!uses_) uses_.emplace();
    uses_->push_back({engine::Handle<T>(&object), frameCounter_, duration, DebugRealTime()});
  }

  // Takes out the first object in use whose life is over; none when every one is alive. The
  // search resumes behind the entries already found alive since the last frame end.
  T* GetFree() {
    if (!uses_) return nullptr;
    const double now = DebugRealTime();
    for (size_t i = static_cast<size_t>(lastCheckedAliveIndex_ + 1); i < uses_->size();) {
      DebugUse<T>& entry = (*uses_)[i];
      if (!entry.object) {
        uses_->erase(uses_->begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      if (IsDead(entry, frameCounter_, now)) {
        T* object = entry.object.Get();
        uses_->erase(uses_->begin() + static_cast<std::ptrdiff_t>(i));
        return object;
      }
      lastCheckedAliveIndex_ = static_cast<int>(i);
      ++i;
    }
    return nullptr;
  }

  int frameCounter() const { return frameCounter_; }
  size_t inUseCount() const { return uses_ ? uses_->size() : 0; }

 protected:
  void OnEnable() override { StartRoutine(CountFrames()); }

  // Hides the objects whose life is over and parks them.
  void OnFrame() override {
    if (!uses_) return;
    const double now = DebugRealTime();
    for (size_t i = 0; i < uses_->size();) {
      DebugUse<T>& entry = (*uses_)[i];
      const bool destroyed = !entry.object;
      if (!destroyed && !IsDead(entry, frameCounter_, now)) {
        ++i;
        continue;
      }
      if (!destroyed) {
        entry.object->SetEnabled(false);
        if (pool_) pool_->push_back(entry.object);
      }
      uses_->erase(uses_->begin() + static_cast<std::ptrdiff_t>(i));
      if (static_cast<int>(i) <= lastCheckedAliveIndex_) --lastCheckedAliveIndex_;
    }
  }

 private:
  engine::Routine CountFrames() {
    for (;;) {
      co_await engine::EndOfFrame{};
      ++frameCounter_;
      lastCheckedAliveIndex_ = -1;
    }
  }

  std::optional<std::vector<DebugUse<T>>> uses_;
  std::shared_ptr<DebugPool<T>> pool_;
  int frameCounter_ = 0;
  int lastCheckedAliveIndex_ = -1;
};

// The manager half: the pool, the template and the parent the objects are made under. `Updater`
// is the concrete DebugUpdater<T> component; `Plain` makes an object without a template.
template <class T, class Updater>
class DebugHandOut : public engine::Component {
 public:
  // Sets the parent only when there is none yet (or it was destroyed).
  void Init(engine::GameObject* parent) {
    if (!debugParent_) debugParent_ = parent;
  }

  engine::GameObject* debugParent() const { return debugParent_.Get(); }
  Updater* updater() const { return updater_.Get(); }
  size_t poolCount() const { return pool_ ? pool_->size() : 0; }

 protected:
  T* HandOut(float duration) {
    if (!pool_ || !updater_) {
      pool_ = std::make_shared<DebugPool<T>>();
      updater_ = &Parent().template AddComponent<Updater>();
      updater_->SetPool(pool_);
    }
    T* object = nullptr;
    while (!object && !pool_->empty()) {
      object = pool_->front().Get();  // empty when someone destroyed it while parked
      pool_->pop_front();
    }
    if (!object) object = updater_->GetFree();
    if (!object) object = Create();
    object->SetEnabled(true);
    updater_->Add(*object, duration);
    return object;
  }

  // "<templateField>": a prefab path of one object carrying a T.
  void ReadTemplate(engine::FieldReader& fields, const char* key) {
    std::string path;
    if (fields.Read(key, path) && !path.empty()) template_ = engine::Prefab::Load(path);
  }

  virtual T& MakePlain(engine::GameObject& parent) = 0;

 private:
  engine::GameObject& Parent() {
    if (!debugParent_) debugParent_ = &gameObject();
    return *debugParent_;
  }

  T* Create() {
    engine::GameObject& parent = Parent();
    if (template_) {
      if (engine::GameObject* made = template_->Instantiate(&parent)) {
        if (T* object = made->GetComponentInChildren<T>(true)) return object;
        engine::Log::Error(std::string("The template has no ") + std::string(T::TYPE_NAME) + "; a plain one is made",
                           ToString());
        engine::GameObject::Destroy(made);
      }
    } else if (!warnedNoTemplate_) {
      warnedNoTemplate_ = true;
      engine::Log::Warning(std::string("No template set: plain ") + std::string(T::TYPE_NAME) + " objects are made",
                           ToString());
    }
    return &MakePlain(parent);
  }

  engine::Handle<engine::GameObject> debugParent_;
  engine::Handle<Updater> updater_;
  std::shared_ptr<DebugPool<T>> pool_;
  std::shared_ptr<const engine::Prefab> template_;
  bool warnedNoTemplate_ = false;
};

}  // namespace QInternal
