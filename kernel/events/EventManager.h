#pragma once
// The typed event bus. An event class is its own address; listeners are kept per class in
// subscription order, each with its owner, and are never unsubscribed: a listener whose owner
// was destroyed is dropped the next time its event is raised. Exceptions thrown by listeners are
// logged and never reach the raiser.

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
    ListOf<T>().entries.push_back(std::make_shared<const Listener<T>>(std::move(owner), std::move(callback)));
  }
  template <GameEvent T>
  void AddListener(EventOwner owner, std::function<void()> callback) {
    ListOf<T>().entries.push_back(std::make_shared<const Listener<T>>(std::move(owner), std::move(callback)));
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
    return ListOf<T>().entries.size();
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
    // Shared, so a dispatch holds the listener it is calling even if the list changes under it.
    std::vector<std::shared_ptr<const Listener<T>>> entries;
    void RemoveOwner(const EventOwner& owner) override {
      for (size_t i = entries.size(); i-- > 0;)
        if (entries[i]->Owner() == owner) entries.erase(entries.begin() + static_cast<long>(i));
    }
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
  for (size_t i = list.entries.size(); i-- > 0;)
    if (list.entries[i]->Owner().IsGone()) list.entries.erase(list.entries.begin() + static_cast<long>(i));
  // The length is read again each time: listeners added by a callback run in this same call.
  for (size_t i = 0; i < list.entries.size(); ++i) {
    std::shared_ptr<const Listener<T>> listener = list.entries[i];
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
