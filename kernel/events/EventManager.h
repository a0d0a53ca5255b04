#pragma once
// The typed event bus. An event class is its own address; listeners are kept per class in
// subscription order, each with its owner: a listener whose owner was destroyed is dropped the
// next time its event is raised. A listener removed while its list is being dispatched (by a
// callback, or by a nested raise) is only marked, so the walk skips it without losing its place;
// the list is compacted once no dispatch of it runs. Exceptions thrown by listeners are logged
// and never reach the raiser.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "kernel/events/EventOwner.h"
#include "kernel/events/IGameEvent.h"

class EventManager : public engine::Component {
  COMPONENT_TYPE(EventManager)

 public:
  static engine::Handle<EventManager> instance;

  template <GameEvent T>
  class Listener {
   public:
    Listener(EventOwner owner, std::function<void()> callback)
        : owner_(std::move(owner)), callbackNoData_(std::move(callback)) {}
    Listener(EventOwner owner, std::function<void(const T&)> callback)
        : owner_(std::move(owner)), callbackWithData_(std::move(callback)) {}

    const EventOwner& Owner() const { return owner_; }
    const std::function<void()>& CallbackNoData() const { return callbackNoData_; }
    const std::function<void(const T&)>& CallbackWithData() const { return callbackWithData_; }

   private:
    EventOwner owner_;
    std::function<void()> callbackNoData_;
    std::function<void(const T&)> callbackWithData_;
  };

  template <GameEvent T>
  void AddListener(EventOwner owner, std::function<void(const T&)> callback) {
    ListOf<T>().entries.push_back({std::make_shared<const Listener<T>>(std::move(owner), std::move(callback))});
  }
  template <GameEvent T>
  void AddListener(EventOwner owner, std::function<void()> callback) {
    ListOf<T>().entries.push_back({std::make_shared<const Listener<T>>(std::move(owner), std::move(callback))});
  }

  // Raises T; no data (null) for events without an object. Returns when every listener ran.
  template <GameEvent T>
  void Call(const T* data = nullptr);
  template <GameEvent T>
  void Call(const T& data) {
    Call<T>(&data);
  }

  void RemoveListeners(const EventOwner& owner);

  // Listeners of T held now, dead owners included until the next raise of T.
  template <GameEvent T>
  size_t ListenerCount() {
    size_t count = 0;
    for (const auto& entry : ListOf<T>().entries) count += entry.removed ? 0 : 1;
    return count;
  }

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  struct ListenerListBase {
    virtual ~ListenerListBase() = default;
    virtual void RemoveOwner(const EventOwner& owner) = 0;
  };
  template <class T>
  struct ListenerList final : ListenerListBase {
    struct Entry {
      // Shared, so a dispatch holds the listener it is calling even if the list moves under it.
      std::shared_ptr<const Listener<T>> listener;
      bool removed = false;
    };
    std::vector<Entry> entries;
    int dispatchDepth = 0;  // dispatches of this list now running, nested ones included

    void RemoveOwner(const EventOwner& owner) override {
      RemoveWhere([&owner](const Listener<T>& listener) { return listener.Owner() == owner; });
    }
    void RemoveWhere(auto matches) {
      for (Entry& entry : entries)
        if (matches(*entry.listener)) entry.removed = true;
      Compact();
    }
    // Erasing only while no walk runs keeps every running walk's index on the right entry.
    void Compact() {
      if (dispatchDepth == 0) std::erase_if(entries, [](const Entry& entry) { return entry.removed; });
    }
  };
  // Counts a dispatch of one list for as long as it runs, exceptions included.
  template <class T>
  class DispatchScope {
   public:
    explicit DispatchScope(ListenerList<T>& list) : list_(list) { ++list_.dispatchDepth; }
    ~DispatchScope() {
      --list_.dispatchDepth;
      list_.Compact();
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

   private:
    ListenerList<T>& list_;
  };

  template <class T>
  ListenerList<T>& ListOf() {
    auto& slot = listeners_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<ListenerList<T>>();
    return static_cast<ListenerList<T>&>(*slot);
  }
  template <class T>
  void Invoke(const Listener<T>& listener, const T* data);

  void LogMissingData(std::string_view eventName, const EventOwner& owner) const;
  void LogListenerFailure(const std::exception* error) const;

  // Nodes of an unordered map stay put, so a nested raise may add lists during a dispatch.
  std::unordered_map<std::type_index, std::unique_ptr<ListenerListBase>> listeners_;
};

template <GameEvent T>
void EventManager::Call(const T* data) {
  ListenerList<T>& list = ListOf<T>();
  list.RemoveWhere([](const Listener<T>& listener) { return listener.Owner().IsGone(); });
  DispatchScope<T> scope(list);
  // The length is read again each time: listeners added by a callback run in this same call.
  for (size_t i = 0; i < list.entries.size(); ++i) {
    if (list.entries[i].removed) continue;
    std::shared_ptr<const Listener<T>> listener = list.entries[i].listener;
    if (!data && listener->CallbackWithData()) {
      LogMissingData(T::FULL_NAME, listener->Owner());
      continue;
    }
    Invoke(*listener, data);
  }
}

template <class T>
void EventManager::Invoke(const Listener<T>& listener, const T* data) {
  try {
    if (listener.CallbackWithData())
      listener.CallbackWithData()(*data);
    else
      listener.CallbackNoData()();
  } catch (const std::exception& error) {
    LogListenerFailure(&error);
  } catch (...) {
    LogListenerFailure(nullptr);
  }
}
