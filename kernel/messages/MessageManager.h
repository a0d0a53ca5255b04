#pragma once
// Named queries: a component that knows a fact registers one answering function under a name, and
// any other component asks by name for a typed answer. Each answer type has its own table, so a
// name may stand in several; the first answerer of a name is kept for good.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

class MessageManager : public engine::Component {
  COMPONENT_TYPE(MessageManager)

 public:
  static engine::Handle<MessageManager> instance;

  // The answer type is the answerer's return type: void, bool, int32_t, float or GameObject*.
  template <class F>
  void Listen(const std::string& query, F&& answerer) {
    using Answer = std::invoke_result_t<F&>;
    if constexpr (std::is_void_v<Answer>)
      Register(voidListeners_, query, std::function<void()>(std::forward<F>(answerer)));
    else if constexpr (std::is_same_v<Answer, bool>)
      Register(boolListeners_, query, std::function<bool()>(std::forward<F>(answerer)));
    else if constexpr (std::is_same_v<Answer, int32_t>)
      Register(intListeners_, query, std::function<int32_t()>(std::forward<F>(answerer)));
    else if constexpr (std::is_same_v<Answer, float>)
      Register(floatListeners_, query, std::function<float()>(std::forward<F>(answerer)));
    else if constexpr (std::is_convertible_v<Answer, engine::GameObject*>)
      Register(sceneObjectListeners_, query, std::function<engine::GameObject*()>(std::forward<F>(answerer)));
    else
      static_assert(sizeof(F) == 0, "answers are void, bool, int32_t, float or a scene object");
  }

  // Unanswered: an error is logged and the type's default comes back. Answerers' exceptions
  // reach the asker.
  void AskVoid(const std::string& query);
  bool AskBool(const std::string& query);
  int32_t AskInt(const std::string& query);
  float AskFloat(const std::string& query);
  engine::GameObject* AskSceneObject(const std::string& query);
  // Unanswered: the fallback, without any log.
  int32_t AskInt(const std::string& query, int32_t fallback);
  float AskFloat(const std::string& query, float fallback);

 protected:
  void OnCreate() override;

 private:
  template <class Answer>
  using Table = std::unordered_map<std::string, std::function<Answer()>>;

  template <class Answer>
  static void Register(Table<Answer>& table, const std::string& query, std::function<Answer()> answerer);
  template <class Answer>
  static Answer Ask(const Table<Answer>& table, const std::string& query, std::string_view typeWord);

  Table<void> voidListeners_;
  Table<bool> boolListeners_;
  Table<int32_t> intListeners_;
  Table<float> floatListeners_;
  Table<engine::GameObject*> sceneObjectListeners_;
};
